// SPDX-License-Identifier: MIT
// A biquadratic equation a·x⁴ + b·x² + c = 0 solved as the class does: the change x² = t, the
// equation in t with its discriminant and roots, then the change undone, root by root.
#pragma once

#include "solver/equation/resolution.h"
#include "solver/exercise/exercise_writing.h"
#include "solver/exercise/inequality.h"
#include "solver/page/math_tree.h"

#include <gmpxx.h>

#include <array>
#include <string>
#include <vector>

namespace solver {

struct Biquadratic {
    std::vector<Math> lines;
    // The distinct real solutions in increasing order: x = sign·√t for the root t of the
    // equation in t it comes from, sign −1, 0 (t = 0) or 1.
    struct Solution {
        Radical t;
        int sign = 0;
        Math written;
    };
    std::vector<Solution> solutions;
};

// general holds a, b, c of a·x⁴ + b·x² + c = 0, a ≠ 0.
Biquadratic solveBiquadratic(const Writing& writing, const std::array<mpq_class, 3>& general);

// The graph of y = a·x⁴ + b·x² + c: its real roots, its y-intercept and its other turning
// points marked, coordinates exact where short and rounded to places decimals otherwise, the
// view about the y axis, a table of values from −3 to 3.
Graph graphOf(const Writing& writing, const std::array<mpq_class, 3>& general,
              const Biquadratic& solved, int places);

} // namespace solver
