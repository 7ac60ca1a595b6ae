// SPDX-License-Identifier: MIT
// Real numbers of the form p + q·√d, exactly, as a quadratic's roots are: comparing them, their
// whole parts and the simplest fraction between two of them, in time that grows with the length
// of their digits and never with their size.
#pragma once

#include <gmpxx.h>

#include <array>
#include <optional>
#include <vector>

namespace solver {

// rational + coefficient·√radicand, radicand ≥ 1 and no perfect square unless it is 1; every
// rational in lowest terms.
struct Radical {
    mpq_class rational;
    mpq_class coefficient = 0;
    mpz_class radicand = 1;
};

// −1, 0 or 1 as q is below, at or above s.
int compare(const mpq_class& q, const Radical& s);

// −1, 0 or 1 as p is below, at or above q: two numbers with one radicand, or a rational one.
int compare(const Radical& p, const Radical& q);

// The real roots of a·x² + b·x + c (general, a ≠ 0) exactly, in increasing order: none, one
// double root, or two; square factors taken out of the radicand where they are small enough to
// find.
std::vector<Radical> realRoots(const std::array<mpq_class, 3>& general);

// s to bits bits, relative, however close its two parts are.
mpf_class approximately(const Radical& s, mp_bitcnt_t bits);

// The double nearest s (within a unit in the last place), however close its two parts are.
double nearest(const Radical& s);

// The largest whole number not above s.
mpz_class floorOf(const Radical& s);

// −s.
Radical negated(const Radical& s);

// |s|·10^places rounded to a whole number, a half away from zero: the digits of |s| at places
// decimals.
mpz_class roundedDigits(const Radical& s, int places);

// The largest whole number strictly below s, and the smallest strictly above it.
mpz_class wholeBelow(const Radical& s);
mpz_class wholeAbove(const Radical& s);

// Most steps of a continued fraction taken in search of the simplest fraction: one past them has
// a denominator of more than ten digits, no simpler to read than any other.
inline constexpr int kSimplestFractionSteps = 48;

// The fraction with the smallest denominator strictly between low and high, 0 ≤ low < high, where
// its continued fraction is found within kSimplestFractionSteps steps; nothing otherwise. Both
// ends share their radicand, or one of them is rational.
std::optional<mpq_class> simplestBetween(const Radical& low, const Radical& high);

} // namespace solver
