// SPDX-License-Identifier: MIT
// A value rounded to the decimals asked for, as the page and the graph write it.
#pragma once

#include "solver/numbers/rounding.h"
#include "solver/page/math_tree.h"

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace solver {

// value as a surd, to round it.
Surd surdOf(const mpq_class& value);

// A value rounded to places decimals, "2,62", "−0,38", "0"; one that is exact with fewer decimals
// with its own, "0,5"; where no number of decimals up to kMostPlaces shows a digit of it, or it
// has more than 15 before the separator, with 15 significant digits and a power of ten,
// "3,81966011250105·10⁻²⁰". exact: it is the value itself.
struct Approximation {
    std::string text;
    Math math; // the same, set as mathematics: 10⁻²⁰ a power
    bool exact = false;
    bool negative = false; // the value's own sign, which a rounded 0 does not show
};

Approximation approximately(const Surd& x, int places, std::string_view separator);

} // namespace solver
