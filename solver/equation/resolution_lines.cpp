// SPDX-License-Identifier: MIT
// The lines of an equation's page: the equation and its roots, the parabola, the check.
#include "solver/equation/resolution_lines.h"

#include "runtime/texts.h"
#include "solver/equation/formula.h"
#include "solver/equation/quadratic.h"
#include "solver/equation/student.h"
#include "solver/numbers/approximation.h"
#include "solver/numbers/integer_equation.h"

#include <algorithm>
#include <functional>

namespace solver {
namespace {

namespace texts = runtime::texts;
using notation::fitting;
using notation::RootParts;
using notation::Typed;
using notation::Writer;

const std::string kMinus(runtime::kTypographicMinus);
const std::string kPlusMinus(notation::kPlusMinus);

Math spaced(std::string_view sign) {
    return Math(std::string(" ").append(sign).append(" "));
}

// "F ≈ 2,62", "F = 0,125", or F alone where it is a plain number (no bar, no root): its own
// value, which no rounding changes but to say the same again.
Math withValue(const Math& form, const Approximation& value) {
    if (notation::isPlain(form))
        return form;
    return form + spaced(value.exact ? "=" : "\u2248") + value.math;
}

// A form as a term of a sum or a product: in brackets where it is a sum itself, or, where it
// follows a sign (added), where it starts with one.
Math asTerm(const Math& form, notation::Shape shape, bool added) {
    return shape.sum || (added && shape.minus) ? Math::brackets(form) : form;
}

// The form without the minus it starts with: "−√2" is "√2", "−1 − √2" is "1 − √2".
Math withoutLeadingMinus(const Math& form) {
    if (form.kind() == Math::Kind::Symbols && form.text().starts_with(kMinus))
        return form.text().size() == kMinus.size() ? Math()
                                                   : Math(form.text().substr(kMinus.size()));
    if (form.kind() != Math::Kind::Row || form.parts().empty())
        return form;
    Math rest = withoutLeadingMinus(form.parts().front());
    for (std::size_t i = 1; i < form.parts().size(); ++i)
        rest += form.parts()[i];
    return rest;
}

// What a line of a sentence of runtime/texts.h that is too long keeps of it: the sentence up to
// its first argument not known beforehand, "Vértice: ", "a > 0: la parábola abre hacia arriba;
// mínimo en V = ".
Math opening(std::string_view text, std::initializer_list<Math> known) {
    const std::string marker = std::string("%").append(std::to_string(known.size() + 1));
    return sentence(text.substr(0, text.find(marker)), known);
}

// What every line of an equation's page stands on: the equation as the student works it out,
// its roots' parts, its exact forms; and how a line too long to write is said.
class PageFacts {
public:
    PageFacts(const Quadratic& equation, const std::array<Coefficient, 3>& coefficients,
              const std::string& separator, const ExactForms& forms, int places,
              std::string unknown = "x")
        : m_student(coefficients, separator, std::move(unknown)),
          m_integers(equation.integerEquation()), m_forms(forms), m_parts(equation.rootParts()),
          m_sign(sgn(m_integers.discriminant)), m_places(places), m_separator(separator) {}

protected:
    const Writer& writer() const { return m_student.writer(); }

    static const Math& required(const std::optional<Math>& form) {
        if (!form)
            throw notation::TooLong{};
        return *form;
    }

    const RootParts& parts() const {
        if (!m_parts)
            throw notation::TooLong{};
        return *m_parts;
    }

    const Math& form(bool first) const { return required(first ? m_forms.first : m_forms.second); }

    // How the form of a root stands, from its parts: a rational one, p + q√r, or re ± im i
    // (the first with the imaginary part's own sign, which is a's).
    notation::Shape shapeOf(bool first) const {
        const RootParts& roots = parts();
        const mpq_class term = first ? roots.coefficient : mpq_class(-roots.coefficient);
        if (roots.sign >= 0 && roots.radicand == 1)
            return {false, roots.re + term < 0};
        if (roots.sign > 0)
            return notation::surdShape(roots.re, term);
        if (roots.re != 0)
            return {true, roots.re < 0};
        return {false, (roots.coefficient < 0) == first};
    }

