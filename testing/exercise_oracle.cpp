// SPDX-License-Identifier: MIT
#include "exercise_oracle.h"

#include <algorithm>
#include <string>
#include <vector>

namespace oracle {

namespace {

// Thrown at the first thing the reading cannot take, a zero divisor included; difference() turns
// it into nullopt, so no partial value leaves the reader.
struct Unreadable {};

// Evaluates as it reads: a sum of products of powers, with "2x", "x(x + 1)", "(2/3)x" read as
// products and a letter standing for x.
class Evaluator {
public:
    // Holds only a view of text, so the text must outlive the evaluator; x is kept in an mpq_class
    // member of its own.
    Evaluator(std::string_view text, const mpq_class& x) : m_text(text), m_x(x) {}

    // Reads a left side, at most one relation and a right side, and returns left − right; at x =
    // 3, "x^2 = 2x + 3" gives 9 − 9 = 0.
    mpq_class whole() {
        mpq_class left = sum();
        // With no relation the right side stays 0, and the result is the left side alone.
        mpq_class right = 0;
        // One relation between the sides, in any of its spellings.
        static constexpr std::string_view kRelations[] = {"<=", ">=", "=<",     "=>",    "=",
                                                          "<",  ">",  "\u2264", "\u2265"};
        // Two-character spellings come before "=", "<" and ">", which begin them; with "<" tried
        // first, "x <= 1" would take "<" and then fail on "= 1".
        for (const std::string_view relation : kRelations)
            if (accept(relation)) {
                right = sum();
                break;
            }
        // Anything left over makes the text unreadable: in "x = 1 = 2" no second relation is
        // looked for, so "= 2" remains and is refused.
        skipBlanks();
        if (m_at != m_text.size())
            throw Unreadable{};
        return left - right;
    }

private:
    // The advances of 2 and 3 bytes are the UTF-8 lengths of these blanks, so the text is read as
    // UTF-8 bytes; line breaks are not blanks.
    void skipBlanks() {
        for (;;) {
            if (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t'))
                ++m_at;
            else if (m_text.substr(m_at).starts_with("\u00A0"))
                m_at += 2;
            else if (m_text.substr(m_at).starts_with("\u202F") ||
                     m_text.substr(m_at).starts_with("\u2009"))
                m_at += 3;
            else
                return;
        }
    }
    // Blanks may precede every token, and the position moves only on a match, so a failed accept
    // leaves the next try at the same place.
    bool accept(std::string_view sign) {
        skipBlanks();
        if (!m_text.substr(m_at).starts_with(sign))
            return false;
        m_at += sign.size();
        return true;
    }
    bool acceptMinus() { return accept("-") || accept("\u2212"); }

    // A leading sign and each + or − between terms apply to a whole product, so "-x^2" at x = 3 is
    // −(3²) = −9, not 9.
    mpq_class sum() {
        mpq_class total = 0;
        bool minus = false;
        if (!accept("+"))
            minus = acceptMinus();
        for (;;) {
            const mpq_class value = product();
            total += minus ? -value : value;
            if (accept("+"))
                minus = false;
            else if (acceptMinus())
                minus = true;
            else
                return total;
        }
    }

    // Only a bracket or an ASCII letter starts an unmarked product; a digit does not, so "2 3"
    // stops after 2 and whole() refuses the leftover "3".
    bool startsFactor() {
        skipBlanks();
        if (m_at >= m_text.size())
            return false;
        const char c = m_text[m_at];
        return c == '(' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    // Explicit and unmarked products and quotients share one level, read left to right: "1/2x" is
    // (1/2)·x, which is 2 at x = 4.
    mpq_class product() {
        mpq_class value = signedFactor();
        for (;;) {
            // Reached when a factor already raised meets "**", as in "x^2**3"; stepping back two
            // bytes leaves it unread, so the reading stops here and whole() refuses the leftover.
            if (accept("**")) { // a power, read below: put it back
                m_at -= 2;
                return value;
            }
            if (accept("*") || accept("\u00B7") || accept("\u00D7") || accept("\u22C5")) {
                value *= signedFactor();
            } else if (accept("/") || accept("\u00F7")) {
                const mpq_class divisor = signedFactor();
                if (divisor == 0)
                    throw Unreadable{};
                value /= divisor;
            } else if (startsFactor()) {
                value *= signedFactor();
            } else {
                return value;
            }
        }
    }

    // Signs may repeat and may follow a product sign, so "2·−x" and "− −x" both read; the sign
    // applies after the power.
    mpq_class signedFactor() {
        if (accept("+"))
            return signedFactor();
        if (acceptMinus())
            return -signedFactor();
        return powered();
    }

    // Takes one exponent digit from 0 to 4 after ^ or **, bracketed or not, or one superscript ⁰
    // to ⁴; −1 means none. Repeated exact multiplication makes any base to 0 equal 1 and (3/2)^3
    // equal 27/8.
    mpq_class powered() {
        const mpq_class base = atom();
        int exponent = -1;
        if (accept("^") || accept("**")) {
            const bool bracket = accept("(");
            skipBlanks();
            // "x^5" is refused here; "x^10" reads x^1 and leaves "0", which whole() refuses.
            if (m_at >= m_text.size() || m_text[m_at] < '0' || m_text[m_at] > '4')
                throw Unreadable{};
            exponent = m_text[m_at++] - '0';
            if (bracket && !accept(")"))
                throw Unreadable{};
        } else {
            static constexpr std::string_view kRaised[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                           "\u2074"};
            // The loop stops at the first match, so "x²²" reads x² and leaves the second ² unread.
            for (int k = 0; k < 5 && exponent < 0; ++k)
                if (accept(kRaised[k]))
                    exponent = k;
        }
        if (exponent < 0)
            return base;
        mpq_class value = 1;
        for (int k = 0; k < exponent; ++k)
            value *= base;
        return value;
    }

    // Any single ASCII letter is x, so "xy" reads as x·x.
    mpq_class atom() {
        skipBlanks();
        if (accept("(")) {
            const mpq_class inner = sum();
            if (!accept(")"))
                throw Unreadable{};
            return inner;
        }
        if (m_at >= m_text.size())
            throw Unreadable{};
        const char c = m_text[m_at];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            ++m_at;
            return m_x;
        }
        return number();
    }

    // Digits, one separator ("." or ","), an exponent: the value exactly.
    mpq_class number() {
        // Digits are gathered with the separator dropped, the exponent counting the decimals:
        // "12,5" gives "125" and −1, so 125/10 = 25/2.
        std::string digits;
        long exponent = 0;
        const auto isDigit = [this](std::size_t at) {
            return at < m_text.size() && m_text[at] >= '0' && m_text[at] <= '9';
        };
        while (isDigit(m_at))
            digits += m_text[m_at++];
        if (m_at < m_text.size() && (m_text[m_at] == '.' || m_text[m_at] == ',')) {
            ++m_at;
            while (isDigit(m_at)) {
                digits += m_text[m_at++];
                --exponent;
            }
        }
        if (digits.empty())
            throw Unreadable{};
        // The e belongs to the number only when a digit follows it: "2e3" is 2000, but in "2e" the
        // e is left for atom(), giving 2·x.
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            std::size_t at = m_at + 1;
            const bool minus = at < m_text.size() && m_text[at] == '-';
            if (at < m_text.size() && (m_text[at] == '-' || m_text[at] == '+'))
                ++at;
            if (isDigit(at)) {
                long shift = 0;
                while (isDigit(at))
                    shift = std::min(shift * 10 + (m_text[at++] - '0'), 1000000L);
                exponent += minus ? -shift : shift;
                m_at = at;
            }
        }
        mpq_class value(mpz_class(digits, 10));
        // Zero returns before the bound, so "0e9999999" is 0, not unreadable.
        if (value == 0)
            return value;
        // Beyond what the program reads, and than this reading should spend memory on.
        if (exponent > 400000 || exponent < -400000)
            throw Unreadable{};
        // 10^|exponent| as an exact integer: "2.5e-3" becomes 25/10^4 = 1/400 with no rounding.
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
        if (exponent < 0)
            value /= power;
        else
            value *= power;
        return value;
    }

