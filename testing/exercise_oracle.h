// SPDX-License-Identifier: MIT
// An independent check of the exercise reader: it evaluates what is typed at a point, both
// sides as they stand, without multiplying anything out, with its own reading of the text.
#pragma once

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string_view>

namespace oracle {

// left − right of the typed exercise at x, exactly (right is 0 where there is no relation); nothing
// where the text is not one this reading takes, or divides by zero at x.
std::optional<mpq_class> difference(std::string_view typed, const mpq_class& x);

// Whether a·x² + b·x + c is k·(left − right) for one k != 0 (k > 0 where positive is asked,
// as an inequality keeps its sense) at several points; for general = 0, whether left − right
// vanishes there too. The sides are split at "=", "<", ">", "≤", "≥", "<=", ">=", "=<", "=>".
// With squared, a·x⁴ + b·x² + c in place of a·x² + b·x + c, as a biquadratic's general form is.
bool sameEquation(std::string_view typed, const std::array<mpq_class, 3>& general,
                  bool positive = false, bool squared = false);

} // namespace oracle
