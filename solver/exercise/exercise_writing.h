// SPDX-License-Identifier: MIT
// How the exercise's steps write what they hold: numbers and terms as the class writes them, in
// the window's decimal separator, a side or a whole relation, the exercise as read, and a
// coefficient as the main window's boxes take it. Inside solver/ only.
#pragma once

#include "solver/exercise/exercise_reading.h"
#include "solver/exercise/relation.h"
#include "solver/numbers/notation.h"
#include "solver/page/math_tree.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solver {

// A term of a side as written: its coefficient with its sign, and the power of the unknown.
struct Term {
    mpq_class coefficient;
    int degree = 0;

    bool operator==(const Term& other) const {
        return coefficient == other.coefficient && degree == other.degree;
    }
};

// Divides every factor prime out of n; how many there were.
std::size_t removed(mpz_class& n, unsigned long prime);

class Writing {
public:
    Writing(bool decimals, std::string separator, std::string unknown)
        : m_writer(!decimals, separator), m_separator(std::move(separator)),
          m_unknown(std::move(unknown)) {}

    // A number, or the note that it is too long to write. Each is worked out once: a line
    // writes the same coefficients again and again, and one of 10⁻⁹⁹⁹⁹⁹ takes milliseconds.
    Math rational(const mpq_class& value) const;
    // The same, or nothing where it is too long to write.
    std::optional<Math> exactly(const mpq_class& value) const;
    // rational + coefficient·√radicand over whole numbers, "(1 − √5)/2", or the note.
    Math surd(const mpq_class& rational, const mpq_class& coefficient,
              const mpz_class& radicand) const;
    // A term's magnitude: 3x², x, (1/2)x (½x set), 5.
    Math magnitude(const Term& term) const;
    Math sum(const std::vector<Term>& terms) const;
    // left = right, or the note that it is too long to write where a number of it is.
    Math equation(const std::vector<Term>& left, const std::vector<Term>& right,
                  Relation relation = Relation::Equal) const;
    // The exercise as read, from its tree: "x(x − 1) = 2(x + 2)", "(2/3)x", "x²/2".
    Math shown(const reading::Node& node) const;
    // Whether value is written as a fraction, p/q: neither a whole number nor a decimal.
    bool writesAsFraction(const mpq_class& value) const { return m_writer.writesAsFraction(value); }
    // Whether value is written as numerator/denominator is: a fraction in lowest terms, over a
    // positive whole number, where fractions are written as such.
    bool writesAsQuotient(const mpq_class& value, const mpq_class& numerator,
                          const mpq_class& denominator) const;
    // A coefficient as a box takes it: "0,5" where decimals were typed and it is one, "-3/4".
    std::string boxText(const mpq_class& value) const;

    const std::string& unknown() const { return m_unknown; }
    // The same writing for another unknown, as "t" after a change of variable.
    Writing renamed(std::string unknown) const {
        Writing other = *this;
        other.m_unknown = std::move(unknown);
        return other;
    }
    const std::string& separator() const { return m_separator; }

private:
    notation::Writer m_writer;
    std::string m_separator;
    std::string m_unknown;
    mutable bool m_tooLong = false;
    mutable std::vector<std::pair<mpq_class, std::optional<Math>>> m_written;
};

} // namespace solver