    // A line of the sentence given, or what opens it and the note where it is too long.
    Math line(std::string_view sentence, const std::function<Math()>& write,
              std::initializer_list<Math> known = {}) const {
        return fitting(write, kLongestLine)
            .value_or(opening(sentence, known) + Math::words(tooLongNote()));
    }

    Math vertexPoint() const {
        return m_student.point(m_student.number(m_student.vertexX),
                               m_student.number(m_student.vertexY));
    }

    Student m_student;
    const IntegerEquation& m_integers;
    const ExactForms& m_forms;
    const RootParts* m_parts; // nullptr where the radicand is too long to write
    int m_sign;               // of Δ
    int m_places;
    std::string m_separator;
};

// The equation's part of the page: the equation, Δ, the method its kind is solved by with its
// roots, and their check; each line a sentence of runtime/texts.h, at most kLongestLine
// characters on a line of text, or said to be too long.
class EquationLines : PageFacts {
public:
    // unknown: the letter it is written in; complex: whether complex roots are shown.
    EquationLines(const Quadratic& equation, const std::array<Coefficient, 3>& coefficients,
                  const std::string& separator, const ExactForms& forms, int places,
                  std::string unknown = "x", bool complex = true)
        : PageFacts(equation, coefficients, separator, forms, places, std::move(unknown)),
          m_complex(complex), m_discriminantWorking(workingOf(ResultBox::Text7, equation,
                                                              coefficients, separator, forms)) {
        const std::array<Surd, 2> surds = rootSurds(m_integers);
        for (std::size_t i = 0; i < 2; ++i)
            m_values[i] = rootValue(surds, i == 0);
    }

    // Up to the roots.
    std::vector<Math> lines() const {
        std::vector<Math> lines{equation()};
        for (Math& line : solving())
            lines.push_back(std::move(line));
        return lines;
    }

    // After the equation: Δ, what its sign says, the method its kind is solved by and its
    // roots; where complex roots are not shown, nothing after Δ (or the square alone) says
    // there are none.
    std::vector<Math> solving() const {
        const Typed &b = m_student.typed[1], &c = m_student.typed[2];
        if (b.zero)
            return withoutB();
        if (c.zero)
            return {withoutC()};
        std::vector<Math> lines{discriminant()};
        if (m_sign < 0 && !m_complex)
            return lines;
        const char* relation = m_sign > 0 ? " > 0" : m_sign == 0 ? " = 0" : " < 0";
        lines.push_back(sentence(m_sign > 0    ? texts::kTwoRealRoots
                                 : m_sign == 0 ? texts::kDoubleRoot
                                               : texts::kNoRealRoots,
                                 {Math(std::string("\u0394") + relation)}));
        lines.push_back(byTheFormula());
        return lines;
    }

private:
    Math discriminant() const {
        return line(texts::kDiscriminantLine, [&] {
            return sentence(texts::kDiscriminantLine,
                            {m_discriminantWorking.empty()
                                 ? Math("\u0394 = ") + formula::squared("b") +
                                       (" " + kMinus + " 4ac = ") + required(m_forms.discriminant)
                                 : m_discriminantWorking});
        });
    }

    Approximation rootValue(const std::array<Surd, 2>& surds, bool first) const {
        if (m_sign >= 0)
            return approximately(surds[first ? 0 : 1], m_places, m_separator);
        // re ± im i, the first with the imaginary part's own sign.
        const Approximation re = approximately(surds[0], m_places, m_separator);
        Surd imaginary = surds[1];
        if (!first)
            imaginary.v = -imaginary.v;
        const Approximation im = approximately(imaginary, m_places, m_separator);
        const Math magnitude = withoutLeadingMinus(im.math) + " i";
        const Math value =
            notation::conjugates(surds[0].u == 0 ? Math() : re.math, magnitude, im.negative)[0];
        return {value.plain(), value, re.exact && im.exact};
    }

    // x₁ and x₂, in the unknown's letter.
    std::string name(std::size_t i) const {
        return m_student.unknown + (i == 0 ? "\u2081" : "\u2082");
    }

