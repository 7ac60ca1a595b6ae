// SPDX-License-Identifier: MIT
// How a graph writes numbers, for every kind of exercise: a marked point's coordinates, its label,
// the table of values, the note on what lies outside the view. One rule each.
#pragma once

#include "solver/graph/graph.h"
#include "solver/numbers/rounding.h"
#include "solver/page/math_tree.h"

#include <gmpxx.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

// A coordinate as a label writes it, and whether that is rounded ("≈").
struct Coordinate {
    Math math;
    bool rounded = false;
};

class Labels {
public:
    Labels(std::string_view decimalSeparator, int places)
        : m_separator(decimalSeparator), m_places(places) {}

    // Its exact form where that takes at most longest characters, "5/2"; otherwise its value at
    // the decimals asked for, "2,62", rounded a half away from zero; past kLongLabelValue
    // characters to four significant digits, "6,173·10⁷". approximate: value is only near the
    // coordinate (an irrational one, to far more digits than are shown).
    Coordinate coordinate(const std::optional<Math>& exact, const Surd& value,
                          std::size_t longest = kShortLabelValue, bool approximate = false) const;
    // "(3; 0)", "≈ (2,62; 0)", "V = (5/2; −1/4)", "V ≈ (0,71; −2,12)": the coordinates separated
    // as the window's decimal separator asks.
    std::string point(std::string_view name, const Coordinate& x, const Coordinate& y) const;

    // The table of values: 2·kTableSide + 1 values of x a step apart about centre, each with
    // its y = f(x), each exact where that takes at most kLongestTableValue characters.
    // written: the exact form of a number, or nothing where it is too long to write.
    using Written = std::function<std::optional<Math>(const mpq_class&)>;
    std::vector<Graph::Value> table(const mpq_class& centre, const mpq_class& step,
                                    const std::function<mpq_class(const mpq_class&)>& f,
                                    const Written& written) const;

private:
    std::string m_separator;
    int m_places;
};

// The note on the points a graph's view leaves out, or nothing.
std::string outsideNote(const Graph& graph);

} // namespace solver
