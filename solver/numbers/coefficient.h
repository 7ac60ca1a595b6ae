// SPDX-License-Identifier: MIT
// A coefficient as typed into its box, which every form is written from, and the longest a
// written form and a line of the resolution may be.
#pragma once

#include "runtime/number_text.h"

#include <cstddef>
#include <string>

namespace solver {

// Longer forms, which coefficients typed with hundreds of digits make, are not written; nor are
// longer lines of working.
inline constexpr std::size_t kLongestExactForm = 200;

// A line of the whole resolution holds two forms and the steps to them: longer ones say so
// instead.
inline constexpr std::size_t kLongestLine = 2 * kLongestExactForm + 100;

// A coefficient as typed into its box, and its value.
struct Coefficient {
    std::string text;
    runtime::Number number;
};

} // namespace solver
