// SPDX-License-Identifier: MIT
// A biquadratic equation a·x⁴ + b·x² + c = 0 solved as the class does: the change x² = t, the
// equation in t with its discriminant and roots, then the change undone, root by root.
#pragma once

#include "solver/exercise/exercise_writing.h"
#include "solver/exercise/inequality.h"
#include "solver/graph/graph.h"
#include "solver/page/math_tree.h"

#include <gmpxx.h>

#include <array>
#include <string>
#include <vector>

namespace solver {

class Resolution;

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

// The distinct real solutions of a·x⁴ + b·x² + c = 0, general holding a ≠ 0, b and c, in
// increasing order.
std::vector<Biquadratic::Solution> solutionsOf(const Writing& writing,
                                               const std::array<mpq_class, 3>& general);

// Its lines after the change x² = t and the equation in t: that equation solved by inT, its
// resolution, as any second-degree equation is (complex roots left out), then each t undone;
// and its solutions.
Biquadratic solveBiquadratic(const Writing& writing, const std::array<mpq_class, 3>& general,
                             const Resolution& inT, int places);

// The graph of y = a·x⁴ + b·x² + c: its real roots, its y-intercept and its other turning
// points marked, coordinates exact where short and rounded to places decimals otherwise, the
// view about the y axis, a table of values from −3 to 3.
Graph graphOf(const Writing& writing, const std::array<mpq_class, 3>& general,
              const Biquadratic& solved, int places);

} // namespace solver
