// SPDX-License-Identifier: MIT
#include "solver/formula.h"

#include "solver/integer_equation.h"

namespace solver::formula {
namespace {

using notation::inBrackets;
using notation::Typed;
using notation::Writer;

// The typographic minus held as a std::string, so that the Δ working line can be built with + from
// it and string literals.
const std::string kMinus(runtime::kTypographicMinus);

// The three terms of a x² + b x + c, each text joined to the ones before by its sign; a term
// that is 0 is left out.
template <typename Term> std::string joinedTerms(const std::array<Typed, 3>& typed, Term term) {
    // Each kept term's magnitude comes from term(i) without its sign. The first kept one gets a
    // leading minus only when negative, and each later one is joined after its sign as an
    // operator, so 2, −3, 0 give "2x² − 3x". When all three terms are zero the result is empty.
    std::string text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i].zero)
            continue;
        const auto [negative, magnitude] = term(i);
        text = text.empty() ? notation::minusSign(negative) + magnitude
                            : Writer::joined(text, negative, magnitude);
    }
    return text;
}

// A coefficient before x or a product: nothing for 1, "(1/2)" for a bar or a power of ten.
std::string coefficientOf(const Typed& term) {
    // A coefficient of 1 or −1 writes nothing, because its sign is written by the caller: −1
    // before x² gives "−x²".
    if (abs(term.value) == 1)
        return {};
    // Bracketed where its digits would otherwise run into the factor that follows, as a fraction
    // bar or a power of ten would.
    return term.fraction || term.exponent ? inBrackets(term.digits) : term.digits;
}

} // namespace

// The formula with the coefficients as typed (−b, 2·a) and Δ under the root. typed, valued and
// worked are three steps of the same x = (−b ± √Δ)/2a; worked is the one with the root already
// taken.
std::string Quadratic::typed(std::string_view sign) const {
    return inBrackets(negatedB + " " + std::string(sign) + " " + std::string(notation::kRoot) +
                      discriminant) +
           "/" + inBrackets(twoA);
}

std::string Quadratic::valued(std::string_view sign) const {
    return inBrackets(negatedBValue + " " + std::string(sign) + " " + std::string(notation::kRoot) +
                      discriminant) +
           "/" + twoAValue;
}

std::string Quadratic::worked(std::string_view sign) const {
    return inBrackets(negatedBValue + " " + std::string(sign) + " " + root) + "/" + twoAValue;
}

// Fills every string the three steps need. The root used by worked is chosen from the integer
// equation's parts: imaginary where Δ is negative, a plain rational where nothing is left under
// the root, the root with its square factors taken out where Δ is whole, and otherwise √Δ itself.
Quadratic fill(const Writer& writer, const std::array<Typed, 3>& typed,
               const IntegerEquation& equation, const notation::RootParts& parts) {
    const auto& [a, b, c] = typed;
    Quadratic filled;
    filled.negatedB = b.negated();
    const mpq_class discriminant = equation.discriminantValue();
    filled.discriminant = notation::bracketed(writer.rational(discriminant));
    filled.twoA = "2·" + a.factor();
    filled.negatedBValue = writer.rational(-b.value);
    filled.twoAValue = notation::bracketed(writer.rational(2 * a.value));
    // √|Δ| = root·√r·10^(k/2)/L, k even, for the integer equation's √|D'| = root·√r.
    mpq_class magnitude(parts.root, equation.denominator);
    // The mpq_class built from a numerator and a denominator is not reduced, and GMP needs the
    // canonical form before arithmetic. For example, root 6 over denominator 4 becomes 3/2.
    magnitude.canonicalize();
    magnitude = scaled(magnitude, equation.discriminantExponent / 2);
    if (parts.sign < 0)
        filled.root = writer.imaginary(magnitude, parts.radicand);
    else if (parts.radicand == 1)
        filled.root = writer.rational(magnitude);
    else if (discriminant.get_den() == 1) // a whole Δ: its square factors come out
        filled.root = writer.rootTerm(magnitude, parts.radicand);
    else
        filled.root = std::string(notation::kRoot) + filled.discriminant;
    return filled;
}

// The middle step, b² and 4ac as two numbers, is written only where both are nonzero. A 4ac ≥ 0 is
// subtracted and a negative one added: b = −3, a = 1, c = 2 gives "9 − 8 = " before the
// discriminant, and c = −2 gives "9 + 8 = ".
std::string discriminantWorking(const Writer& writer, const std::array<Typed, 3>& typed,
                                const std::string& discriminant) {
    const auto& [a, b, c] = typed;
    const mpq_class square = b.value * b.value;
    const mpq_class product = 4 * a.value * c.value;
    std::string line = "Δ = b² " + kMinus + " 4ac = " + b.base() + "² " + kMinus + " 4·" +
                       a.factor() + "·" + c.factor() + " = ";
    if (square != 0 && product != 0)
        line +=
            Writer::joined(writer.rational(square), product >= 0, writer.rational(abs(product))) +
            " = ";
    return line + discriminant;
}

std::string substituted(const std::array<Typed, 3>& typed, const std::string& x) {
    // Squared, x is bracketed unless it is a plain number; times 1 after a sign, only where it
    // has one itself: "(5/2)² − 5/2", "(−1)² − (−1)".
    const std::string base = notation::bracketed(x);
    const std::string alone =
        x.starts_with(runtime::kTypographicMinus) ? notation::inBrackets(x) : x;
    return joinedTerms(typed, [&](std::size_t i) {
        const Typed& term = typed[i];
        const std::string coefficient = coefficientOf(term);
        const std::string times = coefficient.empty() ? std::string() : coefficient + "·";
        switch (i) {
        case 0:
            return std::pair(term.negative, times + base + "²");
        case 1:
            // With no coefficient, x is bracketed only if it starts with a minus, so "−(−1)" but
            // "− 5/2". After a coefficient it is bracketed as base is, so "3·(−1)".
            return std::pair(term.negative, times + (coefficient.empty() ? alone : base));
        default:
            return std::pair(term.negative, term.digits);
        }
    });
}

// Each term is worked out exactly and handed over as a sign and a magnitude, so a = 1, b = −3, c =
// 2 at x = 2 gives "4 − 6 + 2". Terms typed as zero are skipped by joinedTerms.
std::string terms(const Writer& writer, const std::array<Typed, 3>& typed, const mpq_class& x) {
    return joinedTerms(typed, [&](std::size_t i) {
        const mpq_class value = i == 0   ? typed[0].value * x * x
                                : i == 1 ? typed[1].value * x
                                         : typed[2].value;
        // A term that comes to 0 keeps its coefficient's sign: "2·0² − 8·0 = 0 − 0".
        return std::pair(value < 0 || (value == 0 && typed[i].negative),
                         writer.rational(abs(value)));
    });
}

// The sign, then the coefficient (nothing for ±1, bracketed for a bar), then the power: −1 with
// "x²" gives "−x²".
std::string monomial(const Typed& coefficient, std::string_view power) {
    return notation::minusSign(coefficient.negative) + coefficientOf(coefficient) +
           std::string(power);
}

// The constant is written from its digits even when it is 1, whereas a coefficient of 1 before x²
// or x writes nothing: 1, 0, 1 gives "x² + 1".
std::string polynomial(const std::array<Typed, 3>& typed) {
    static const char* const powers[] = {"x²", "x", ""};
    return joinedTerms(typed, [&](std::size_t i) {
        const Typed& term = typed[i];
        const std::string magnitude = i < 2 ? coefficientOf(term) : term.digits;
        return std::pair(term.negative, magnitude + powers[i]);
    });
}

} // namespace solver::formula
