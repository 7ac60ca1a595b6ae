// SPDX-License-Identifier: MIT
// An inequality a·x² + b·x + c (relation) 0 solved as the class does: the associated equation's
// roots, exactly, the sign of the polynomial at a simple number inside each interval they make,
// and the set where the relation holds.
#pragma once

#include "solver/exercise/exercise_writing.h"
#include "solver/exercise/relation.h"
#include "solver/numbers/radical.h"
#include "solver/page/math_tree.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// A piece of a solution set: an interval, or a single point (low and high the same, closed).
struct Piece {
    std::optional<Radical> low, high; // nothing for −∞ and +∞
    bool lowClosed = false, highClosed = false;
    double lowValue = 0, highValue = 0; // the nearest doubles, infinite for −∞ and +∞
};

struct SignStudy {
    std::vector<Math> lines;       // from "Ecuación asociada" to "Solución"
    std::vector<Piece> pieces;     // the solution set, in increasing order
    std::vector<mpq_class> points; // the number tried in each interval the roots make, in order
    Math solution;                 // the last line: "Solución: (−2; 3)", "No tiene solución."
    std::string written;           // the set as the tables write it: "(−2, 3)", "ℝ", "∅"
};

// general holds a, b, c (a may be 0, and b too); relation is "<", ">", "≤" or "≥"; ends rounded
// to places decimals where they are not rational.
SignStudy studySigns(const Writing& writing, const std::array<mpq_class, 3>& general,
                     Relation relation, int places);

} // namespace solver
