// SPDX-License-Identifier: MIT
#include "solver/page.h"

#include "runtime/texts.h"
#include "solver/formula.h"
#include "solver/integer_equation.h"
#include "solver/quadratic.h"
#include "solver/student.h"

#include <algorithm>
#include <functional>

namespace solver {
namespace {

namespace texts = runtime::texts;
using notation::fitting;
using notation::RootParts;
using notation::Typed;
using notation::Writer;

// Builds the lines of the worked solution page for one quadratic equation, each line a sentence
// from runtime/texts.h filled with formulas. pageLines makes a Page from the equation, the typed
// coefficients, the exact root forms and the root parts. Page::lines writes the equation, then one
// method picked by which coefficients are zero, then vertex, axis, extremum, intercepts, factored
// and canonical forms and a check. Each line comes from a writer lambda that fitting measures
// against kLongestLine; where it does not fit, a shorter form or a too-long note takes its place.
// A missing exact form or missing root parts throws notation::TooLong instead of giving text.
const std::string kMinus(runtime::kTypographicMinus);
const std::string kPlusMinus(notation::kPlusMinus);
// Appended after each identity the check line shows to hold.
const std::string kHolds = " ✓";

std::string filled(std::string_view sentence, std::string_view argument) {
    return texts::filled(sentence, argument);
}

// "F ≈ 2,62", "F = 0,125", or F alone where it is a plain number.
std::string withValue(const std::string& form, const Approximation& value) {
    // The form is also written alone where its text equals the value's, so "3" never becomes "3 =
    // 3".
    if (notation::isPlain(form) || form == value.text)
        return form;
    return form + (value.exact ? " = " : " ≈ ") + value.text;
}

// A form as a term of a sum or a product: in brackets where it is a sum itself, or, where it
// follows a sign (added), where it starts with one.
std::string asTerm(const std::string& form, bool added) {
    // depth counts open brackets. A " + " or " − " found at depth 0 after the first character
    // makes the form a sum: in "(3 + √5)/2" the plus sits at depth 1, so the quotient stays bare,
    // while "1 + 2 i" is bracketed.
    int depth = 0;
    bool sum = false;
    for (std::size_t i = 0; i < form.size(); ++i) {
        depth += form[i] == '(' ? 1 : form[i] == ')' ? -1 : 0;
        const std::string_view rest = std::string_view(form).substr(i);
        // i > 0 keeps a leading minus, as in "−2", from counting as a sum; that case is left to
        // added.
        sum = sum || (depth == 0 && i > 0 &&
                      (rest.starts_with(" + ") || rest.starts_with(" " + kMinus + " ")));
    }
    // Example: "−3" as the second term of a sum becomes "(−3)"; as the first term it stays "−3".
    return sum || (added && form.starts_with(kMinus)) ? notation::inBrackets(form) : form;
}

// The page of one equation at a number of decimals: each line as a sentence of runtime/texts.h,
// at most kLongestLine characters, or said to be too long.
class Page {
public:
    // m_sign reads m_integers in the initializer list, which works because m_integers is declared
    // before m_sign. m_values are filled in the body, after m_sign, m_places and m_separator,
    // which rootValue reads.
    Page(const Quadratic& equation, const std::array<Coefficient, 3>& coefficients,
         const std::string& separator, const ExactForms& forms,
         const std::optional<RootParts>& parts, int places)
        : m_student(coefficients, separator), m_integers(equation.integerEquation()),
          m_forms(forms), m_parts(parts), m_sign(sgn(m_integers.discriminant)), m_places(places),
          m_separator(separator) {
        // rootValue reads the two surds as the two real roots where Δ ≥ 0, and as the real and
        // imaginary parts otherwise.
        const std::array<Surd, 2> surds = rootSurds(m_integers);
        for (std::size_t i = 0; i < 2; ++i)
            m_values[i] = rootValue(surds, i == 0);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> lines{equation()};
        const Typed &b = m_student.typed[1], &c = m_student.typed[2];
        // b = 0 is tested first, so an equation with b and c both zero takes the withoutB path,
        // and withoutC only ever sees b ≠ 0.
        if (b.zero) {
            for (std::string& line : withoutB())
                lines.push_back(std::move(line));
        } else if (c.zero) {
            lines.push_back(withoutC());
        } else {
            lines.push_back(line("Discriminante", [&] {
                // A working prepared with the exact forms is preferred; otherwise the general
                // formula is followed by the discriminant form, and a missing one throws from
                // required.
                if (!m_forms.discriminantWorking.empty())
                    return filled(texts::kDiscriminantLine, m_forms.discriminantWorking);
                return filled(texts::kDiscriminantLine,
                              "Δ = b² " + kMinus + " 4ac = " + required(m_forms.discriminant));
            }));
            // The sign of Δ alone picks the sentence: positive for two real roots, zero for a
            // double root, negative for none real.
            lines.emplace_back(m_sign > 0    ? texts::kTwoRealRoots
                               : m_sign == 0 ? texts::kDoubleRoot
                                             : texts::kNoRealRoots);
            lines.push_back(byTheFormula());
        }
        lines.push_back(vertex());
        lines.push_back(line("Eje de simetría", [&] {
            return filled(texts::kAxisLine, "x = " + m_student.number(m_student.vertexX));
        }));
        // Label and sentence follow the sign of a: a positive a opens upwards, so the vertex is a
        // minimum.
        lines.push_back(line(m_student.a > 0 ? "Mínimo" : "Máximo", [&] {
            return filled(m_student.a > 0 ? texts::kOpensUpwards : texts::kOpensDownwards,
                          vertexPoint());
        }));
        lines.push_back(xIntercepts());
        lines.push_back(line("Corte con el eje Y", [&] {
            return filled(texts::kYInterceptLine,
                          m_student.point("0", m_student.number(m_student.c)));
        }));
        lines.push_back(factored());
        lines.push_back(canonical());
        lines.push_back(check());
        return lines;
    }

private:
    const Writer& writer() const { return m_student.writer(); }

