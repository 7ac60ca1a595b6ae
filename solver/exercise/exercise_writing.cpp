// SPDX-License-Identifier: MIT
// How an exercise's numbers, terms and equations are written.
#include "solver/exercise/exercise_writing.h"

#include "runtime/number_text.h"
#include "solver/equation/exact_form.h"

#include <algorithm>
#include <cstdlib>

namespace solver {

using reading::Node;

// mpz_remove divides n by prime as often as it goes and returns the count: n = 40 with prime 2
// leaves 5 and returns 3. boxText also passes 10, which strips trailing zeros.
std::size_t removed(mpz_class& n, unsigned long prime) {
    const mpz_class factor = prime;
    return mpz_remove(n.get_mpz_t(), n.get_mpz_t(), factor.get_mpz_t());
}

// Looks the value up in m_written, a linear list, before asking the writer. A failed write is
// cached as nothing, so a long value is tried only once.
Math Writing::rational(const mpq_class& value) const {
    for (const auto& [known, written] : m_written)
        if (known == value) {
            // A cached failure must raise m_tooLong again, because equation clears the flag before
            // each write. Without this, a repeated long coefficient would hide inside the equation
            // as the note.
            m_tooLong = m_tooLong || !written;
            return written.value_or(Math::words(tooLongNote()));
        }
    std::optional<Math> written;
    try {
        written = m_writer.rational(value);
    } catch (const notation::TooLong&) {
        m_tooLong = true;
    }
    m_written.emplace_back(value, written);
    return written.value_or(Math::words(tooLongNote()));
}

// Tells the too-long note apart by its Words kind; a number written by the writer is returned as
// it is.
std::optional<Math> Writing::exactly(const mpq_class& value) const {
    const Math written = rational(value);
    if (written.kind() == Math::Kind::Words)
        return std::nullopt; // the note that it is too long
    return written;
}

// Unlike rational, this is not cached: each call asks the writer again and sets m_tooLong on
// failure.
Math Writing::surd(const mpq_class& rational, const mpq_class& coefficient,
                   const mpz_class& radicand) const {
    try {
        return m_writer.surd(rational, coefficient, radicand);
    } catch (const notation::TooLong&) {
        m_tooLong = true;
        return Math::words(tooLongNote());
    }
}

// The sign is dropped here because sum writes it. A coefficient of 1 is left out (x², not 1x²),
// and degree 0 gives the bare number.
Math Writing::magnitude(const Term& term) const {
    const mpq_class size = abs(term.coefficient);
    if (term.degree == 0)
        return rational(size);
    const Math power = term.degree == 1 ? Math(m_unknown)
                                        : Math::power(Math(m_unknown), std::to_string(term.degree));
    if (size == 1)
        return power;
    // A fraction before the unknown stands as a factor: (1/2)x on a line, ½x set.
    const Math coefficient = rational(size);
    // A fraction is wrapped as a factor, but the too-long note is not.
    const bool fraction =
        m_writer.writesAsFraction(size) && coefficient.kind() != Math::Kind::Words;
    return (fraction ? Math::factor(coefficient) : coefficient) + power;
}

// The first term carries its sign through minusSign; later ones get a spaced minus or plus. For
// example, terms {3,2}, {−1,1}, {5,0} give 3x² − x + 5.
Math Writing::sum(const std::vector<Term>& terms) const {
    if (terms.empty())
        return Math("0");
    Math math;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const bool minus = terms[i].coefficient < 0;
        if (i == 0)
            math += Math(notation::minusSign(minus));
        else
            math += Math(minus ? " \u2212 " : " + ");
        math += magnitude(terms[i]);
    }
    return math;
}

// m_tooLong must be cleared before either sum runs. Any rational or surd inside that fails then
// turns the whole relation into the note, not a line with a note in it.
Math Writing::equation(const std::vector<Term>& left, const std::vector<Term>& right,
                       Relation relation) const {
    m_tooLong = false;
    Math math =
        sum(left) + Math(std::string(" ").append(symbol(relation)).append(" ")) + sum(right);
    return m_tooLong ? Math::words(tooLongNote()) : math;
}

