// SPDX-License-Identifier: MIT
// The whole solution of an equation, as a student writes it out: every step, the vertex, the
// axis of symmetry, the minimum or maximum, the factored and canonical forms and their check,
// the roots rounded to the decimals asked for; and what its graph shows.
#pragma once

#include "solver/exact_form.h"
#include "solver/math_tree.h"
#include "solver/plot_view.h"
#include "solver/rounded.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace solver {

class Quadratic;

// A point the graph marks, with its value: "x₁ ≈ 2,62", "V = (1,5; −1,25)", "(0; 1)".
// A point the graph marks, labelled as the point it is: "(3; 0)", "V = (5/2; −1/4)", with each
// coordinate exact where that takes at most kShortLabelValue characters, otherwise rounded to
// the decimals asked for and the label saying "≈": "≈ (2,62; 0)"; a rounded coordinate longer
// than kLongLabelValue characters to four significant digits.
struct MarkedPoint {
    enum class Kind { Root, Vertex, YIntercept };
    Kind kind = Kind::Root;
    PlotPoint at;
    std::string label;
};
inline constexpr std::size_t kShortLabelValue = 8;
// A rounded coordinate longer than this is written to four significant digits: "≈ 6,173·10⁷".
inline constexpr std::size_t kLongLabelValue = 12;

// Where an inequality holds on the x axis: from low to high (infinite where it has no end),
// each end taken in or not; low == high for a single point.
struct Band {
    double low = 0, high = 0;
    bool lowClosed = false, highClosed = false;
};

struct Graph {
    std::string function; // "y = x² − 3x + 1"
    Curve curve;
    double axis = 0; // of symmetry, x = −b/2a
    std::vector<MarkedPoint> points;
    ChosenView chosen;
    std::string outside;    // the sentence naming the points outside the view, or nothing
    std::string noCrossing; // "no corta el eje x" for complex roots, or nothing
    // A table of values, as the class draws a parabola from: 2·kTableSide + 1 values of x
    // centred on the vertex, each with its y, exact where that takes at most
    // kLongestTableValue characters ("≈ 1,235·10²⁰" otherwise).
    struct Value {
        std::string x;
        std::string y;
    };
    std::vector<Value> table;
    // For an inequality on this parabola: where it holds, and the sentence that says so.
    std::vector<Band> solution;
    std::string solutionText;
};
inline constexpr int kTableSide = 3;
inline constexpr std::size_t kLongestTableValue = 16;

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
    // The equation, "x² − 5x + 6 = 0", with its coefficients as typed.
    Math equation() const;

    // The graph, its points labelled with their values at places decimals (those exact with
    // fewer written with their own).
    Graph graph(int places) const;

private:
    struct Worked;
    std::unique_ptr<const Worked> m_worked;
};

} // namespace solver
