// SPDX-License-Identifier: MIT
// The discriminant Δ = b² − 4ac, the one place it is worked out, for whole numbers and fractions
// alike.
#pragma once

#include <gmpxx.h>

#include <array>

namespace solver {

template <typename Number>
Number discriminantOf(const Number& a, const Number& b, const Number& c) {
    return Number(b * b - 4 * a * c);
}

// Of a·x² + b·x + c, general holding a, b and c.
inline mpq_class discriminantOf(const std::array<mpq_class, 3>& general) {
    return discriminantOf(general[0], general[1], general[2]);
}

} // namespace solver