    // Turns an absent exact form into notation::TooLong, so a writer that needs it fails as a
    // whole rather than printing an empty text.
    static const std::string& required(const std::optional<std::string>& text) {
        if (!text)
            throw notation::TooLong{};
        return *text;
    }

    // The same rule for the root parts, which several lines use to work the numbers out.
    const RootParts& parts() const {
        if (!m_parts)
            throw notation::TooLong{};
        return *m_parts;
    }

    const std::string& form(bool first) const {
        return required(first ? m_forms.first : m_forms.second);
    }

    // A line, or "label: " and the note where it is too long.
    std::string line(std::string_view label, const std::function<std::string()>& write) const {
        // fitting calls write and yields a text only where it fits kLongestLine; otherwise the
        // label is kept, so the reader still sees which line was dropped. The value_or fallback is
        // built on every call, also when the line fits.
        return fitting(write, kLongestLine)
            .value_or(texts::filled(texts::kLineTooLong, {label, tooLongNote()}));
    }

    Approximation rootValue(const std::array<Surd, 2>& surds, bool first) const {
        // Where Δ ≥ 0 each root is its own surd, approximated at m_places decimals. Otherwise both
        // roots share the real part surds[0], and for the second root the imaginary surd's v is
        // negated, so the two come out as conjugates.
        if (m_sign >= 0)
            return approximately(surds[first ? 0 : 1], m_places, m_separator);
        // re ± im i, the first with the imaginary part's own sign.
        const Approximation re = approximately(surds[0], m_places, m_separator);
        Surd imaginary = surds[1];
        if (!first)
            imaginary.v = -imaginary.v;
        const Approximation im = approximately(imaginary, m_places, m_separator);
        // The imaginary part's sign goes to conjugates separately as im.negative, so only its
        // digits, followed by " i", go into the text.
        const std::string magnitude =
            im.text.substr(im.text.starts_with(kMinus) ? kMinus.size() : 0);
        // Where surds[0].u is zero no real text is passed, so the root is written as the imaginary
        // term alone. The value is exact only where both parts are.
        return {notation::conjugates(surds[0].u == 0 ? std::string() : re.text, magnitude + " i",
                                     im.negative, notation::kFormSigns)[0],
                re.exact && im.exact};
    }

    // "x₁ = (3 + √5)/2 ≈ 2,62, x₂ = (3 − √5)/2 ≈ 0,38".
    std::string rootList() const {
        // Each root keeps its exact form and adds its approximation, unless withValue finds the
        // form plain.
        return "x₁ = " + withValue(form(true), m_values[0]) +
               ", x₂ = " + withValue(form(false), m_values[1]);
    }

