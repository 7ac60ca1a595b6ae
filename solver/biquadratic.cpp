// SPDX-License-Identifier: MIT
#include "solver/biquadratic.h"

#include "runtime/number_text.h"
#include "runtime/texts.h"
#include "solver/discriminant.h"
#include "solver/notation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace solver {

namespace texts = runtime::texts;

namespace {

// U+2212 MINUS SIGN, used in the written working instead of the ASCII hyphen.
constexpr const char* kMinus = "\u2212";

// A number as a factor or a base: in brackets where it is negative or a fraction.
Math factor(const Writing& writing, const mpq_class& value) {
    // Brackets keep the substituted working readable, for example (−5)² and 4·1·(−3). A Words
    // result counts as no fraction, so it is never bracketed as one.
    const Math written = writing.rational(value);
    const bool fraction = writing.writesAsFraction(value) && written.kind() != Math::Kind::Words;
    return value < 0 || fraction ? notation::bracketed(written) : written;
}

// √t for t ≥ 0, as simple as it comes: 2, √6/2, √((3 + √5)/2).
Math rootOf(const Writing& writing, const Radical& t, const Math& written) {
    // A t that already carries a radical part is written as √ of its own written form. A rational
    // t = p/q is rewritten as √(p·q)/q, so that the root stays out of the denominator; t = 3/2
    // gives √6/2. A radicand of 1 after taking out squares means the root is rational and is
    // written without a √.
    if (t.coefficient != 0)
        return Math::root(written);
    mpz_class radicand = t.rational.get_num() * t.rational.get_den(), factor = 1;
    notation::takeOutSquares(radicand, factor);
    const mpq_class outside(factor, t.rational.get_den());
    if (radicand == 1)
        return writing.rational(outside);
    return writing.surd(0, outside, radicand);
}

} // namespace