    // x₁ = (3 + √5)/2 ≈ 2,62, x₂ = (3 − √5)/2 ≈ 0,38.
    Math rootList() const {
        return Math(name(0) + " = ") + withValue(form(true), m_values[0]) + Math::words(", ") +
               (name(1) + " = ") + withValue(form(false), m_values[1]);
    }

    // working, then the roots; without the working where that is too long, and the roots'
    // values alone where even they are.
    Math withRoots(const std::function<Math()>& working, std::string_view opens = {}) const {
        const auto inSentence = [&](Math math) {
            return opens.empty() ? math : sentence(opens, {std::move(math)});
        };
        if (auto full = fitting([&] { return inSentence(working()); }, kLongestLine))
            return std::move(*full);
        if (auto roots = fitting([&] { return inSentence(rootList()); }, kLongestLine))
            return std::move(*roots);
        const auto value = [&](std::size_t i) {
            return Math(name(i)) + spaced(m_values[i].exact ? "=" : "\u2248") + m_values[i].math;
        };
        return value(0) + Math::words(", ") + value(1) + Math::words(": " + tooLongNote());
    }

    Math equation() const {
        const Typed &a = m_student.typed[0], &b = m_student.typed[1], &c = m_student.typed[2];
        return line(texts::kEquationLine, [&] {
            return sentence(texts::kEquationLine,
                            {formula::polynomial(m_student.typed) + " = 0",
                             Math("a = ") + a.shown() + Math::words(", ") + "b = " + b.shown() +
                                 Math::words(", ") + "c = " + c.shown()});
        });
    }

    // 3x² = 12 → x² = 4 → x = ±√4 = ±2, then the roots.
    std::vector<Math> withoutB() const {
        const Typed &a = m_student.typed[0], &c = m_student.typed[2];
        const mpq_class square = -m_student.c / m_student.a;
        const std::string_view opens = c.zero ? texts::kWithoutBC : texts::kWithoutB;
        const Math xSquared = formula::squared(m_student.unknown);
        Math chain;
        const auto then = [&](Math step) {
            chain += chain.empty() ? std::move(step) : spaced("\u2192") + std::move(step);
        };
        const auto plusMinusRoot = [&] {
            return Math(m_student.unknown + " = " + kPlusMinus) +
                   Math::root(m_student.number(square)) + rootOfSquare();
        };
        std::vector<Math> lines;
        lines.push_back(line(
            opens,
            [&] {
                chain = Math();
                // a·x² = −c, then x² = −c/a: the first only where a is not 1, which it
                // divides by.
                if (a.value != 1)
                    then(formula::monomial(a, xSquared) + " = " + c.negated());
                then(xSquared + " = " + m_student.number(square));
                if (square == 0)
                    then(sentence(texts::kDoubleRootLine, {Math(m_student.unknown), Math("0")}));
                else if (square < 0)
                    chain = sentence(texts::kNoRealSolution, {chain});
                else
                    then(plusMinusRoot());
                return sentence(opens, {xSquared, chain});
            },
            {xSquared}));
        if (square > 0)
            lines.push_back(withRoots([&] { return rootList(); }));
        else if (square < 0 && m_complex)
            lines.push_back(
                withRoots([&] { return plusMinusRoot() + spaced("\u2192") + rootList(); },
                          texts::kComplexLine));
        return lines;
    }

    // " = ±2", " = ±2√2", " = ±2 i": √(−c/a) worked out, or nothing where it stays as it is.
    Math rootOfSquare() const {
        const RootParts& roots = parts();
        const Writer wholeNumbers(true, m_separator);
        const mpq_class magnitude = abs(roots.coefficient);
        Math root;
        if (roots.sign < 0)
            root = (roots.radicand == 1 ? writer() : wholeNumbers)
                       .imaginary(magnitude, roots.radicand);
        else if (roots.radicand == 1)
            root = writer().rational(magnitude);
        else
            root = wholeNumbers.rootTerm(magnitude, roots.radicand);
        // Nothing comes out of √(−c/a) where it is a whole number without a square factor.
        const mpq_class square = -m_student.c / m_student.a;
        if (roots.sign > 0 && roots.radicand != 1 && magnitude == 1 && square == roots.radicand)
            return {};
        return Math(" = " + kPlusMinus) + root;
    }

