// SPDX-License-Identifier: MIT
// The exact values of the results, written as a person would: "(3 + √5)/2", "1/3", "0.3",
// "−1/2 + (√3/2) i"; and beside each, the working that leads to it, as a student writes it.
#pragma once

#include "solver/equation/boxes.h"
#include "solver/numbers/coefficient.h"
#include "solver/page/math_tree.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

class Quadratic;

// What is said in place of a form longer than kLongestExactForm characters.
std::string tooLongNote();

struct ExactForms {
    // The first and second roots and the discriminant, as the boxes Text5, Text6 and Text7 show
    // them rounded; nothing where the form would be longer than kLongestExactForm characters on
    // a line.
    std::optional<Math> first;
    std::optional<Math> second;
    std::optional<Math> discriminant;
};

// The exact forms for an equation with a != 0 whose coefficients are a, b, c. When every
// coefficient was typed as an integer, or one as a fraction, rationals are integers or fractions
// in lowest terms: 1/3, −1/2 + 2 i. Otherwise a rational that is a terminating decimal of at most
// 15 significant digits is written as that decimal, with decimalSeparator, and any other as a
// fraction. A root with a radical is written over whole numbers whatever was typed: (p ± q√r)/s,
// −1/2 + (√3/2) i. A radicand is an integer without the square factors of the primes below 10^6
// (trial division), nor a square; signs are the typographic minus U+2212; whole numbers of five
// digits or more are grouped in threes, powers of ten are written as such (9·10⁻⁶), never with
// E; complex roots keep the boxes' order (the first is re + im i with im of the sign of a).
ExactForms exactForms(const Quadratic& equation, const std::array<Coefficient, 3>& coefficients,
                      std::string_view decimalSeparator);

// The line of working beside the form of box, as the class works that kind of equation out:
// the formula, the coefficients put into it as typed (their own digits, with decimalSeparator;
// negative ones in brackets), the exact values it comes to: "Δ = b² − 4ac = (−3)² − 4·1·1 =
// 9 − 4 = 5", "x₁ = (−b + √Δ)/(2a) = (1 + √4)/(2·(1/2)) = (1 + 2)/1 = 3", "x₁ = √(−c/a) =
// √(12/3) = √4 = 2", "x₁ = −b/a = 8/2 = 4". Empty where the line would be longer than
// kLongestExactForm characters, where there is no form, and for the root 0 of c = 0. Worked out
// only where it is shown: a tooltip, a line of the resolution.
Math workingOf(ResultBox box, const Quadratic& equation,
               const std::array<Coefficient, 3>& coefficients, std::string_view decimalSeparator,
               const ExactForms& forms);

} // namespace solver
