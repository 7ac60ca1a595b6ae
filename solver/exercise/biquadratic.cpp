// SPDX-License-Identifier: MIT
// A biquadratic solved through x² = t, and its graph.
#include "solver/exercise/biquadratic.h"

#include "runtime/number_text.h"
#include "runtime/texts.h"
#include "solver/equation/resolution.h"
#include "solver/graph/labels.h"
#include "solver/numbers/approximation.h"
#include "solver/numbers/discriminant.h"
#include "solver/numbers/notation.h"

#include <algorithm>
#include <cmath>

namespace solver {

namespace texts = runtime::texts;

namespace {

// The typographic minus sign, not the ASCII hyphen, written before each negative root and the left
// turning point.
constexpr const char* kMinus = "\u2212";

// t as the undoing of the change writes it: "4", "(3 + √5)/2".
Math writtenT(const Writing& writing, const Radical& t) {
    // A zero coefficient means t is rational, so it is written as a plain number; otherwise it is
    // written as a surd built from its rational part, coefficient and radicand.
    return t.coefficient == 0 ? writing.rational(t.rational)
                              : writing.surd(t.rational, t.coefficient, t.radicand);
}

// √t for t ≥ 0, as simple as it comes: 2, √6/2, √((3 + √5)/2).
Math rootOf(const Writing& writing, const Radical& t, const Math& written) {
    // A t that itself holds a root is only wrapped in a square root, as in √((3 + √5)/2).
    if (t.coefficient != 0)
        return Math::root(written);
    // √(p/q) is written as √(pq)/q: t = 3/2 gives radicand 6 over 2, so √6/2; t = 4 gives radicand
    // 4, whose square comes out, leaving 1 and so the rational 2.
    mpz_class radicand = t.rational.get_num() * t.rational.get_den(), factor = 1;
    notation::takeOutSquares(radicand, factor);
    const mpq_class outside(factor, t.rational.get_den());
    if (radicand == 1)
        return writing.rational(outside);
    return writing.surd(0, outside, radicand);
}

} // namespace

std::vector<Biquadratic::Solution> solutionsOf(const Writing& writing,
                                               const std::array<mpq_class, 3>& general) {
    std::vector<Biquadratic::Solution> solutions;
    for (const Radical& t : realRoots(general)) {
        // The negated comparison with 0 is the sign of t: each negative t gives no real x, t = 0
        // gives the single x = 0, and each positive t gives −√t and √t.
        const int sign = -compare(0, t);
        if (sign < 0)
            continue;
        if (sign == 0) {
            solutions.push_back({t, 0, Math("0")});
            continue;
        }
        const Math root = rootOf(writing, t, writtenT(writing, t));
        solutions.push_back({t, -1, Math(kMinus) + root});
        solutions.push_back({t, 1, root});
    }
    // In increasing order: by sign, then by t, the larger the further from 0.
    std::sort(solutions.begin(), solutions.end(),
              [](const Biquadratic::Solution& p, const Biquadratic::Solution& q) {
                  if (p.sign != q.sign)
                      return p.sign < q.sign;
                  const int order = compare(p.t, q.t);
                  // Negative solutions sort by decreasing t and positive ones by increasing t, so
                  // t = 1 and t = 4 give −2, −1, 1, 2.
                  return p.sign < 0 ? order > 0 : order < 0;
              });
    return solutions;
}

Biquadratic solveBiquadratic(const Writing& writing, const std::array<mpq_class, 3>& general,
                             const Resolution& inT, int places) {
    Biquadratic result;
    std::vector<Math>& lines = result.lines;
    const std::string& x = writing.unknown();
    const mpq_class& a = general[0];
    // The equation in t, solved as any second-degree equation is, its complex roots left out.
    for (Math& line : inT.solving(places, "t", false))
        lines.push_back(std::move(line));
    std::vector<Radical> roots = realRoots(general);
    if (roots.empty()) {
        // The negative discriminant of the equation in t is named only when b and c are both
        // nonzero.
        if (general[1] != 0 && general[2] != 0)
            lines.push_back(Math::words(std::string(texts::kNegativeDiscriminantT)));
        lines.push_back(Math::words(std::string(texts::kNoRealSolutions)));
        return result;
    }
    // Each t back to x: x² = t, named as the page names them, the "+√Δ" one first.
    if (a > 0)
        std::reverse(roots.begin(), roots.end());
    lines.push_back(Math::words(std::string(texts::kUndoChange)));
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const Radical& t = roots[i];
        const Math written = writtenT(writing, t);
        // A single root of the equation in t is named t alone; two roots are named t₁ and t₂ in
        // the order set above.
        const std::string name = roots.size() == 1 ? "t" : i == 0 ? "t\u2081" : "t\u2082";
        // For t₁ = 4 the line reads "t₁ = 4 → x² = 4 → x = ±2"; a negative t instead ends with the
        // note that no real number squares to it.
        Math line = Math::words("  ") + Math(name + " = ") + written +
                    Math(" \u2192 " + x + "\u00B2 = ") + written;
        const int sign = -compare(0, t);
        if (sign < 0)
            line += Math::words(std::string(" ").append(texts::kNoRealSquare));
        else if (sign == 0)
            line += Math(" \u2192 " + x + " = 0");
        else
            line += Math(" \u2192 " + x + " = \u00B1") + rootOf(writing, t, written);
        lines.push_back(line);
    }
    // The solutions are worked out again from general by solutionsOf, so their order does not
    // depend on the reversal above.
    result.solutions = solutionsOf(writing, general);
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

// sign·√t as a number to round: exactly where t is rational, √(p/q) = √(pq)/q; otherwise (a
// root of a surd) to far more digits than a label shows, and said to be near it.
std::pair<Surd, bool> rootValue(const Radical& t, int sign) {
    // A rational t is rounded exactly through √(pq)/q and is not flagged as approximate.
    if (t.coefficient == 0)
        return {Surd{.u = 0,
                     .v = sign,
                     .w = t.rational.get_num() * t.rational.get_den(),
                     .z = t.rational.get_den()},
                false};
    // t > 0, to 256 bits of its own however small it is.
    const mpf_class value = sign * sqrt(abs(approximately(t, 256)));
    mpq_class near;
    mpq_set_f(near.get_mpq_t(), value.get_mpf_t());
    return {surdOf(near), true};
}

} // namespace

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
    const double middle = mpq_class(-b / (2 * a)).get_d();
    const double spread = std::sqrt(std::fabs(discriminant.get_d())) / (2 * std::fabs(a.get_d()));
    graph.curve.squared = true;
    graph.curve.real = discriminant >= 0;
    graph.curve.sign = sgn(a);
    graph.curve.logMagnitude = std::log(std::fabs(a.get_d()));
    // With real roots in t, first and second are the two roots middle ∓ spread: a = 1, b = −5, c =
    // 4 gives Δ = 9, middle 2.5 and spread 1.5, so 1 and 4. Without real roots they are h and m of
    // a((t − h)² + m²).
    graph.curve.first = discriminant >= 0 ? middle - spread : middle;
    graph.curve.second = discriminant >= 0 ? middle + spread : spread;
    graph.axis = 0;

    const Labels labels(writing.separator(), places);
    const auto rational = [&](const mpq_class& value) {
        return labels.coordinate(writing.exactly(value), surdOf(value));
    };
    const auto mark = [&](MarkedPoint::Kind kind, const Coordinate& x, double xValue,
                          const mpq_class& y) {
        graph.points.push_back({kind, {xValue, y.get_d()}, labels.point("", x, rational(y))});
    };
    const auto rootOfT = [&](const Radical& t, int sign, const Math& written) {
        const auto [value, approximate] = rootValue(t, sign);
        return labels.coordinate(written, value, kShortLabelValue, approximate);
    };
    for (const Biquadratic::Solution& root : solved.solutions)
        mark(MarkedPoint::Kind::Root, rootOfT(root.t, root.sign, root.written),
             root.sign * std::sqrt(std::max(nearest(root.t), 0.0)), 0);
    // Where it turns besides x = 0: x² = −b/(2a) where that is positive.
    const mpq_class turn = -b / (2 * a);
    if (turn > 0) {
        const mpq_class y = -discriminantOf(general) / (4 * a);
        const Math square = rootOf(writing, {turn}, writing.rational(turn));
        for (const int side : {-1, 1})
            mark(MarkedPoint::Kind::Vertex,
                 rootOfT({turn}, side, side < 0 ? Math(std::string(kMinus)) + square : square),
                 side * std::sqrt(turn.get_d()), y);
    }
    // The turning point at x = 0 is marked only as the y-intercept (0, c).
    mark(MarkedPoint::Kind::YIntercept, rational(0), 0, c);
    std::vector<PlotPoint> at;
    for (const MarkedPoint& point : graph.points)
        at.push_back(point.at);
    graph.chosen = chooseView(graph.curve, 0, at);
    graph.table = labels.table(
        0, 1, [&](const mpq_class& x) { return mpq_class((a * x * x + b) * x * x + c); },
        [&](const mpq_class& value) { return writing.exactly(value); });
    graph.outside = outsideNote(graph);
    if (solved.solutions.empty())
        graph.noCrossing = std::string(texts::kNoCrossing);
    return graph;
}

} // namespace solver
