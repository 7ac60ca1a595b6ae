// SPDX-License-Identifier: MIT
#include "runtime/texts.h"

namespace runtime::texts {
namespace {

// Each coefficient gets a sentence that names it; every other Subject falls through to the generic
// sentence after the switch. Every enumerator is listed instead of a default, so a new Subject has
// to be placed in one of the groups deliberately.
std::string_view notANumber(Subject subject) {
    switch (subject) {
    case Subject::CoefficientA:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente a no es un número válido: «%1».");
    case Subject::CoefficientB:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente b no es un número válido: «%1».");
    case Subject::CoefficientC:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente c no es un número válido: «%1».");
    case Subject::Text:
    case Subject::Discriminant:
    case Subject::FirstRoot:
    case Subject::SecondRoot:
    case Subject::RealPart:
    case Subject::ImaginaryPart:
    case Subject::FirstDegree:
    case Subject::NoSolution:
    case Subject::AnyNumber:
        break; // only a text converts
    }
    // Reached for Text, for the computed values and the a = 0 cases, and for any value outside the
    // listed enumerators; %1 quotes the text that failed to convert.
    return QT_TRANSLATE_NOOP("Brimel", "«%1» no es un número válido.");
}

// Typed values (the text and the three coefficients) quote what was typed as %1. Computed values
// (the discriminant, the roots and the parts of complex roots) have no %1, so filling them leaves
// the sentence as it is.
std::string_view tooLarge(Subject subject) {
    switch (subject) {
    case Subject::Text:
        return QT_TRANSLATE_NOOP("Brimel", "El texto es demasiado grande: «%1».");
    case Subject::CoefficientA:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente a es demasiado grande: «%1».");
    case Subject::CoefficientB:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente b es demasiado grande: «%1».");
    case Subject::CoefficientC:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente c es demasiado grande: «%1».");
    case Subject::Discriminant:
        return QT_TRANSLATE_NOOP("Brimel", "El valor del discriminante es demasiado grande: "
                                           "supera el mayor número que se puede representar.");
    case Subject::FirstRoot:
        return QT_TRANSLATE_NOOP("Brimel", "El valor de la primera raíz es demasiado grande: "
                                           "supera el mayor número que se puede representar.");
    case Subject::SecondRoot:
        return QT_TRANSLATE_NOOP("Brimel", "El valor de la segunda raíz es demasiado grande: "
                                           "supera el mayor número que se puede representar.");
    case Subject::RealPart:
        return QT_TRANSLATE_NOOP("Brimel",
                                 "El valor de la parte real de las raíces es demasiado grande: "
                                 "supera el mayor número que se puede representar.");
    case Subject::ImaginaryPart:
        return QT_TRANSLATE_NOOP("Brimel",
                                 "El valor de la parte imaginaria de las raíces es demasiado "
                                 "grande: supera el mayor número que se puede representar.");
    case Subject::FirstDegree:
    case Subject::NoSolution:
    case Subject::AnyNumber:
        break; // a = 0 is not a value too large
    }
    // Used for the a = 0 subjects and any unlisted value. It has no %1, so a caller's argument is
    // simply not used.
    return QT_TRANSLATE_NOOP("Brimel", "El valor es demasiado grande: supera el mayor número que "
                                       "se puede representar.");
}

// a = 0, which makes the first root 0/0 or x/0: what the equation is then, and its solution.
std::string_view notQuadratic(Subject subject) {
    // FirstDegree takes two arguments, %1 the equation and %2 its solution, so it needs the list
    // or span form of filled. NoSolution and AnyNumber take only %1.
    switch (subject) {
    case Subject::FirstDegree:
        return QT_TRANSLATE_NOOP("Brimel", "a = 0: no es una ecuación de segundo grado, sino de "
                                           "primer grado: %1, cuya solución es x = %2.");
    case Subject::NoSolution:
        return QT_TRANSLATE_NOOP("Brimel", "a = 0: no es una ecuación de segundo grado: %1 no "
                                           "tiene solución.");
    case Subject::AnyNumber:
        return QT_TRANSLATE_NOOP("Brimel", "a = 0: no es una ecuación de segundo grado: %1 se "
                                           "cumple para cualquier número x.");
    case Subject::Text:
    case Subject::CoefficientA:
    case Subject::CoefficientB:
    case Subject::CoefficientC:
    case Subject::Discriminant:
    case Subject::FirstRoot:
    case Subject::SecondRoot:
    case Subject::RealPart:
    case Subject::ImaginaryPart:
        break; // the roots themselves, before the equation is looked at
    }
    // The plain refusal of a = 0, with nothing to fill, for subjects that describe values rather
    // than the kind of equation.
    return QT_TRANSLATE_NOOP(
        "Brimel", "El coeficiente a no puede ser 0: la ecuación no es de segundo grado.");
}

// A text longer than any number typed, %1 the longest a text may be: not quoted, it would fill
// the message.
std::string_view tooLong(Subject subject) {
    // Here %1 is the length limit as a number, not the typed text, so the caller passes the limit.
    switch (subject) {
    case Subject::CoefficientA:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente a tiene más de %1 caracteres: no "
                                           "es un número que se pueda escribir.");
    case Subject::CoefficientB:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente b tiene más de %1 caracteres: no "
                                           "es un número que se pueda escribir.");
    case Subject::CoefficientC:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente c tiene más de %1 caracteres: no "
                                           "es un número que se pueda escribir.");
    case Subject::Text:
    case Subject::Discriminant:
    case Subject::FirstRoot:
    case Subject::SecondRoot:
    case Subject::RealPart:
    case Subject::ImaginaryPart:
    case Subject::FirstDegree:
    case Subject::NoSolution:
    case Subject::AnyNumber:
        break; // only a text is too long
    }
    return QT_TRANSLATE_NOOP("Brimel",
                             "El texto tiene más de %1 caracteres: no es un número que se "
                             "pueda escribir.");
}

