// SPDX-License-Identifier: MIT
// How a graph writes its numbers: coordinates, labels, the table of values.
#include "solver/graph/labels.h"

#include "runtime/number_text.h"
#include "runtime/texts.h"
#include "solver/numbers/approximation.h"
#include "solver/numbers/integer_equation.h"
#include "solver/numbers/notation.h"

namespace solver {
namespace {

// A value as the graph labels it where its decimals are long: to a few significant digits, rounded
// half away from zero from its 15 (a value within 10⁻¹⁵ of a tie may round the other way).
Rounded fewerDigits(Rounded value, std::size_t kept) {
    // The digits and the exponent stand for d.ddd…·10^exponent. Dropping digits therefore leaves
    // the exponent unchanged, unless rounding carries past the first digit.
    if (value.digits.size() <= kept)
        return value;
    std::string digits = value.digits.substr(0, kept);
    if (value.digits[kept] >= '5') {
        std::size_t i = kept;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        // Every kept digit was 9 and the carry ran past the first one: "99996" kept to four digits
        // becomes "1000", with the exponent one higher.
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++value.exponent;
        } else {
            ++digits[i - 1];
        }
    }
    // Trailing zeros are dropped, keeping at least one digit, so 1.000·10ⁿ is written as 10ⁿ.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    value.digits = digits;
    return value;
}

} // namespace

Coordinate Labels::coordinate(const std::optional<Math>& exact, const Surd& value,
                              std::size_t longest, bool approximate) const {
    if (exact && notation::characters(exact->plain()) <= longest)
        return {*exact, false};
    // Where there is no short exact form, the value is written at m_places decimals. It is marked
    // rounded where that text is not exact, or where the caller says value itself is only near the
    // coordinate.
    const Approximation shown = approximately(value, m_places, m_separator);
    if (notation::characters(shown.text) <= kLongLabelValue)
        return {shown.math, approximate || !shown.exact};
    // m·10ⁿ with four significant digits at most: "≈ 6,173·10⁷", "10¹⁴".
    const Rounded shorter = fewerDigits(rounded(value), 4);
    const std::string& digits = shorter.digits;
    const std::string text = std::string(shorter.negative ? "-" : "") + digits.substr(0, 1) +
                             (digits.size() > 1 ? m_separator + digits.substr(1) : "") + "E" +
                             std::to_string(shorter.exponent);
    // The exact number that the kept digits stand for, compared with value to decide the "≈".
    // Digits "6173" with exponent 7 give 6173·10⁴ = 61 730 000.
    const mpq_class written = scaled(mpq_class(mpz_class(digits) * (shorter.negative ? -1 : 1)),
                                     shorter.exponent + 1 - static_cast<long>(digits.size()));
    return {notation::number(text), approximate || !equals(value, written)};
}

std::string Labels::point(std::string_view name, const Coordinate& x, const Coordinate& y) const {
    const std::string point =
        Math::brackets(x.math + Math(std::string(runtime::coordinateSeparator(m_separator))) +
                       y.math)
            .plain();
    // A single rounded coordinate makes the whole point "≈".
    const bool rounded = x.rounded || y.rounded;
    if (name.empty())
        return rounded ? "\u2248 " + point : point;
    return std::string(name) + (rounded ? " \u2248 " : " = ") + point;
}

std::vector<Graph::Value> Labels::table(const mpq_class& centre, const mpq_class& step,
                                        const std::function<mpq_class(const mpq_class&)>& f,
                                        const Written& written) const {
    std::vector<Graph::Value> table;
    const auto shown = [&](const mpq_class& value) {
        const Coordinate c = coordinate(written(value), surdOf(value), kLongestTableValue);
        return (c.rounded ? "\u2248 " : "") + c.math.plain();
    };
    // 2·kTableSide + 1 rows, starting at centre − kTableSide·step: with centre 5/2 and step 1, x
    // runs from −1/2 to 11/2. Each cell falls back to rounding past kLongestTableValue characters.
    for (int k = -kTableSide; k <= kTableSide; ++k) {
        const mpq_class x = centre + k * step;
        table.push_back({shown(x), shown(f(x))});
    }
    return table;
}

std::string outsideNote(const Graph& graph) {
    std::string outside;
    // The labels follow the order of chosen.outside, separated by "; ". When no point lies
    // outside, the result is the empty string rather than an empty note.
    for (const std::size_t index : graph.chosen.outside)
        outside += (outside.empty() ? "" : "; ") + graph.points[index].label;
    return outside.empty() ? std::string()
                           : runtime::texts::filled(runtime::texts::kOutsideView, outside);
}

} // namespace solver
