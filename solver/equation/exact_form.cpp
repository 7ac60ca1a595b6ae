// SPDX-License-Identifier: MIT
// The exact values of the results, and the working beside each.
#include "solver/equation/exact_form.h"

#include "solver/equation/formula.h"
#include "solver/equation/quadratic.h"
#include "solver/numbers/integer_equation.h"
#include "solver/numbers/notation.h"

#include "runtime/texts.h"

namespace solver {
namespace {

using notation::fitting;
using notation::RootParts;
using notation::Typed;
using notation::Writer;

const std::string kMinus(runtime::kTypographicMinus);

// x₁ = … = step = …: each step after the formula, where it differs from the one before.
class Working {
public:
    explicit Working(Math formula) : m_line(std::move(formula)) {}
    Working& then(Math step) {
        std::string text = step.plain();
        if (text != m_last)
            m_line += Math(" = ") + std::move(step);
        m_last = std::move(text);
        return *this;
    }
    Math line() const { return m_line; }

private:
    Math m_line;
    std::string m_last;
};

// The working of the first or the second root, as the class works each kind of equation out:
// a double root as −b/(2a); b = 0 by taking x² alone, x = ±√(−c/a); c = 0 by taking out x, the
// root that is not 0 as −b/a (the other has none); the rest by the formula,
// x₁ = (−b + √Δ)/(2a) = (3 + √5)/(2·1) = (3 + √5)/2.
Math rootWorking(bool first, const Writer& writer, const std::array<Typed, 3>& typed,
                 const IntegerEquation& integers, const RootParts& parts, const Math& form) {
    const Typed &a = typed[0], &b = typed[1], &c = typed[2];
    const Math name = first ? "x\u2081 = " : "x\u2082 = ";
    const Math twoA = Math("2a");
    if (parts.sign == 0)
        return Working(name + Math::fraction(Math(kMinus + "b"), twoA))
            .then(Math::fraction(b.negated(), Math("2\u00B7") + a.factor()))
            .then(form)
            .line();
    if (b.zero) {
        // The first root has the sign of a: √(−4ac)/(2a).
        const Math sign = notation::minusSign(first != (a.value > 0));
        const auto root = [&](Math radicand) { return sign + Math::root(std::move(radicand)); };
        Working working(name + root(Math::fraction(Math(kMinus + "c"), Math("a"))));
        if (a.value != 1)
            working.then(root(Math::fraction(c.negated(), a.shown())));
        return working.then(root(writer.rational(-c.value / a.value))).then(form).line();
    }
    if (c.zero) {
        const bool zeroRoot = (parts.re + (first ? parts.coefficient : -parts.coefficient)) == 0;
        if (zeroRoot)
            return {};
        Working working(name + Math::fraction(Math(kMinus + "b"), Math("a")));
        if (a.value != 1)
            working.then(Math::fraction(b.negated(), a.shown()));
        return working.then(form).line();
    }
    const formula::Quadratic filled = formula::fill(writer, typed, integers, parts);
    const std::string sign = first ? "+" : kMinus;
    return Working(name +
                   Math::fraction(Math(kMinus + "b " + sign + " ") + Math::root("\u0394"), twoA))
        .then(filled.typed(sign))
        .then(filled.worked(sign))
        .then(form)
        .line();
}

} // namespace

std::string tooLongNote() {
    return runtime::texts::filled(runtime::texts::kExactFormTooLong,
                                  std::to_string(kLongestExactForm));
}

ExactForms exactForms(const Quadratic& equation, const std::array<Coefficient, 3>& coefficients,
                      std::string_view decimalSeparator) {
    const IntegerEquation& integers = equation.integerEquation();
    const Writer writer(notation::writesFractions(coefficients), decimalSeparator);
    // A root with a radical is written over whole numbers, its rational part too.
    const Writer overWholeNumbers(true, decimalSeparator);
    ExactForms forms;
    forms.discriminant = fitting([&] { return writer.rational(integers.discriminantValue()); });

    const RootParts* parts = equation.rootParts();
    if (!parts)
        return forms;
    const RootParts& roots = *parts;
    const Writer& rootWriter = roots.radicand == 1 ? writer : overWholeNumbers;
    for (const bool first : {true, false}) {
        std::optional<Math>& form = first ? forms.first : forms.second;
        if (roots.sign >= 0) {
            const mpq_class term = first ? roots.coefficient : mpq_class(-roots.coefficient);
            form = fitting([&] {
                return roots.radicand == 1 ? writer.rational(roots.re + term)
                                           : writer.surd(roots.re, term, roots.radicand);
            });
            continue;
        }
        // Complex: re ± im i, im = c√r of the sign of a.
        form = fitting([&] {
            return notation::conjugates(
                roots.re == 0 ? Math() : rootWriter.rational(roots.re),
                rootWriter.imaginary(abs(roots.coefficient), roots.radicand),
                roots.coefficient < 0)[first ? 0 : 1];
        });
    }

    return forms;
}

Math workingOf(ResultBox box, const Quadratic& equation,
               const std::array<Coefficient, 3>& coefficients, std::string_view decimalSeparator,
               const ExactForms& forms) {
    // From the coefficients as typed: none where they alone would fill a line.
    for (const Coefficient& coefficient : coefficients)
        if (notation::characters(coefficient.text) > kLongestExactForm)
            return {};
    const RootParts* parts = equation.rootParts();
    if (!forms.discriminant || !parts)
        return {};
    const Writer writer(notation::writesFractions(coefficients), decimalSeparator);
    const std::array<Typed, 3> typed = {Typed(coefficients[0], decimalSeparator),
                                        Typed(coefficients[1], decimalSeparator),
                                        Typed(coefficients[2], decimalSeparator)};
    if (box == ResultBox::Text7)
        return fitting(
                   [&] { return formula::discriminantWorking(writer, typed, *forms.discriminant); })
            .value_or(Math());
    const bool first = box == ResultBox::Text5;
    const std::optional<Math>& form = first ? forms.first : forms.second;
    if (!form)
        return {};
    return fitting([&] {
               return rootWorking(first, writer, typed, equation.integerEquation(), *parts, *form);
           })
        .value_or(Math());
}

} // namespace solver
