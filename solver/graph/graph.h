// SPDX-License-Identifier: MIT
// What a graph shows, for every kind of exercise: the curve, its marked points with their labels,
// the view chosen, the notes beside it, a table of values, and where an inequality holds.
#pragma once

#include "solver/graph/plot_view.h"

#include <cstddef>
#include <string>
#include <vector>

namespace solver {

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

} // namespace solver