Math Writing::shown(const Node& node) const {
    switch (node.kind) {
    case Node::Kind::Number: {
        // Only the first point or comma is swapped for the window's separator: "2.5" with
        // separator "," shows as 2,5.
        std::string text = node.text;
        if (const std::size_t point = text.find_first_of(".,"); point != std::string::npos)
            text.replace(point, 1, m_separator);
        return notation::number(text);
    }
    case Node::Kind::Unknown:
        return Math(m_unknown);
    case Node::Kind::Group:
        return Math::brackets(shown(node.parts[0]));
    case Node::Kind::Negative:
        return Math(notation::minusSign(true)) + shown(node.parts[0]);
    case Node::Kind::Sum: {
        Math math;
        for (std::size_t i = 0; i < node.parts.size(); ++i) {
            if (i == 0)
                math += Math(notation::minusSign(node.minus[i]));
            else
                math += Math(node.minus[i] ? " \u2212 " : " + ");
            math += shown(node.parts[i]);
        }
        return math;
    }
    case Node::Kind::Product: {
        Math math;
        for (std::size_t i = 0; i < node.parts.size(); ++i) {
            if (node.explicit_[i])
                math += Math("\u00B7");
            const Node& part = node.parts[i];
            // A quotient among factors is wrapped, so 2/3 before x reads (2/3)x.
            math += part.kind == Node::Kind::Quotient ? Math::factor(shown(part)) : shown(part);
        }
        return math;
    }
    case Node::Kind::Quotient: {
        // The bar groups what stands over and under it: the brackets typed go.
        const auto bare = [this](const Node& part) {
            return shown(part.kind == Node::Kind::Group ? part.parts[0] : part);
        };
        return Math::fraction(bare(node.parts[0]), bare(node.parts[1]));
    }
    case Node::Kind::Power:
        return Math::power(shown(node.parts[0]), node.text);
    }
    return {};
}

bool Writing::writesAsQuotient(const mpq_class& value, const mpq_class& numerator,
                               const mpq_class& denominator) const {
    // mpq_class keeps value in lowest terms with a positive denominator. So −c = 2 and b = 4 give
    // value 1/2, numerator 2 ≠ 1, and the answer is false.
    return m_writer.writesAsFraction(value) && numerator == value.get_num() &&
           denominator == value.get_den();
}

std::string Writing::boxText(const mpq_class& value) const {
    // A decimal is written only when the denominator has no prime but 2 and 5; 1/3 falls through
    // to "1/3". Zero always falls through to "0".
    if (m_writer.writesDecimals() && value != 0) {
        mpz_class denominator = value.get_den();
        const std::size_t twos = removed(denominator, 2), fives = removed(denominator, 5);
        if (denominator == 1) {
            // value = digits·10^-places, digits whole: "0,5"; or with an exponent where
            // the zeros would make it long, as the box reads it too: "3e-300", "1e300".
            const std::size_t places = std::max(twos, fives);
            mpz_class scale;
            mpz_ui_pow_ui(scale.get_mpz_t(), 10, places);
            mpz_class digits = abs(mpq_class(value * scale).get_num());
            const std::string sign = value < 0 ? "-" : "";
            // For 3/4: twos 2, places 2, digits 75, shift −2, so withPoint puts two places into
            // "75". For 300: digits 3 and shift 2 give "300".
            const long shift = static_cast<long>(removed(digits, 10)) - static_cast<long>(places);
            const std::string significant = digits.get_str();
            // Past 30 characters of digits and padding zeros, the exponent form is used instead.
            if (significant.size() + static_cast<std::size_t>(std::labs(shift)) <= 30) {
                if (shift >= 0)
                    return sign + significant + std::string(static_cast<std::size_t>(shift), '0');
                return sign + runtime::withPoint(significant, static_cast<std::size_t>(-shift),
                                                 m_separator);
            }
            return sign + significant + "e" + std::to_string(shift);
        }
    }
    return value.get_str(); // "3", "-3/4", as the boxes read them
}
} // namespace solver
