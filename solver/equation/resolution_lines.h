// SPDX-License-Identifier: MIT
// The lines of the whole resolution, as the classroom writes them; inside solver/ only.
#pragma once

#include "solver/equation/exact_form.h"
#include "solver/numbers/coefficient.h"
#include "solver/numbers/notation.h"
#include "solver/page/math_tree.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace solver {

class Quadratic;

// See Resolution::lines().
std::vector<Math> pageLines(const Quadratic& equation,
                            const std::array<Coefficient, 3>& coefficients,
                            const std::string& separator, const ExactForms& forms, int places);

// See Resolution::solving().
std::vector<Math> solvingLines(const Quadratic& equation,
                               const std::array<Coefficient, 3>& coefficients,
                               const std::string& separator, const ExactForms& forms, int places,
                               const std::string& unknown, bool complex);

} // namespace solver
