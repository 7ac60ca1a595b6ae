// SPDX-License-Identifier: MIT
// The whole solution of an equation, as a student writes it out: every step, the vertex, the
// axis of symmetry, the minimum or maximum, the factored and canonical forms and their check,
// the roots rounded to the decimals asked for; and what its graph shows.
#pragma once

#include "solver/equation/exact_form.h"
#include "solver/graph/graph.h"
#include "solver/numbers/rounded.h"
#include "solver/page/math_tree.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace solver {

class Quadratic;

class Resolution {
public:
    // For an equation that "Calcular" solved (a != 0, every shown value within the doubles),
    // with its coefficients as typed, the window's decimal separator and the exact forms.
    Resolution(std::shared_ptr<const Quadratic> equation, std::array<Coefficient, 3> coefficients,
               std::string decimalSeparator, ExactForms forms);
    ~Resolution();
    Resolution(const Resolution&) = delete;
    Resolution& operator=(const Resolution&) = delete;

    // The lines, as the class writes them (see doc/usage.md), each at most kLongestLine
    // characters (a longer one says so instead), with the values of the roots rounded to places
    // decimals (0 to kMostPlaces), a half away from zero, "≈" where that is not the value
    // itself; a value with more than 15 digits before the separator, or one that no number of
    // decimals up to kMostPlaces shows a digit of, is written with 15 significant digits and a
    // power of ten. Coordinates are separated by "; " where the decimal separator is not ".",
    // by ", " where it is.
    std::vector<std::string> lines(int places) const;
    // The same lines as mathematics to set (stacked fractions, radicals), and as LaTeX for a
    // document's body (amsmath and amssymb).
    std::vector<Math> typeset(int places) const;
    std::vector<std::string> latex(int places) const;
    // The lines after the equation's own: Δ, what its sign says, the method its kind is solved
    // by and its roots, in the unknown's letter; where complex roots are not shown, up to where
    // it has no real solution. As the equation in t of a biquadratic is solved.
    std::vector<Math> solving(int places, const std::string& unknown, bool complex) const;
    // The equation, "x² − 5x + 6 = 0", with its coefficients as typed.
    Math equation() const;
    // The exact forms of the values the result boxes show.
    const ExactForms& forms() const;
    // The working beside the value a result box shows (see workingOf()).
    Math working(ResultBox box) const;

    // The graph, its points labelled with their values at places decimals (those exact with
    // fewer written with their own).
    Graph graph(int places) const;

private:
    struct Worked;
    std::unique_ptr<const Worked> m_worked;
};

} // namespace solver