// Each coefficient's sentence quotes its typed fraction as %1; any other subject uses the generic
// sentence after the switch.
std::string_view overZero(Subject subject) {
    switch (subject) {
    case Subject::CoefficientA:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente a divide por cero: «%1».");
    case Subject::CoefficientB:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente b divide por cero: «%1».");
    case Subject::CoefficientC:
        return QT_TRANSLATE_NOOP("Brimel", "El coeficiente c divide por cero: «%1».");
    case Subject::Text:
    case Subject::Discriminant:
    case Subject::FirstRoot:
    case Subject::SecondRoot:
    case Subject::RealPart:
    case Subject::ImaginaryPart:
    case Subject::FirstDegree:
    case Subject::NoSolution:
    case Subject::AnyNumber:
        break; // only a text is a fraction
    }
    return QT_TRANSLATE_NOOP("Brimel", "«%1» divide por cero.");
}

} // namespace

// The kind picks the family of sentences and the subject picks the sentence within it.
// InvalidOperation and DivisionByZero share the a = 0 sentences. A kind outside the listed
// enumerators gets an empty view, and filling that gives an empty string.
std::string_view errorSentence(ErrorKind kind, Subject subject) {
    switch (kind) {
    case ErrorKind::Conversion:
        return notANumber(subject);
    case ErrorKind::Overflow:
        return tooLarge(subject);
    case ErrorKind::ZeroDenominator:
        return overZero(subject);
    case ErrorKind::TooLong:
        return tooLong(subject);
    case ErrorKind::InvalidOperation:
    case ErrorKind::DivisionByZero:
        return notQuadratic(subject);
    }
    return {};
}

// Only %1 is replaced; %2 and higher have no argument and are copied as written.
std::string filled(std::string_view text, std::string_view argument) {
    return filled(text, {argument});
}

// The initializer list's backing array lives until the end of the full expression, so the span
// stays valid for the whole call.
std::string filled(std::string_view text, std::initializer_list<std::string_view> arguments) {
    return filled(text, std::span(arguments.begin(), arguments.size()));
}

// Copies the text up to each '%', then reads the next character as a one-digit argument index: '1'
// is 0, '2' is 1. For example, "Ecuación: %1 (%2)" with {"x² = 4", "a = 1"} becomes "Ecuación: x²
// = 4 (a = 1)". Only one digit is read, so "%12" is %1 followed by "2".
std::string filled(std::string_view text, std::span<const std::string_view> arguments) {
    std::string result;
    for (std::size_t marker; (marker = text.find('%')) != std::string_view::npos;) {
        result.append(text.substr(0, marker));
        // When the next character is below '1' (such as '0' or '%'), the int difference is
        // negative and converts to a huge size_t, so it fails the bound check. Such a '%' and its
        // following character are copied unchanged; "%%" stays "%%". A '%' at the very end is
        // given arguments.size(), which also fails the bound check.
        const std::size_t number =
            marker + 1 < text.size() ? text[marker + 1] - '1' : arguments.size();
        if (number < arguments.size())
            result.append(arguments[number]);
        else
            result.append(text.substr(marker, 2));
        // The min keeps remove_prefix in range when '%' is the last character; in that case
        // substr(marker, 2) has already copied just the "%".
        text.remove_prefix(std::min(marker + 2, text.size()));
    }
    // Appends the text after the last marker, or the whole text when it has no '%'.
    return result.append(text);
}

} // namespace runtime::texts