    // working, then the roots; without the working where that is too long, and the roots'
    // values alone where even they are.
    std::string withRoots(const std::function<std::string()>& working,
                          std::string_view sentence = "%1") const {
        // Three tries in turn: the sentence with the full working, then the sentence with only the
        // root list, and last the rounded values alone in kLineTooLong, which does not use
        // sentence.
        if (const auto full = fitting([&] { return filled(sentence, working()); }, kLongestLine))
            return *full;
        if (const auto roots = fitting([&] { return filled(sentence, rootList()); }, kLongestLine))
            return *roots;
        // Example: inexact values 2,62 and 0,38 give "x₁ ≈ 2,62, x₂ ≈ 0,38".
        const auto value = [&](std::size_t i) {
            return std::string(i == 0 ? "x₁" : "x₂") + (m_values[i].exact ? " = " : " ≈ ") +
                   m_values[i].text;
        };
        return texts::filled(texts::kLineTooLong, {value(0) + ", " + value(1), tooLongNote()});
    }

    std::string equation() const {
        const Typed &a = m_student.typed[0], &b = m_student.typed[1], &c = m_student.typed[2];
        // Fills kEquationLine with the polynomial as typed and the three coefficients as shown.
        return line("Ecuación", [&] {
            return texts::filled(texts::kEquationLine, {formula::polynomial(m_student.typed),
                                                        a.shown(), b.shown(), c.shown()});
        });
    }

    // 3x² = 12 → x² = 4 → x = ±√4 = ±2, then the roots.
    std::vector<std::string> withoutB() const {
        const Typed &a = m_student.typed[0], &c = m_student.typed[2];
        // square is −c/a, the value x² must equal: for 3x² − 12 = 0 it is 12/3 = 4.
        const mpq_class square = -m_student.c / m_student.a;
        const std::string which = c.zero ? "b = 0, c = 0" : "b = 0";
        std::string chain;
        // then skips a step the chain already ends with, so a step that reads the same as the last
        // one, as "x² = 4" where a is 1, is written once.
        const auto then = [&](const std::string& step) {
            if (!chain.ends_with(step))
                chain += (chain.empty() ? "" : " → ") + step;
        };
        std::vector<std::string> lines;
        lines.push_back(line("Ecuación incompleta", [&] {
            // Clearing makes each run of the writer start from an empty chain rather than from a
            // previous run's text.
            chain.clear();
            then(formula::monomial(a, "x²") + " = " + c.negated());
            then("x² = " + m_student.number(square));
            // Three cases of square. Zero puts the double root 0 inside the chain; negative wraps
            // the chain so far in the no-real-solution sentence; positive adds ±√ and its worked
            // value.
            if (square == 0)
                then(filled(texts::kDoubleRootLine, "x = 0"));
            else if (square < 0)
                chain = filled(texts::kNoRealSolution, chain);
            else
                then("x = " + kPlusMinus + std::string(notation::kRoot) +
                     notation::bracketed(m_student.number(square)) + rootOfSquare());
            return texts::filled(texts::kWithoutB, {which, chain});
        }));
        // Only a positive or a negative square gets a second line; for zero the chain already ends
        // in x = 0.
        if (square > 0)
            lines.push_back(withRoots([&] { return rootList(); }));
        else if (square < 0)
            lines.push_back(withRoots(
                [&] {
                    // A negative square is always bracketed, as ±√(−4), before the complex roots
                    // are listed.
                    return "x = " + kPlusMinus + std::string(notation::kRoot) +
                           notation::inBrackets(m_student.number(square)) + rootOfSquare() + " → " +
                           rootList();
                },
                texts::kComplexLine));
        return lines;
    }

    // " = ±2", " = ±2√2", " = ±2 i": √(−c/a) worked out, or nothing where it stays as it is.
    std::string rootOfSquare() const {
        // Writes |coefficient| with the radicand from the root parts. A radicand of 1 uses the
        // page's writer and any other radicand the whole-number writer.
        const RootParts& roots = parts();
        const Writer wholeNumbers(true, m_separator);
        const mpq_class magnitude = abs(roots.coefficient);
        std::string root;
        // A negative sign gives an imaginary term, a radicand of 1 a rational number, and anything
        // else a number times a root.
        if (roots.sign < 0)
            root = (roots.radicand == 1 ? writer() : wholeNumbers)
                       .imaginary(magnitude, roots.radicand);
        else if (roots.radicand == 1)
            root = writer().rational(magnitude);
        else
            root = wholeNumbers.rootTerm(magnitude, roots.radicand);
        const std::string square =
            notation::bracketed(m_student.number(-m_student.c / m_student.a));
        // Where the worked root reads exactly as √ of the square, as √5 for x² = 5, nothing is
        // added, so the chain never says ±√5 = ±√5.
        if (root == std::string(notation::kRoot) + square)
            return {};
        return " = " + kPlusMinus + root;
    }