    // 2x(x − 4) = 0 → x = 0 o x − 4 = 0 → the roots.
    Math withoutC() const {
        const mpq_class other = -m_student.b / m_student.a;
        return withRoots([&] {
            return sentence(texts::kWithoutC,
                            {m_student.leading(m_student.a) + m_student.unknown +
                                 Math::brackets(m_student.shifted(other)),
                             Math(m_student.unknown), m_student.shifted(other), rootList()});
        });
    }

    // x = (−b ± √Δ)/(2a) = (5 ± √1)/(2·1) = (5 ± 1)/2 → x₁ = 3, x₂ = 2; a double root as
    // −b/(2a); complex roots from the numbers.
    Math byTheFormula() const {
        const Typed &a = m_student.typed[0], &b = m_student.typed[1];
        if (m_sign == 0) {
            const Math x(m_student.unknown);
            return line(texts::kDoubleRootLine,
                        [&] {
                            Math working =
                                Math::fraction(Math(kMinus + "b"), "2a") + " = " +
                                Math::fraction(b.negated(), Math("2\u00B7") + a.factor());
                            // −b/(2·a) as typed is never the root it comes to: both are written.
                            working += Math(" = ") + withValue(form(true), m_values[0]);
                            return sentence(texts::kDoubleRootLine, {x, working});
                        },
                        {x});
        }
        const auto working = [&] {
            const formula::Quadratic numbers =
                formula::fill(writer(), m_student.typed, m_integers, parts());
            const Math steps =
                m_sign < 0
                    ? numbers.valued(kPlusMinus)
                    : Math::fraction(Math(kMinus + "b " + kPlusMinus + " ") + Math::root("\u0394"),
                                     "2a") +
                          " = " + numbers.typed(kPlusMinus);
            return Math(m_student.unknown + " = ") + steps + " = " + numbers.worked(kPlusMinus) +
                   spaced("\u2192") + rootList();
        };
        return m_sign < 0 ? withRoots(working, texts::kComplexLine) : withRoots(working);
    }

    bool m_complex;
    Math m_discriminantWorking;
    std::array<Approximation, 2> m_values; // of x₁ and x₂ at m_places decimals
};

// The check of the roots: put back into the equation where they are rational, otherwise their
// sum and product against −b/a and c/a.
class CheckLine : PageFacts {
public:
    using PageFacts::PageFacts;

    // Rational roots put back into the equation; otherwise their sum and product against −b/a
    // and c/a, which is shorter, and stands in too where the substitution is too long.
    Math check() const {
        if (m_parts && m_parts->sign >= 0 && m_parts->radicand == 1)
            if (auto put = fitting([&] { return sentence(texts::kCheckLine, {substitution()}); },
                                   kLongestLine))
                return std::move(*put);
        return line(texts::kCheckLine,
                    [&] { return sentence(texts::kCheckLine, {sumAndProduct()}); });
    }

private:
    // x = 3: 3² − 5·3 + 6 = 9 − 15 + 6 = 0 ✓; x = 2: …
    Math substitution() const {
        const RootParts& roots = parts();
        Math written;
        for (const bool first : {true, false}) {
            if (m_sign == 0 && !first)
                break;
            const mpq_class x = roots.re + (first ? roots.coefficient : -roots.coefficient);
            const Math value = m_student.number(x);
            const Math put = formula::substituted(m_student.typed, value);
            const Math worked = formula::terms(writer(), m_student.typed, x);
            if (!written.empty())
                written += Math::words("; ");
            written += Math("x = ") + value + Math::words(": ") + put;
            // Worked out, unless nothing is left but 0: x = 0 in a·x² = 0.
            if (x != 0 || m_student.b != 0 || m_student.c != 0)
                written += Math(" = ") + worked;
            written += Math(" = 0 \u2713");
        }
        return written;
    }

