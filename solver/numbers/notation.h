// SPDX-License-Identifier: MIT
// How exact values are written, as a person would write them: integers, fractions in lowest
// terms or short decimals, surds with their square factors taken out, imaginary parts. Shared
// by the exact forms and the working; inside solver/ only.
#pragma once

#include "solver/numbers/coefficient.h"
#include "solver/numbers/integer_equation.h"
#include "solver/page/math_tree.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace solver::notation {

inline constexpr std::string_view kRoot = "\xE2\x88\x9A";  // U+221A
inline constexpr std::string_view kPlusMinus = "\xC2\xB1"; // U+00B1

// Thrown where a number is too long for anything written with it to fit in kLongestExactForm.
struct TooLong {};

// The typographic minus, or nothing.
std::string minusSign(bool minus);

// An integer, with "−" for a negative one: its digits grouped in threes from five up, or past
// 15 digits a shorter one times a power of ten where that is shorter (25·10¹⁹, 10¹⁶); throws
// TooLong for more than a form holds.
Math integer(const mpz_class& value);

// A number text as formatDecimal() writes it or readNumber() reads it (without a bar), set as a
// book sets it: "−12 345,5", "9·10⁻⁶", "10²⁰" (see runtime::typeset()).
Math number(std::string_view text);

class Writer {
public:
    // fractions: rationals are written as integers or fractions (see writesFractions());
    // otherwise a rational that is a decimal of at most 15 significant digits is written as one,
    // with decimalSeparator.
    Writer(bool fractions, std::string_view decimalSeparator);

    // A rational number with its sign (the typographic minus): "3", "−13/12", "0,5".
    Math rational(const mpq_class& value) const;
    // c√r for c > 0 and r > 1, its coefficient whole or a fraction, never a decimal: "√5",
    // "3√5", "√3/2", "2√3/5".
    Math rootTerm(const mpq_class& coefficient, const mpz_class& radicand) const;
    // a + c√r for rationals a and c != 0, and r > 1, over whole numbers as a book writes it,
    // however the coefficients were typed: "(3 + √5)/2", "−1 + √3", "(6 − √21)/5"; with both,
    // a ± |c|√r: "(3 ± √5)/2".
    Math surd(const mpq_class& a, const mpq_class& c, const mpz_class& radicand,
              bool both = false) const;
    // c√r i for c > 0 and r >= 1 (r = 1: c i), on a line in brackets where it has a fraction
    // bar: "i", "2 i", "(1/2) i", "0,5 i", "2√6 i", "(√3/2) i".
    Math imaginary(const mpq_class& coefficient, const mpz_class& radicand) const;

    // Whether value is written as a fraction, p/q: neither a whole number nor a decimal.
    bool writesAsFraction(const mpq_class& value) const {
        return value.get_den() != 1 && !decimal(abs(value));
    }
    // Whether rationals may be written as decimals: some coefficient was typed as one.
    bool writesDecimals() const { return m_decimals; }
    const std::string& separator() const { return m_separator; }

    // "a + b" or "a − b".
    static Math joined(Math a, bool minus, Math b);

private:
    std::optional<Math> decimal(const mpq_class& value) const;
    Math magnitude(const mpq_class& value) const;

    bool m_decimals;
    std::string m_separator;
};

// How a written form stands: a sum on its own level ("1 + √2", "−1 + 2 i"; not "(3 + √5)/2"), and
// whether it starts with a minus ("−1 + √2", "−√2/2").
struct Shape {
    bool sum = false;
    bool minus = false;
};
// Of a + c√r as Writer::surd() writes it (one side of the ±).
Shape surdShape(const mpq_class& a, const mpq_class& c);

// How the two complex roots are joined: the boxes' "-1+2 i", the forms' "−1 + 2 i".
struct Signs {
    std::string_view plus;
    std::string_view minus;
};
inline constexpr Signs kBoxSigns{"+", "-"};
inline constexpr Signs kFormSigns{" + ", " \xE2\x88\x92 "};

// The complex roots re + im i and re − im i, in the boxes' order: the first takes the imaginary
// part's own sign, which is the sign of a. im is the imaginary part's magnitude with its "i";
// an empty re is left out, the sign standing alone ("−(1/2) i").
std::array<std::string, 2> conjugates(std::string_view re, std::string_view im, bool imNegative,
                                      Signs signs);
std::array<Math, 2> conjugates(const Math& re, const Math& im, bool imNegative);

// Takes the square factors of the primes below 10^6 out of radicand > 0, multiplying factor by
// their roots, then a cofactor that is a square; false when what remains is too long to write.
bool takeOutSquares(mpz_class& radicand, mpz_class& factor);

// Whether the values worked out from coefficients are written as fractions: every one of them
// was typed as an integer, or one of them as a fraction. Otherwise they were typed as decimals,
// and are written as decimals where they can be.
bool writesFractions(const std::array<Coefficient, 3>& coefficients);

// A coefficient's exact value.
mpq_class valueOf(const Coefficient& coefficient);

// A coefficient as the working writes it: its digits as typed, with the window's decimal
// separator, without blanks or a plus sign, its minus typographic and kept apart; and its exact
// value.
struct Typed {
    Typed(const Coefficient& coefficient, std::string_view separator);

    Math shown() const;
    // In a product: a negative number in brackets, a fraction too where on one line. Raised to
    // a power: negative numbers, fractions and exponents typed in brackets.
    Math factor() const;
    Math base() const;
    // −(the coefficient), as it is put into −b.
    Math negated() const;

    bool zero;
    bool fraction; // typed as p/q
    bool exponent; // typed with an exponent, written as a power of ten
    bool negative = false;
    Math digits; // set as a book sets it: 1/2, 12 345,5, 3·10⁻⁶
    mpq_class value;
};

// A value raised to a power, or put after a sign: in brackets unless it is a plain number (no
// sign, bar, blank, product or power).
Math bracketed(Math value);

// Whether a form is a number as the boxes could write it, with neither a fraction's bar nor a
// root: "3", "−0,5", "−1 + 2 i", "9·10⁻⁶".
bool isPlain(const Math& form);

// x = (−b ± √D)/2a = re ± c√r, with √|D| = c√r: the parts every root is written from.
struct RootParts {
    mpq_class re;
    mpq_class coefficient; // c, of the sign of a
    mpz_class radicand;    // r, 1 where √|D| is rational
    mpz_class root;        // √|D'| = root·√r for the integer equation's D'
    int sign = 0;          // of D
};

// The parts of the roots of equation (a != 0); nothing where the radicand is too long to
// write.
std::optional<RootParts> rootParts(const IntegerEquation& equation);

// UTF-8 text's length in characters.
std::size_t characters(std::string_view text);

// What write() gives (a text or a form), or nothing where it throws TooLong or its line is
// longer than longest characters.
template <typename Write>
auto fitting(Write write, std::size_t longest = kLongestExactForm)
    -> std::optional<decltype(write())> {
    decltype(write()) written;
    try {
        written = write();
    } catch (const TooLong&) {
        return std::nullopt;
    }
    std::size_t length = 0;
    if constexpr (std::is_same_v<decltype(written), Math>)
        length = characters(written.plain());
    else
        length = characters(written);
    if (length > longest)
        return std::nullopt;
    return written;
}

} // namespace solver::notation