    // 2x(x − 4) = 0 → x = 0 o x − 4 = 0 → the roots.
    std::string withoutC() const {
        // other is the nonzero root −b/a, since ax² + bx = ax(x − other). For 2x² − 8x = 0, other
        // = 4, which gives "2x(x − 4)" and the second factor "x − 4".
        const mpq_class other = -m_student.b / m_student.a;
        return withRoots([&] {
            return texts::filled(texts::kWithoutC,
                                 {m_student.leading(m_student.a) + "x" +
                                      notation::inBrackets(m_student.shifted(other)),
                                  m_student.shifted(other), rootList()});
        });
    }

    // x = (−b ± √Δ)/(2a) = (5 ± √1)/(2·1) = (5 ± 1)/2 → x₁ = 3, x₂ = 2; a double root as
    // −b/(2a); complex roots from the numbers.
    std::string byTheFormula() const {
        const Typed &a = m_student.typed[0], &b = m_student.typed[1];
        // A double root skips the ± formula: only −b/(2a) with the typed numbers is shown, then
        // the root.
        if (m_sign == 0) {
            return line("x", [&] {
                const std::string negatedB =
                    b.fraction || b.exponent ? notation::inBrackets(b.negated()) : b.negated();
                std::string working =
                    "x = " + kMinus + "b/(2a) = " + negatedB + "/(2·" + a.factor() + ")";
                const std::string root = withValue(form(true), m_values[0]);
                // The root is added only where the working does not already end in " = " and that
                // root.
                if (!working.ends_with(" = " + root))
                    working += " = " + root;
                return filled(texts::kDoubleRootLine, working);
            });
        }
        // Complex roots are worked from the numbers only, without the symbolic (−b ± √Δ)/(2a).
        // Real roots show the formula, the typed numbers and the worked result. Both end with the
        // root list.
        const auto working = [&] {
            const formula::Quadratic numbers =
                formula::fill(writer(), m_student.typed, m_integers, parts());
            if (m_sign < 0)
                return "x = " + numbers.valued(kPlusMinus) + " = " + numbers.worked(kPlusMinus) +
                       " → " + rootList();
            return "x = (" + kMinus + "b " + kPlusMinus +
                   " √Δ)/(2a) = " + numbers.typed(kPlusMinus) + " = " + numbers.worked(kPlusMinus) +
                   " → " + rootList();
        };
        // The complex case uses kComplexLine as its sentence and the real case the bare "%1".
        return m_sign < 0 ? withRoots(working, texts::kComplexLine) : withRoots(working);
    }

    std::string vertexPoint() const {
        return m_student.point(m_student.number(m_student.vertexX),
                               m_student.number(m_student.vertexY));
    }

    // xᵥ = −b/(2a) = 5/2; yᵥ = (5/2)² − 5·(5/2) + 6 = −1/4 → V = (5/2; −1/4).
    std::string vertex() const {
        return line("Vértice", [&] {
            // h, the vertex x as text, is substituted back into the typed polynomial to show how
            // yᵥ is found.
            const std::string h = m_student.number(m_student.vertexX);
            return filled(texts::kVertexLine,
                          "xᵥ = " + kMinus + "b/(2a) = " + h +
                              "; yᵥ = " + formula::substituted(m_student.typed, h) + " = " +
                              m_student.number(m_student.vertexY) + " → V = " + vertexPoint());
        });
    }

    std::string xIntercepts() const {
        return line("Cortes con el eje X", [&]() -> std::string {
            // The number of points follows the sign of Δ: none below zero, the one double root at
            // zero, both roots above. Each point is the exact form with y = 0.
            if (m_sign < 0)
                return std::string(texts::kNoXIntercepts);
            const std::string first = m_student.point(form(true), "0");
            if (m_sign == 0)
                return filled(texts::kXInterceptLine, first);
            return texts::filled(texts::kXInterceptsLine,
                                 {first, m_student.point(form(false), "0")});
        });
    }