    std::string_view m_text;
    // Byte offset of the next unread character of m_text.
    std::size_t m_at = 0;
    mpq_class m_x;
};

} // namespace

// Any Unreadable, from bad text or a zero divisor at x, becomes nullopt; other exceptions pass
// through.
std::optional<mpq_class> difference(std::string_view typed, const mpq_class& x) {
    try {
        return Evaluator(typed, x).whole();
    } catch (const Unreadable&) {
        return std::nullopt;
    }
}

// At each point the typed difference d is set against the general form g at x, or at x² when
// squared; both zero skips the point, one zero alone fails, otherwise g/d must be one k
// throughout. "2x^2 = 8" against {1, 0, −4} gives k = 1/2 everywhere; "8 = 2x^2" gives −1/2,
// refused when positive is asked.
bool sameEquation(std::string_view typed, const std::array<mpq_class, 3>& general, bool positive,
                  bool squared) {
    // Six points take in a difference of degree four; none is a small whole number that a
    // generated denominator might vanish at.
    static const mpq_class kPoints[] = {mpq_class(-37, 7), mpq_class(-5, 3), mpq_class(2, 11),
                                        mpq_class(13, 17), mpq_class(29, 5), mpq_class(101, 13)};
    std::optional<mpq_class> factor;
    for (const mpq_class& x : kPoints) {
        const std::optional<mpq_class> d = difference(typed, x);
        // A point where the text cannot be read, or divides by zero, fails the whole comparison.
        if (!d)
            return false;
        const mpq_class u = squared ? mpq_class(x * x) : x;
        // Horner's form of a·u² + b·u + c.
        const mpq_class g = (general[0] * u + general[1]) * u + general[2];
        if (*d == 0 || g == 0) {
            if (*d != g)
                return false;
            continue;
        }
        const mpq_class k = g / *d;
        // k is never 0 here, as g is not 0.
        if ((factor && *factor != k) || (positive && k < 0))
            return false;
        factor = k;
    }
    // If every point was skipped, factor stays empty and the answer is true.
    return true;
}

} // namespace oracle