    // x₁ + x₂ = (3 + √5)/2 + (3 − √5)/2 = 3 = −b/a ✓; x₁·x₂ = (9 − 5)/4 = 1 = c/a ✓
    Math sumAndProduct() const {
        const RootParts& roots = parts();
        const Math &first = form(true), &second = form(false);
        const Math sum = Math("x\u2081 + x\u2082 = ") + asTerm(first, shapeOf(true), false) +
                         " + " + asTerm(second, shapeOf(false), true) + " = " +
                         m_student.number(-m_student.b / m_student.a) + " = " +
                         Math::fraction(Math(kMinus + "b"), "a") + " \u2713";
        // (p ± q√r)/s times (p ∓ q√r)/s is (p² ∓ q²r)/s², over whole numbers; re² + im² where
        // the parts are rational.
        const bool complex = roots.sign < 0;
        Math product;
        if (roots.re == 0) {
            product = asTerm(first, shapeOf(true), false) + "\u00B7" +
                      asTerm(second, shapeOf(false), true);
        } else if (roots.radicand == 1) {
            product = Writer::joined(m_student.number(roots.re * roots.re), !complex,
                                     m_student.number(roots.coefficient * roots.coefficient));
        } else {
            const mpz_class s = lcm(roots.re.get_den(), roots.coefficient.get_den());
            const mpz_class p = s / roots.re.get_den() * roots.re.get_num();
            const mpz_class q = s / roots.coefficient.get_den() * abs(roots.coefficient.get_num());
            product = Writer::joined(notation::integer(p * p), !complex,
                                     notation::integer(q * q * roots.radicand));
            if (s != 1)
                product = Math::fraction(std::move(product), notation::integer(s * s));
        }
        return sum + Math::words("; ") + "x\u2081\u00B7x\u2082 = " + product + " = " +
               m_student.number(m_student.c / m_student.a) + " = " + Math::fraction("c", "a") +
               " \u2713";
    }
};

// The parabola's part of the page: its vertex, axis, extremum, intercepts and forms.
class ParabolaLines : PageFacts {
public:
    using PageFacts::PageFacts;

    std::vector<Math> lines() const {
        std::vector<Math> lines{vertex()};
        lines.push_back(line(texts::kAxisLine, [&] {
            return sentence(texts::kAxisLine, {Math("x = ") + m_student.number(m_student.vertexX)});
        }));
        const bool upwards = m_student.a > 0;
        const std::string_view extremum = upwards ? texts::kOpensUpwards : texts::kOpensDownwards;
        const Math sign = upwards ? "a > 0" : "a < 0";
        lines.push_back(line(extremum,
                             [&] {
                                 return sentence(extremum, {sign, vertexPoint()});
                             },
                             {sign}));
        lines.push_back(xIntercepts());
        lines.push_back(line(texts::kYInterceptLine, [&] {
            return sentence(texts::kYInterceptLine,
                            {m_student.point("0", m_student.number(m_student.c))});
        }));
        lines.push_back(factored());
        lines.push_back(canonical());
        return lines;
    }

private:
    // xᵥ = −b/(2a) = 5/2; yᵥ = (5/2)² − 5·(5/2) + 6 = −1/4 → V = (5/2; −1/4).
    Math vertex() const {
        return line(texts::kVertexLine, [&] {
            const Math h = m_student.number(m_student.vertexX);
            return sentence(texts::kVertexLine,
                            {Math("x\u1D65 = ") + Math::fraction(Math(kMinus + "b"), "2a") + " = " +
                             h + Math::words("; ") +
                             "y\u1D65 = " + formula::substituted(m_student.typed, h) + " = " +
                             m_student.number(m_student.vertexY) + spaced("\u2192") +
                             "V = " + vertexPoint()});
        });
    }

    Math xIntercepts() const {
        const std::string_view cuts =
            m_sign == 0 ? texts::kXInterceptLine : texts::kXInterceptsLine;
        return line(cuts, [&] {
            if (m_sign < 0)
                return Math::words(std::string(texts::kNoXIntercepts));
            const Math first = m_student.point(form(true), "0");
            if (m_sign == 0)
                return sentence(cuts, {first});
            return sentence(cuts, {first, m_student.point(form(false), "0")});
        });
    }

