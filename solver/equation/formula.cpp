// SPDX-License-Identifier: MIT
// The formulas of the quadratic filled in with the coefficients as typed.
#include "solver/equation/formula.h"

#include "solver/numbers/integer_equation.h"

namespace solver::formula {
namespace {

using notation::Typed;
using notation::Writer;

const std::string kMinus(runtime::kTypographicMinus);

// The three terms of a x² + b x + c, each joined to the ones before by its sign; a term that is
// 0 is left out.
template <typename Term> Math joinedTerms(const std::array<Typed, 3>& typed, Term term) {
    Math written;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i].zero)
            continue;
        auto [negative, magnitude] = term(i);
        written = written.empty()
                      ? Math(notation::minusSign(negative)) + std::move(magnitude)
                      : Writer::joined(std::move(written), negative, std::move(magnitude));
    }
    return written;
}

// A coefficient before x or a product: nothing for 1; a bar or a power of ten in brackets on a
// line, "(1/2)x", "(10⁻¹⁰)x".
Math coefficientOf(const Typed& term) {
    if (abs(term.value) == 1)
        return {};
    return term.fraction || term.exponent ? Math::factor(term.digits) : term.digits;
}

Math sum(const Math& a, std::string_view sign, const Math& b) {
    return a + std::string(" ").append(sign).append(" ") + b;
}

} // namespace

Math squared(Math base) {
    return Math::power(std::move(base), "2");
}

Math Quadratic::typed(std::string_view sign) const {
    return Math::fraction(sum(negatedB, sign, Math::root(discriminant)), twoA);
}

Math Quadratic::valued(std::string_view sign) const {
    return Math::fraction(sum(negatedBValue, sign, Math::root(discriminant)), twoAValue);
}

Math Quadratic::worked(std::string_view sign) const {
    return Math::fraction(sum(negatedBValue, sign, root), twoAValue);
}

Quadratic fill(const Writer& writer, const std::array<Typed, 3>& typed,
               const IntegerEquation& equation, const notation::RootParts& parts) {
    const Typed &a = typed[0], &b = typed[1];
    Quadratic filled;
    filled.negatedB = b.negated();
    const mpq_class discriminant = equation.discriminantValue();
    filled.discriminant = writer.rational(discriminant);
    filled.twoA = Math("2\u00B7") + a.factor();
    filled.negatedBValue = writer.rational(-b.value);
    filled.twoAValue = writer.rational(2 * a.value);
    // √|Δ| = root·√r·10^(k/2)/L, k even, for the integer equation's √|D'| = root·√r.
    mpq_class magnitude(parts.root, equation.denominator);
    magnitude.canonicalize();
    magnitude = scaled(magnitude, equation.discriminantExponent / 2);
    if (parts.sign < 0)
        filled.root = writer.imaginary(magnitude, parts.radicand);
    else if (parts.radicand == 1)
        filled.root = writer.rational(magnitude);
    else if (discriminant.get_den() == 1) // a whole Δ: its square factors come out
        filled.root = writer.rootTerm(magnitude, parts.radicand);
    else
        filled.root = Math::root(filled.discriminant);
    return filled;
}

Math discriminantWorking(const Writer& writer, const std::array<Typed, 3>& typed,
                         const Math& discriminant) {
    const Typed &a = typed[0], &b = typed[1], &c = typed[2];
    const mpq_class square = b.value * b.value;
    const mpq_class product = 4 * a.value * c.value;
    Math line = Math("\u0394 = ") + squared("b") + (" " + kMinus + " 4ac = ") + squared(b.base()) +
                (" " + kMinus + " 4\u00B7") + a.factor() + "\u00B7" + c.factor() + " = ";
    if (square != 0 && product != 0)
        line +=
            Writer::joined(writer.rational(square), product >= 0, writer.rational(abs(product))) +
            " = ";
    return line + discriminant;
}

Math substituted(const std::array<Typed, 3>& typed, const Math& x) {
    // Squared, x is bracketed unless it is a plain number; times 1 after a sign, only where it
    // has one itself: (5/2)² − 5/2, (−1)² − (−1); after a product, a fraction only on a line.
    const Math base = notation::bracketed(x);
    const std::string text = x.plain();
    const Math alone = text.starts_with(kMinus) ? Math::brackets(x) : x;
    const Math factor =
        text.starts_with(kMinus) || needsBrackets(text)
            ? (text.starts_with(kMinus) || text.find('/') == std::string::npos ? Math::brackets(x)
                                                                               : Math::factor(x))
            : x;
    return joinedTerms(typed, [&](std::size_t i) {
        const Typed& term = typed[i];
        const Math coefficient = coefficientOf(term);
        const Math times = coefficient.empty() ? Math() : coefficient + "\u00B7";
        switch (i) {
        case 0:
            return std::pair(term.negative, times + squared(base));
        case 1:
            return std::pair(term.negative, times + (coefficient.empty() ? alone : factor));
        default:
            return std::pair(term.negative, term.digits);
        }
    });
}

Math terms(const Writer& writer, const std::array<Typed, 3>& typed, const mpq_class& x) {
    return joinedTerms(typed, [&](std::size_t i) {
        const mpq_class value = i == 0   ? typed[0].value * x * x
                                : i == 1 ? typed[1].value * x
                                         : typed[2].value;
        // A term that comes to 0 keeps its coefficient's sign: "2·0² − 8·0 = 0 − 0".
        return std::pair(value < 0 || (value == 0 && typed[i].negative),
                         writer.rational(abs(value)));
    });
}

Math monomial(const Typed& coefficient, const Math& power) {
    return Math(notation::minusSign(coefficient.negative)) + coefficientOf(coefficient) + power;
}

Math polynomial(const std::array<Typed, 3>& typed) {
    return joinedTerms(typed, [&](std::size_t i) {
        const Typed& term = typed[i];
        if (i == 2)
            return std::pair(term.negative, term.digits);
        return std::pair(term.negative, coefficientOf(term) + (i == 0 ? squared("x") : Math("x")));
    });
}

} // namespace solver::formula