    // a(x − x₁)(x − x₂), the number first, then x, then the binomials; with rational roots, then
    // the same over whole numbers where that is another form: 6(x − 2/3)(x + 1/2) =
    // (3x − 2)(2x + 1).
    std::string factored() const {
        return line("Forma factorizada", [&] {
            const RootParts& roots = parts();
            const mpq_class& a = m_student.a;
            // rational holds where the roots are real and the radicand is 1, so each root is re ±
            // coefficient as a plain number.
            const bool rational = roots.sign >= 0 && roots.radicand == 1;
            // x − x₁ and x − x₂: a sum written whole is taken apart, "x + 1 − 2 i"; a quotient
            // stays whole, "x − (3 + √5)/2".
            const auto factor = [&](bool first) -> std::string {
                // The first root takes +coefficient and the second −coefficient.
                const mpq_class term = first ? roots.coefficient : mpq_class(-roots.coefficient);
                if (rational)
                    return m_student.shifted(roots.re + term);
                // Real irrational roots keep their exact form whole; a leading minus flips the
                // joining sign and is cut from the text.
                if (roots.sign > 0) {
                    const std::string& root = form(first);
                    const bool negative = root.starts_with(kMinus);
                    return Writer::joined("x", !negative,
                                          root.substr(negative ? kMinus.size() : 0));
                }
                // Complex roots: the real shift, left out where re is zero, then the imaginary
                // term with the sign of term.
                const Writer wholeNumbers(true, m_separator);
                const Writer& parts = roots.radicand == 1 ? writer() : wholeNumbers;
                const std::string shift =
                    roots.re == 0
                        ? std::string("x")
                        : Writer::joined("x", roots.re > 0, parts.rational(abs(roots.re)));
                return Writer::joined(shift, term > 0, parts.imaginary(abs(term), roots.radicand));
            };
            const auto product = [&](const std::string& lead, std::vector<std::string> factors) {
                // x alone comes before the binomials, unbracketed.
                std::stable_partition(factors.begin(), factors.end(),
                                      [](const std::string& f) { return f == "x"; });
                std::string text = lead;
                for (const std::string& f : factors)
                    text += f == "x" ? f : notation::inBrackets(f);
                return text;
            };
            const auto square = [](const std::string& f) {
                return f == "x" ? std::string("x²") : notation::inBrackets(f) + "²";
            };
            std::string text;
            // A double root is written as one squared factor.
            if (m_sign == 0)
                text = m_student.leading(a) + square(factor(true));
            else
                text = product(m_student.leading(a), {factor(true), factor(false)});
            // Whole-number form: k is a divided by both roots' denominators, or by the one
            // denominator twice for a double root. It is added only where k is whole and some root
            // is not: for 6(x − 2/3)(x + 1/2), k = 6/(3·2) = 1, giving (3x − 2)(2x + 1). With a =
            // 1 and roots 1/2 and 1/3, k = 1/6, so nothing is added.
            if (rational) {
                const mpq_class first = roots.re + roots.coefficient;
                const mpq_class second = roots.re - roots.coefficient;
                const mpq_class k =
                    a / (first.get_den() * (m_sign == 0 ? first.get_den() : second.get_den()));
                if (k.get_den() == 1 && (first.get_den() != 1 || second.get_den() != 1)) {
                    text += " = ";
                    text += m_sign == 0
                                ? m_student.leading(k) + square(m_student.wholeFactor(first))
                                : product(m_student.leading(k), {m_student.wholeFactor(first),
                                                                 m_student.wholeFactor(second)});
                }
            }
            return filled(texts::kFactoredLine, text);
        });
    }

    std::string canonical() const {
        return line("Forma canónica", [&] {
            // Writes a(x − h)² + k from the vertex: an h of zero leaves x², a k of zero is left
            // out, and any other k is joined as |k| with the sign it has.
            const mpq_class &h = m_student.vertexX, &k = m_student.vertexY;
            const std::string square =
                h == 0 ? std::string("x²") : notation::inBrackets(m_student.shifted(h)) + "²";
            const std::string shifted = m_student.leading(m_student.a) + square;
            return filled(texts::kCanonicalLine,
                          k == 0 ? shifted
                                 : Writer::joined(shifted, k < 0, m_student.number(abs(k))));
        });
    }

    // Rational roots put back into the equation; otherwise their sum and product against −b/a
    // and c/a, which is shorter, and stands in too where the substitution is too long.
    std::string check() const {
        // Substitution is tried only for real rational roots and only where it fits. Every other
        // case gets the sum-and-product line, with the usual too-long fallback.
        if (m_parts && m_parts->sign >= 0 && m_parts->radicand == 1)
            if (const auto put = fitting([&] { return filled(texts::kCheckLine, substitution()); },
                                         kLongestLine))
                return *put;
        return line("Comprobación", [&] { return filled(texts::kCheckLine, sumAndProduct()); });
    }