    // a(x − x₁)(x − x₂), the number first, then x, then the binomials; with rational roots, then
    // the same over whole numbers where that is another form: 6(x − 2/3)(x + 1/2) =
    // (3x − 2)(2x + 1).
    Math factored() const {
        return line(texts::kFactoredLine, [&] {
            const RootParts& roots = parts();
            const mpq_class& a = m_student.a;
            const bool rational = roots.sign >= 0 && roots.radicand == 1;
            // x − x₁ and x − x₂: a sum written whole is taken apart, "x + 1 − 2 i"; a quotient
            // stays whole, "x − (3 + √5)/2"; x alone for the root 0.
            struct Factor {
                Math math;
                bool alone = false;
            };
            const auto factor = [&](bool first) -> Factor {
                const mpq_class term = first ? roots.coefficient : mpq_class(-roots.coefficient);
                if (rational)
                    return {m_student.shifted(roots.re + term), roots.re + term == 0};
                if (roots.sign > 0) {
                    const Math& root = form(first);
                    const bool negative = shapeOf(first).minus;
                    return {Writer::joined("x", !negative, withoutLeadingMinus(root))};
                }
                const Writer wholeNumbers(true, m_separator);
                const Writer& parts = roots.radicand == 1 ? writer() : wholeNumbers;
                const Math shift = roots.re == 0 ? Math("x")
                                                 : Writer::joined("x", roots.re > 0,
                                                                  parts.rational(abs(roots.re)));
                return {
                    Writer::joined(shift, term > 0, parts.imaginary(abs(term), roots.radicand))};
            };
            const auto whole = [&](const mpq_class& root) {
                return Factor{m_student.wholeFactor(root), root == 0};
            };
            const auto product = [&](Math lead, std::vector<Factor> factors) {
                // x alone comes before the binomials, unbracketed.
                std::stable_partition(factors.begin(), factors.end(),
                                      [](const Factor& f) { return f.alone; });
                for (Factor& f : factors)
                    lead += f.alone ? std::move(f.math) : Math::brackets(std::move(f.math));
                return lead;
            };
            const auto square = [&](const Factor& f) {
                return formula::squared(f.alone ? f.math : Math::brackets(f.math));
            };
            Math written;
            if (m_sign == 0)
                written = m_student.leading(a) + square(factor(true));
            else
                written = product(m_student.leading(a), {factor(true), factor(false)});
            if (rational) {
                const mpq_class first = roots.re + roots.coefficient;
                const mpq_class second = roots.re - roots.coefficient;
                const mpq_class k =
                    a / (first.get_den() * (m_sign == 0 ? first.get_den() : second.get_den()));
                if (k.get_den() == 1 && (first.get_den() != 1 || second.get_den() != 1))
                    written += Math(" = ") +
                               (m_sign == 0
                                    ? m_student.leading(k) + square(whole(first))
                                    : product(m_student.leading(k), {whole(first), whole(second)}));
            }
            return sentence(texts::kFactoredLine, {written});
        });
    }

    Math canonical() const {
        return line(texts::kCanonicalLine, [&] {
            const mpq_class &h = m_student.vertexX, &k = m_student.vertexY;
            const Math square =
                formula::squared(h == 0 ? Math("x") : Math::brackets(m_student.shifted(h)));
            const Math shifted = m_student.leading(m_student.a) + square;
            return sentence(
                texts::kCanonicalLine,
                {k == 0 ? shifted : Writer::joined(shifted, k < 0, m_student.number(abs(k)))});
        });
    }
};

} // namespace

std::vector<Math> pageLines(const Quadratic& equation,
                            const std::array<Coefficient, 3>& coefficients,
                            const std::string& separator, const ExactForms& forms, int places) {
    const EquationLines solved(equation, coefficients, separator, forms, places);
    std::vector<Math> lines = solved.lines();
    for (Math& line : ParabolaLines(equation, coefficients, separator, forms, places).lines())
        lines.push_back(std::move(line));
    lines.push_back(CheckLine(equation, coefficients, separator, forms, places).check());
    return lines;
}

std::vector<Math> solvingLines(const Quadratic& equation,
                               const std::array<Coefficient, 3>& coefficients,
                               const std::string& separator, const ExactForms& forms, int places,
                               const std::string& unknown, bool complex) {
    return EquationLines(equation, coefficients, separator, forms, places, unknown, complex)
        .solving();
}

} // namespace solver
