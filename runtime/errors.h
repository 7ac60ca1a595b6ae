// SPDX-License-Identifier: MIT
// The failures a command can raise: one kind per situation, with what the user needs to know.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace runtime {

enum class ErrorKind {
    Conversion, // a text that is not a number
    // a = 0, where the equation is not of second degree: the first root's division by 2a is
    // 0/0 when b >= 0 (an invalid operation) and x/0 when b < 0 (a division by zero).
    InvalidOperation,
    DivisionByZero,
    Overflow,        // a value beyond the range of a double
    ZeroDenominator, // a fraction over 0
    TooLong,         // a text longer than any number a person types: a paste gone wrong
};

// What the failing step was working on.
enum class Subject {
    Text, // a bare conversion, not yet tied to a box
    CoefficientA,
    CoefficientB,
    CoefficientC,
    Discriminant,
    FirstRoot,
    SecondRoot,
    RealPart,
    ImaginaryPart,
    // a = 0, at the first root: the equation is of first degree, b x + c = 0; or it has no x
    // left, and c = 0 holds for no number or, c being 0, for every one.
    FirstDegree,
    NoSolution,
    AnyNumber,
};

class Error : public std::exception {
public:
    Error(ErrorKind kind, Subject subject, std::string text = {}, std::string answer = {})
        : m_kind(kind), m_subject(subject), m_text(std::move(text)), m_answer(std::move(answer)) {}

    ErrorKind kind() const noexcept { return m_kind; }
    Subject subject() const noexcept { return m_subject; }
    // The offending text, for conversion errors and overflowing inputs; the longest a text may
    // be, for one too long; the equation written out for a = 0 ("2x − 4 = 0"); empty otherwise.
    const std::string& text() const noexcept { return m_text; }
    // The solution of an equation of first degree ("2"); empty otherwise.
    const std::string& answer() const noexcept { return m_answer; }
    // Whether text() is what the user typed, to be quoted shortened, rather than the program's
    // own writing.
    bool quotesTyping() const noexcept;

    // The same failure, attributed to the step that met it.
    Error at(Subject subject) const {
        Error error = *this;
        error.m_subject = subject;
        return error;
    }

    // A short English summary for logs and debuggers; users see the report's sentence.
    const char* what() const noexcept override;

private:
    ErrorKind m_kind;
    Subject m_subject;
    std::string m_text;
    std::string m_answer;
};

// The Spanish sentence that reports error, with its offending text (if any) quoted as it is. The
// windows quote typed text shortened, with invisible characters made visible
// (runtime::reportText()).
std::string describe(const Error& error);

} // namespace runtime