    // x = 3: 3² − 5·3 + 6 = 9 − 15 + 6 = 0 ✓; x = 2: …
    std::string substitution() const {
        const RootParts& roots = parts();
        std::string text;
        for (const bool first : {true, false}) {
            // A double root is put in once.
            if (m_sign == 0 && !first)
                break;
            // x is re + coefficient, then re − coefficient.
            const mpq_class x = roots.re + (first ? roots.coefficient : -roots.coefficient);
            const std::string value = m_student.number(x);
            const std::string put = formula::substituted(m_student.typed, value);
            const std::string worked = formula::terms(writer(), m_student.typed, x);
            // The worked terms are shown only where they differ from the substituted text and are
            // not already "0"; then " = 0" and the tick follow.
            text += (text.empty() ? "" : "; ") + ("x = " + value + ": " + put) +
                    (worked == put || worked == "0" ? "" : " = " + worked) + " = 0" + kHolds;
        }
        return text;
    }

    // x₁ + x₂ = (3 + √5)/2 + (3 − √5)/2 = 3 = −b/a ✓; x₁·x₂ = (9 − 5)/4 = 1 = c/a ✓
    std::string sumAndProduct() const {
        const RootParts& roots = parts();
        const std::string &first = form(true), &second = form(false);
        // The second form is bracketed where it is a sum or starts with a minus, so "+ −" never
        // appears.
        const std::string sum = "x₁ + x₂ = " + asTerm(first, false) + " + " + asTerm(second, true) +
                                " = " + m_student.number(-m_student.b / m_student.a) + " = " +
                                kMinus + "b/a" + kHolds;
        // (p ± q√r)/s times (p ∓ q√r)/s is (p² ∓ q²r)/s², over whole numbers; re² + im² where
        // the parts are rational.
        const bool complex = roots.sign < 0;
        std::string product;
        // Three ways to write the product. Where re is zero, the two forms side by side; where the
        // radicand is 1, re² and coefficient², subtracted for real roots and added for complex
        // ones; otherwise over whole numbers.
        if (roots.re == 0) {
            product = asTerm(first, false) + "·" + asTerm(second, true);
        } else if (roots.radicand == 1) {
            product = Writer::joined(m_student.number(roots.re * roots.re), !complex,
                                     m_student.number(roots.coefficient * roots.coefficient));
        } else {
            // s is the common denominator of re and coefficient, and p and q are their numerators
            // over s. For roots (3 ± √5)/2: re = 3/2, coefficient = 1/2, s = 2, p = 3, q = 1,
            // radicand 5, which gives "9 − 5" and then "(9 − 5)/4".
            const mpz_class s = lcm(roots.re.get_den(), roots.coefficient.get_den());
            const mpz_class p = s / roots.re.get_den() * roots.re.get_num();
            const mpz_class q = s / roots.coefficient.get_den() * abs(roots.coefficient.get_num());
            product = Writer::joined(notation::integerText(p * p), !complex,
                                     notation::integerText(q * q * roots.radicand));
            // The denominator s² is written only where s is not 1.
            if (s != 1)
                product = notation::inBrackets(product) + notation::over(s * s);
        }
        // Both halves end in their value from the coefficients, −b/a and c/a, so the check ties
        // the written roots back to the equation.
        return sum + "; x₁·x₂ = " + product + " = " + m_student.number(m_student.c / m_student.a) +
               " = c/a" + kHolds;
    }

    Student m_student;
    const IntegerEquation& m_integers;
    // m_forms and m_parts refer to the caller's objects; a Page lives only inside pageLines, which
    // keeps them valid.
    const ExactForms& m_forms;
    const std::optional<RootParts>& m_parts;
    int m_sign; // of Δ
    int m_places;
    std::string m_separator;
    std::array<Approximation, 2> m_values; // of x₁ and x₂ at m_places decimals
};

} // namespace

std::vector<std::string> pageLines(const Quadratic& equation,
                                   const std::array<Coefficient, 3>& coefficients,
                                   const std::string& separator, const ExactForms& forms,
                                   const std::optional<RootParts>& parts, int places) {
    // The Page is built and used within this one call, and only its lines are returned.
    return Page(equation, coefficients, separator, forms, parts, places).lines();
}

} // namespace solver