// Solves a·t² + b·t + c = 0 with t = x², then turns each real t into 0, 1 or 2 values of x. The
// steps are pushed as lines in reading order, and it returns early when Δ < 0 or when no t gives a
// real x.
Biquadratic solveBiquadratic(const Writing& writing, const std::array<mpq_class, 3>& general) {
    Biquadratic result;
    std::vector<Math>& lines = result.lines;
    const mpq_class &a = general[0], &b = general[1], &c = general[2];
    const std::string& x = writing.unknown();
    // The same writing with the unknown renamed, so the equation and its working are written in t.
    const Writing inT = writing.renamed("t");
    lines.push_back(sentence(texts::kBiquadratic, {Math(x)}));
    // a is always written; b and c are left out when they are 0, so t² − 4 = 0 has no middle term.
    std::vector<Term> terms{{a, 2}};
    if (b != 0)
        terms.push_back({b, 1});
    if (c != 0)
        terms.push_back({c, 0});
    lines.push_back(inT.equation(terms, {}));

    // Δ = b² − 4ac = (−5)² − 4·1·4 = 9
    const mpq_class discriminant = discriminantOf(general);
    lines.push_back(
        Math("\u0394 = ") + Math::power(Math("b"), "2") +
        Math(std::string(" ") + kMinus + " 4ac = ") + Math::power(factor(writing, b), "2") +
        Math(std::string(" ") + kMinus + " 4\u00B7") + factor(writing, a) + Math("\u00B7") +
        factor(writing, c) + Math(" = ") + writing.rational(discriminant));
    // Nothing after this point holds for negative Δ, so it ends with the two sentences.
    if (discriminant < 0) {
        lines.push_back(Math::words(std::string(texts::kNegativeDiscriminantT)));
        lines.push_back(Math::words(std::string(texts::kNoRealSolutions)));
        return result;
    }
    // The roots in t, the "+√Δ" one first (the larger where a > 0), exactly.
    std::vector<Radical> roots = realRoots(general);
    if (a > 0)
        std::reverse(roots.begin(), roots.end());
    // The denominator 2·a, with a bracketed when it is negative or a fraction.
    const Math over = Math("2\u00B7") + factor(writing, a);
    // A single root is the double root −b/(2a), and it is written that way instead of with ±√Δ.
    if (roots.size() == 1) {
        lines.push_back(Math("t = \u2212b/(2a) = ") + Math::fraction(writing.rational(-b), over) +
                        Math(" = ") + writing.rational(roots[0].rational) +
                        Math::words(std::string(" ").append(texts::kDoubleRootShort)));
    } else {
        Math line = Math("t = (\u2212b \u00B1 \u221A\u0394)/(2a) = ") +
                    Math::fraction(writing.rational(-b) + Math(" \u00B1 ") +
                                       Math::root(writing.rational(discriminant)),
                                   over);
        // Each root is written exactly: as a rational when it has no radical part, otherwise as a
        // surd.
        for (std::size_t i = 0; i < roots.size(); ++i)
            line +=
                Math(i == 0 ? " \u2192 t\u2081 = " : ", t\u2082 = ") +
                (roots[i].coefficient == 0
                     ? writing.rational(roots[i].rational)
                     : writing.surd(roots[i].rational, roots[i].coefficient, roots[i].radicand));
        lines.push_back(line);
    }

    // Each t back to x: x² = t.
    lines.push_back(Math::words(std::string(texts::kUndoChange)));
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const Radical& t = roots[i];
        const Math written = t.coefficient == 0
                                 ? writing.rational(t.rational)
                                 : writing.surd(t.rational, t.coefficient, t.radicand);
        // The t₁ and t₂ names match those used on the roots line above.
        const std::string name = roots.size() == 1 ? "t" : i == 0 ? "t\u2081" : "t\u2082";
        Math line = Math::words("  ") + Math(name + " = ") + written +
                    Math(" \u2192 " + x + "\u00B2 = ") + written;
        // compare(0, t) < 0 means t > 0. A negative t gives no real x, t = 0 gives the single x =
        // 0, and a positive t gives ±√t.
        const int sign = compare(0, t) < 0 ? 1 : compare(0, t) == 0 ? 0 : -1;
        if (sign < 0) {
            line += Math::words(std::string(" ").append(texts::kNoRealSquare));
        } else if (sign == 0) {
            line += Math(" \u2192 " + x + " = 0");
            result.solutions.push_back({t, 0, Math("0")});
        } else {
            const Math root = rootOf(writing, t, written);
            line += Math(" \u2192 " + x + " = \u00B1") + root;
            result.solutions.push_back({t, -1, Math(kMinus) + root});
            result.solutions.push_back({t, 1, root});
        }
        lines.push_back(line);
    }
    // Orders the solutions by their numeric value sign·√t. The max keeps sqrt's argument from
    // going negative. With t₁ = 4 and t₂ = 1 the order is −2, −1, 1, 2.
    std::sort(result.solutions.begin(), result.solutions.end(),
              [](const Biquadratic::Solution& p, const Biquadratic::Solution& q) {
                  return p.sign * std::sqrt(std::max(0.0, nearest(p.t))) <
                         q.sign * std::sqrt(std::max(0.0, nearest(q.t)));
              });
    // Every t was negative, so the change back gave nothing.
    if (result.solutions.empty()) {
        lines.push_back(Math::words(std::string(texts::kNoRealSolutions)));
        return result;
    }
    Math all;
    for (std::size_t i = 0; i < result.solutions.size(); ++i)
        all += Math((i == 0 ? "" : ", ") + x + " = ") + result.solutions[i].written;
    lines.push_back(sentence(texts::kSolutions, {all}));
    return result;
}

namespace {

// A coordinate as a label writes it: exact where short, else rounded; whether it was rounded.
std::pair<std::string, bool> coordinate(const Writing& writing, const Math& exact, double value,
                                        int places) {
    // The exact form is kept when it fits kShortLabelValue characters; otherwise the value is
    // rounded to places decimals and the decimal point is swapped for the writing's separator. The
    // returned flag lets the caller prefix the label with ≈.
    const std::string text = exact.plain();
    if (notation::characters(text) <= kShortLabelValue)
        return {text, false};
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", places, value);
    std::string rounded = digits;
    if (const std::size_t point = rounded.find('.'); point != std::string::npos)
        rounded.replace(point, 1, writing.separator());
    return {runtime::typeset(rounded), true};
}

} // namespace

