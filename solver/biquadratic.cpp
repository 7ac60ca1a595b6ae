// SPDX-License-Identifier: MIT
#include "solver/biquadratic.h"

#include "runtime/texts.h"
#include "solver/notation.h"

#include <algorithm>
#include <cmath>

namespace solver {

namespace texts = runtime::texts;

namespace {

constexpr const char* kMinus = "\u2212";

// A number as a factor or a base: in brackets where it is negative or a fraction.
Math factor(const Writing& writing, const mpq_class& value) {
    const Math written = writing.rational(value);
    return value < 0 || written.plain().find('/') != std::string::npos
               ? notation::bracketed(written)
               : written;
}

// √t for t ≥ 0, as simple as it comes: 2, √6/2, √((3 + √5)/2).
Math rootOf(const Writing& writing, const Radical& t, const Math& written) {
    if (t.coefficient != 0)
        return Math::root(written);
    mpz_class radicand = t.rational.get_num() * t.rational.get_den(), factor = 1;
    notation::takeOutSquares(radicand, factor);
    const mpq_class outside(factor, t.rational.get_den());
    if (radicand == 1)
        return writing.rational(outside);
    return writing.surd(0, outside, radicand);
}

double approximately(const Radical& s) {
    return s.rational.get_d() + s.coefficient.get_d() * std::sqrt(mpz_class(s.radicand).get_d());
}

} // namespace

Biquadratic solveBiquadratic(const Writing& writing, const std::array<mpq_class, 3>& general) {
    Biquadratic result;
    std::vector<Math>& lines = result.lines;
    const mpq_class &a = general[0], &b = general[1], &c = general[2];
    const std::string& x = writing.unknown();
    const Writing inT = writing.renamed("t");
    lines.push_back(sentence(texts::kBiquadratic, {Math(x)}));
    std::vector<Term> terms{{a, 2}};
    if (b != 0)
        terms.push_back({b, 1});
    if (c != 0)
        terms.push_back({c, 0});
    lines.push_back(inT.equation(terms, {}));

    // Δ = b² − 4ac = (−5)² − 4·1·4 = 9
    const mpq_class discriminant = b * b - 4 * a * c;
    lines.push_back(
        Math("\u0394 = ") + Math::power(Math("b"), "2") +
        Math(std::string(" ") + kMinus + " 4ac = ") + Math::power(factor(writing, b), "2") +
        Math(std::string(" ") + kMinus + " 4\u00B7") + factor(writing, a) + Math("\u00B7") +
        factor(writing, c) + Math(" = ") + writing.rational(discriminant));
    if (discriminant < 0) {
        lines.push_back(Math::words(std::string(texts::kNegativeDiscriminantT)));
        lines.push_back(Math::words(std::string(texts::kNoRealSolutions)));
        return result;
    }
    // The roots in t, the "+√Δ" one first, exactly.
    const mpq_class middle = -b / (2 * a);
    std::vector<Radical> roots;
    const Math over = Math("2\u00B7") + factor(writing, a);
    if (discriminant == 0) {
        roots.push_back({middle});
        lines.push_back(Math("t = \u2212b/(2a) = ") + Math::fraction(writing.rational(-b), over) +
                        Math(" = ") + writing.rational(middle) +
                        Math::words(" " + std::string(texts::kDoubleRootShort)));
    } else {
        mpz_class radicand = discriminant.get_num() * discriminant.get_den(), outside = 1;
        notation::takeOutSquares(radicand, outside);
        const mpq_class spread = mpq_class(outside, discriminant.get_den()) / (2 * a);
        if (radicand == 1)
            roots = {{middle + spread}, {middle - spread}};
        else
            roots = {{middle, spread, radicand}, {middle, -spread, radicand}};
        Math line = Math("t = (\u2212b \u00B1 \u221A\u0394)/(2a) = ") +
                    Math::fraction(writing.rational(-b) + Math(" \u00B1 ") +
                                       Math::root(writing.rational(discriminant)),
                                   over);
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
        const std::string name = roots.size() == 1 ? "t" : i == 0 ? "t\u2081" : "t\u2082";
        Math line = Math::words("  ") + Math(name + " = ") + written +
                    Math(" \u2192 " + x + "\u00B2 = ") + written;
        const int sign = compare(0, t) < 0 ? 1 : compare(0, t) == 0 ? 0 : -1;
        if (sign < 0) {
            line += Math::words(" " + std::string(texts::kNoRealSquare));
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
    std::sort(result.solutions.begin(), result.solutions.end(),
              [](const Biquadratic::Solution& p, const Biquadratic::Solution& q) {
                  return p.sign * std::sqrt(std::max(0.0, approximately(p.t))) <
                         q.sign * std::sqrt(std::max(0.0, approximately(q.t)));
              });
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

} // namespace solver
