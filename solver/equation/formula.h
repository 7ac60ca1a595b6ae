// SPDX-License-Identifier: MIT
// The formulas as a student fills them in: Δ = b² − 4ac and (−b ± √Δ)/(2a) with the coefficients
// as typed, then with the numbers worked out. Shared by the boxes' working and the whole
// resolution; inside solver/ only.
#pragma once

#include "solver/numbers/notation.h"

#include <array>
#include <string>
#include <string_view>

namespace solver::formula {

// (−b ± √Δ)/(2a) for an equation with a != 0, in its pieces.
struct Quadratic {
    Math negatedB;      // −b as typed: 5, −2, 1/2
    Math discriminant;  // Δ: 1, −16, 0,84, 9·10⁻⁶
    Math twoA;          // 2a as typed: 2·1, 2·(1/2)
    Math negatedBValue; // −b worked out: 5, 1,2
    // √Δ worked out: 1, 3√5 where Δ is whole, √0,84 where it is not, 4 i, (√39/6) i.
    Math root;
    Math twoAValue; // 2, 1, −2

    // sign is "±", "+" or "−". typed: (5 ± √1)/(2·1); valued: (5 ± √1)/2; worked: (5 ± 1)/2.
    // The division is written whatever 2a is: (1 ± 2)/1.
    Math typed(std::string_view sign) const;
    Math valued(std::string_view sign) const;
    Math worked(std::string_view sign) const;
};

// Throws notation::TooLong where a number is too long to write.
Quadratic fill(const notation::Writer& writer, const std::array<notation::Typed, 3>& typed,
               const IntegerEquation& equation, const notation::RootParts& parts);

// Δ = b² − 4ac = (−5)² − 4·1·6 = 25 − 24 = 1, discriminant the value written; where b or c is 0
// the sum of one term is not written: Δ = b² − 4ac = 0² − 4·3·(−12) = 144.
Math discriminantWorking(const notation::Writer& writer,
                         const std::array<notation::Typed, 3>& typed, const Math& discriminant);

// The value x takes in a x² + b x + c with the coefficients as typed: (5/2)² − 5·(5/2) + 6,
// 0,5·1,2² − 1,2·1,2 + 0,3, 6·(2/3)² − 2/3 − 2; x is bracketed where it is raised to a power
// and not a plain number, but where it stands alone after a sign only if it has one.
Math substituted(const std::array<notation::Typed, 3>& typed, const Math& x);

// Its terms worked out, a x², b x and c, those of a zero coefficient left out: 9 − 15 + 6.
Math terms(const notation::Writer& writer, const std::array<notation::Typed, 3>& typed,
           const mpq_class& x);

// A term of the polynomial, its coefficient as typed: 3x², −x², (1/2)x (½x when set), x.
Math monomial(const notation::Typed& coefficient, const Math& power);

// a x² + b x + c with the coefficients as typed: x² − 3x + 1, 0,5x² − 1,2x + 0,3,
// x² − (1/2)x + 1/3. A coefficient 1 or −1 is not written before x, nor a term that is 0.
Math polynomial(const std::array<notation::Typed, 3>& typed);

// x² and b², as powers.
Math squared(Math base);

} // namespace solver::formula