// Plots y = a·x⁴ + b·x² + c. The curve is described in t = x² (squared = true), and the marked
// points are the real roots, the off-axis turning points and the y-intercept.
Graph graphOf(const Writing& writing, const std::array<mpq_class, 3>& general,
              const Biquadratic& solved, int places) {
    const mpq_class &a = general[0], &b = general[1], &c = general[2];
    Graph graph;
    std::vector<Term> terms{{a, 4}};
    if (b != 0)
        terms.push_back({b, 2});
    if (c != 0)
        terms.push_back({c, 0});
    graph.function = "y = " + writing.sum(terms).plain();
    // a(t − t₁)(t − t₂) or a((t − h)² + m²) in t = x².
    const mpq_class discriminant = discriminantOf(general);
    // middle is −b/(2a) and spread is √|Δ|/(2|a|). When Δ ≥ 0, first and second are the roots t₁ ≤
    // t₂. Otherwise they are h = middle and m = spread, and a·m² = −Δ/(4a) lifts the vertex off
    // the axis.
    const double middle = mpq_class(-b / (2 * a)).get_d();
    const double spread = std::sqrt(std::fabs(discriminant.get_d())) / (2 * std::fabs(a.get_d()));
    graph.curve.squared = true;
    graph.curve.real = discriminant >= 0;
    graph.curve.sign = sgn(a);
    graph.curve.logMagnitude = std::log(std::fabs(a.get_d()));
    graph.curve.first = discriminant >= 0 ? middle - spread : middle;
    graph.curve.second = discriminant >= 0 ? middle + spread : spread;
    graph.axis = 0;

    const std::string between(runtime::coordinateSeparator(writing.separator()));
    // Builds a point's label from both coordinates; if either was rounded, the whole label starts
    // with ≈.
    const auto mark = [&](MarkedPoint::Kind kind, const Math& xExact, double xValue,
                          const Math& yExact, double yValue) {
        const auto [xText, xRounded] = coordinate(writing, xExact, xValue, places);
        const auto [yText, yRounded] = coordinate(writing, yExact, yValue, places);
        const std::string point = "(" + xText + between + yText + ")";
        graph.points.push_back(
            {kind, {xValue, yValue}, std::string(xRounded || yRounded ? "\u2248 " : "") + point});
    };
    // Each root is marked on the x axis at x = sign·√t, using its exact written form as the label.
    for (const Biquadratic::Solution& root : solved.solutions) {
        mark(MarkedPoint::Kind::Root, root.written,
             root.sign * std::sqrt(std::max(nearest(root.t), 0.0)), Math("0"), 0);
    }
    // Where it turns besides x = 0: x² = −b/(2a) where that is positive.
    const mpq_class turn = -b / (2 * a);
    // With turn = −b/(2a) > 0 the curve turns at x = ±√turn, at height −Δ/(4a). For x⁴ − 5x² + 4
    // that is x = ±√10/2 and y = −9/4.
    if (turn > 0) {
        const mpq_class y = -discriminantOf(general) / (4 * a);
        const Math square = rootOf(writing, {turn}, writing.rational(turn));
        for (const int side : {-1, 1})
            mark(MarkedPoint::Kind::Vertex, side < 0 ? Math(std::string(kMinus)) + square : square,
                 side * std::sqrt(turn.get_d()), writing.rational(y), y.get_d());
    }
    // x = 0 is always a turning point as well, but it is marked as the y-intercept (0, c).
    mark(MarkedPoint::Kind::YIntercept, Math("0"), 0, writing.rational(c), c.get_d());
    std::vector<PlotPoint> at;
    for (const MarkedPoint& point : graph.points)
        at.push_back(point.at);
    graph.chosen = chooseView(graph.curve, 0, at);
    // The table is computed exactly for the integers −kTableSide to kTableSide, evaluating (a·x² +
    // b)·x² + c.
    for (int k = -kTableSide; k <= kTableSide; ++k) {
        const mpq_class value = k;
        const mpq_class y = (a * value * value + b) * value * value + c;
        graph.table.push_back({writing.rational(value).plain(), writing.rational(y).plain()});
    }
    std::string outside;
    // The labels of the points the view leaves out are joined with "; " into one sentence.
    for (const std::size_t index : graph.chosen.outside)
        outside += (outside.empty() ? "" : "; ") + graph.points[index].label;
    if (!outside.empty())
        graph.outside = texts::filled(texts::kOutsideView, outside);
    // No real solutions means the curve never meets the x axis, so that note is added.
    if (solved.solutions.empty())
        graph.noCrossing = std::string(texts::kNoCrossing);
    return graph;
}

} // namespace solver
