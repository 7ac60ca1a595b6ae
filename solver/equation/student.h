// SPDX-License-Identifier: MIT
// The equation as a student works it out: the coefficients as typed, the vertex, how each value
// is written. Shared by the lines of the resolution and its graph; inside solver/ only.
#pragma once

#include "runtime/number_text.h"
#include "solver/numbers/coefficient.h"
#include "solver/numbers/discriminant.h"
#include "solver/numbers/notation.h"

#include <gmpxx.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace solver {

// The equation as a student works it out: the coefficients as typed, the vertex, and how each
// part of the resolution is written.
class Student {
public:
    // letter: the unknown's.
    Student(const std::array<Coefficient, 3>& coefficients, std::string_view separator,
            std::string letter = "x")
        : unknown(std::move(letter)), typed{notation::Typed(coefficients[0], separator),
                                            notation::Typed(coefficients[1], separator),
                                            notation::Typed(coefficients[2], separator)},
          a(typed[0].value), b(typed[1].value), c(typed[2].value), vertexX(-b / (2 * a)),
          vertexY(-discriminantOf(a, b, c) / (4 * a)),
          m_writer(notation::writesFractions(coefficients), separator),
          m_between(runtime::coordinateSeparator(separator)) {}

    const std::string unknown; // its letter
    const std::array<notation::Typed, 3> typed;
    const mpq_class &a, &b, &c;
    const mpq_class vertexX, vertexY; // −b/2a, −Δ/4a
    const notation::Writer& writer() const { return m_writer; }

    Math number(const mpq_class& value) const { return m_writer.rational(value); }

    // (x; y), or (x, y) where the decimal separator is a point.
    Math point(const Math& x, const Math& y) const { return Math::brackets(x + m_between + y); }

    // A factor that stands before brackets or x: nothing for 1, "−" for −1, "2", and on a line
    // "(1/2)", "(10⁻⁵⁰)".
    Math leading(const mpq_class& value) const {
        if (abs(value) == 1)
            return notation::minusSign(value < 0);
        const Math magnitude = number(abs(value));
        return Math(notation::minusSign(value < 0)) +
               (needsBrackets(magnitude.plain()) ? Math::factor(magnitude) : magnitude);
    }

    // x − h: "x", "x − 3/2", "x + 1".
    Math shifted(const mpq_class& h) const {
        if (h == 0)
            return unknown;
        return notation::Writer::joined(unknown, h > 0, number(abs(h)));
    }

    // q x − p for the root p/q in lowest terms: "3x − 2", "x + 1", "x".
    Math wholeFactor(const mpq_class& root) const {
        const mpz_class& q = root.get_den();
        if (q == 1)
            return shifted(root);
        return notation::Writer::joined(notation::integer(q) + unknown, root > 0,
                                        notation::integer(abs(root.get_num())));
    }

private:
    notation::Writer m_writer;
    std::string m_between;
};

} // namespace solver
