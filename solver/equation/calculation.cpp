// SPDX-License-Identifier: MIT
// The "Calcular" command: the coefficients read, the roots and Δ worked out and shown.
#include "solver/equation/calculation.h"

#include "runtime/errors.h"
#include "runtime/fp_check.h"
#include "runtime/number_text.h"
#include "runtime/texts.h"
#include "solver/equation/exact_form.h"
#include "solver/equation/formula.h"
#include "solver/equation/resolution.h"
#include "solver/numbers/notation.h"

#include <functional>

namespace solver {
namespace {

namespace texts = runtime::texts;

using runtime::Subject;

runtime::Number coefficient(const std::string& text, Subject subject,
                            const std::string& separator) {
    try {
        return runtime::readNumber(text, separator);
    } catch (const runtime::Error& error) {
        throw error.at(subject);
    }
}

// A part of the result as the box shows it, after the floating-point check of its value.
std::string shown(const Rounded& part, Subject subject, const std::string& separator) {
    runtime::checkFinite(part.nearest, subject);
    return part.text(separator);
}

// a = 0 stops the first root (error): said as what the equation is then, of first degree
// "2x − 4 = 0" with its solution, or without x, "0x² + 0x + 5 = 0".
runtime::Error notQuadratic(const runtime::Error& error,
                            const std::array<Coefficient, 3>& coefficients,
                            const std::string& separator) {
    const std::array<notation::Typed, 3> typed = {notation::Typed(coefficients[0], separator),
                                                  notation::Typed(coefficients[1], separator),
                                                  notation::Typed(coefficients[2], separator)};
    const notation::Typed &b = typed[1], &c = typed[2];
    const auto written = [](const std::function<std::string()>& write) {
        return notation::fitting(write).value_or(tooLongNote());
    };
    if (!b.zero) {
        const notation::Writer writer(notation::writesFractions(coefficients), separator);
        return runtime::Error(error.kind(), Subject::FirstDegree,
                              written([&] { return formula::polynomial(typed).plain() + " = 0"; }),
                              written([&] { return writer.rational(-c.value / b.value).plain(); }));
    }
    return runtime::Error(
        error.kind(), c.zero ? Subject::AnyNumber : Subject::NoSolution, written([&] {
            return notation::Writer::joined("0x² + 0x", c.negative, c.digits).plain() + " = 0";
        }));
}

} // namespace

std::optional<Roots> calculate(Boxes& boxes, WindowValues& values) {
    const std::string textA = boxes.text(InputBox::Text1);
    const std::string textB = boxes.text(InputBox::Text2);
    const std::string textC = boxes.text(InputBox::Text3);
    if (textA.empty() || textB.empty() || textC.empty()) {
        boxes.showMessage(std::string(texts::kEmptyBoxMessage));
        boxes.focusFirstInput();
        return std::nullopt;
    }

    const std::string separator = boxes.decimalSeparator();
    const runtime::Number a = coefficient(textA, Subject::CoefficientA, separator);
    values.a = a.nearest;
    const runtime::Number b = coefficient(textB, Subject::CoefficientB, separator);
    values.b = b.nearest;
    const runtime::Number c = coefficient(textC, Subject::CoefficientC, separator);
    values.c = c.nearest;

    const auto solved = std::make_shared<const Quadratic>(a, b, c);
    const Quadratic& equation = *solved;
    const Rounded& discriminant = equation.discriminant();
    values.discriminant = discriminant.nearest;
    const std::string discriminantText = shown(discriminant, Subject::Discriminant, separator);

    // Everything is computed and turned into text before the first box changes, so a failure
    // never leaves the roots of one equation beside those of another. For a = 0 this throws.
    const std::array<Coefficient, 3> coefficients = {Coefficient{textA, a}, {textB, b}, {textC, c}};
    Roots roots;
    try {
        roots = equation.roots();
    } catch (const runtime::Error& error) {
        throw notQuadratic(error, coefficients, separator);
    }
    std::string first;
    std::string second;
    if (roots.complex) {
        // D < 0 makes ac > 0, so the rule "a < 0 and c < 0" is the sign of a alone, which the
        // imaginary part has: its own minus sign stands between the parts.
        const std::string re = shown(roots.re, Subject::RealPart, separator);
        shown(roots.im, Subject::ImaginaryPart, separator);
        const Rounded& im = roots.im;
        const std::array<std::string, 2> both =
            notation::conjugates(re, (im.negative ? im.negated() : im).text(separator) + " i",
                                 im.negative, notation::kBoxSigns);
        first = both[0];
        second = both[1];
    } else {
        first = shown(roots.first, Subject::FirstRoot, separator);
        second = shown(roots.second, Subject::SecondRoot, separator);
    }
    const auto resolution = std::make_shared<const Resolution>(
        solved, coefficients, separator, exactForms(equation, coefficients, separator));
    // On a line, as a tooltip and the clipboard have them; the working only once it is shown.
    const auto exactValue = [&](ResultBox box, const std::optional<Math>& form) {
        boxes.setExactValue(box, form ? std::optional(form->plain()) : std::nullopt,
                            [resolution, box] { return resolution->working(box).plain(); });
    };
    const ExactForms& forms = resolution->forms();
    boxes.setText(ResultBox::Text5, first);
    exactValue(ResultBox::Text5, forms.first);
    boxes.setText(ResultBox::Text6, second);
    exactValue(ResultBox::Text6, forms.second);
    boxes.setKind(std::string(roots.complex ? texts::kComplexCaption : texts::kRealCaption));
    boxes.setText(ResultBox::Text7, discriminantText);
    exactValue(ResultBox::Text7, forms.discriminant);
    boxes.setResolution(resolution);
    boxes.focusFirstInput();
    return roots;
}

} // namespace solver
