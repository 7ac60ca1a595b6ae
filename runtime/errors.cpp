// SPDX-License-Identifier: MIT
#include "runtime/errors.h"

#include "runtime/texts.h"

namespace runtime {

// Each kind maps to a fixed English literal; the subject, text and answer play no part in it.
const char* Error::what() const noexcept {
    switch (m_kind) {
    case ErrorKind::Conversion:
        return "text is not a number";
    case ErrorKind::InvalidOperation:
        return "invalid floating-point operation";
    case ErrorKind::DivisionByZero:
        return "floating-point division by zero";
    case ErrorKind::Overflow:
        return "floating-point overflow";
    case ErrorKind::ZeroDenominator:
        return "a fraction over zero";
    case ErrorKind::TooLong:
        return "text too long to be a number";
    }
    // Reached only by a kind value outside the enumerators, since every listed kind returns.
    return "error";
}

// Only the three a = 0 subjects answer false, because their text is the equation the program
// wrote; every other subject breaks out to true.
bool Error::quotesTyping() const noexcept {
    switch (m_subject) {
    case Subject::FirstDegree:
    case Subject::NoSolution:
    case Subject::AnyNumber:
        return false;
    case Subject::Text:
    case Subject::CoefficientA:
    case Subject::CoefficientB:
    case Subject::CoefficientC:
    case Subject::Discriminant:
    case Subject::FirstRoot:
    case Subject::SecondRoot:
    case Subject::RealPart:
    case Subject::ImaginaryPart:
        break;
    }
    return true;
}

// Kind and subject choose the sentence; text() and answer() are its two fills, in that order.
std::string describe(const Error& error) {
    return texts::filled(texts::errorSentence(error.kind(), error.subject()),
                         {error.text(), error.answer()});
}

} // namespace runtime
