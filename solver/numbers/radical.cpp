// SPDX-License-Identifier: MIT
// Exact arithmetic on p + q√d: comparing, whole parts, the simplest fraction between two.
#include "solver/numbers/radical.h"

#include "solver/numbers/discriminant.h"
#include "solver/numbers/notation.h"

#include <mpfr.h>

#include <algorithm>

namespace solver {

namespace {

mpz_class floorOf(const mpq_class& q) {
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return whole;
}

Radical minus(const Radical& s, const mpz_class& whole) {
    return {s.rational - whole, s.coefficient, s.radicand};
}

// 1/s for s ≠ 0: (p − q·√d)/(p² − q²d), the denominator rational.
Radical reciprocal(const Radical& s) {
    const mpq_class norm = s.rational * s.rational - s.coefficient * s.coefficient * s.radicand;
    return {s.rational / norm, -s.coefficient / norm, s.radicand};
}

} // namespace

int compare(const mpq_class& q, const Radical& s) {
    const mpq_class d = q - s.rational; // against coefficient·√radicand
    const int side = sgn(s.coefficient);
    if (side == 0)
        return sgn(d);
    if (sgn(d) != side)
        return sgn(d) > side ? 1 : -1;
    const int larger = cmp(mpq_class(d * d), mpq_class(s.coefficient * s.coefficient * s.radicand));
    return side > 0 ? larger : -larger;
}

int compare(const Radical& p, const Radical& q) {
    if (q.coefficient == 0)
        return -compare(q.rational, p);
    if (p.coefficient == 0)
        return compare(p.rational, q);
    return -compare(0, Radical{p.rational - q.rational, p.coefficient - q.coefficient, p.radicand});
}

std::vector<Radical> realRoots(const std::array<mpq_class, 3>& general) {
    const mpq_class &a = general[0], &b = general[1];
    const mpq_class discriminant = discriminantOf(general);
    const mpq_class middle = -b / (2 * a);
    if (discriminant < 0)
        return {};
    if (discriminant == 0)
        return {{middle}};
    mpz_class radicand = discriminant.get_num() * discriminant.get_den(), factor = 1;
    notation::takeOutSquares(radicand, factor);
    // A radicand too long to search for square factors may still be a square: its roots are
    // rational, and no bar of a root is left over a square.
    if (radicand != 1 && mpz_perfect_square_p(radicand.get_mpz_t())) {
        factor *= sqrt(radicand);
        radicand = 1;
    }
    mpq_class spread(factor, discriminant.get_den());
    spread.canonicalize(); // GMP's arithmetic, and ==, take fractions in lowest terms only
    spread /= 2 * abs(a);
    if (radicand == 1)
        return {{middle - spread}, {middle + spread}};
    return {{middle, -spread, radicand}, {middle, spread, radicand}};
}

mpf_class approximately(const Radical& s, mp_bitcnt_t bits) {
    mpf_class value(s.rational, bits);
    if (s.coefficient == 0)
        return value;
    const mpf_class part = mpf_class(s.coefficient, bits) * sqrt(mpf_class(s.radicand, bits));
    if (sgn(s.rational) * sgn(s.coefficient) >= 0)
        return value + part;
    // Two parts of opposite signs that may cancel to any depth: (p² − q²d)/(p − q·√d), whose
    // denominator adds two numbers of one sign.
    const mpq_class norm = s.rational * s.rational - s.coefficient * s.coefficient * s.radicand;
    return mpf_class(norm, bits) / (value - part);
}

double nearest(const Radical& s) {
    // Twice a double's digits and more.
    constexpr mp_bitcnt_t kBits = 128;
    const mpf_class value = approximately(s, kBits);
    // MPFR rounds to the nearest double, and past the doubles' range to infinity or zero.
    mpfr_t rounded;
    mpfr_init2(rounded, kBits);
    mpfr_set_f(rounded, value.get_mpf_t(), MPFR_RNDN);
    const double result = mpfr_get_d(rounded, MPFR_RNDN);
    mpfr_clear(rounded);
    return result;
}

Radical negated(const Radical& s) {
    return {-s.rational, -s.coefficient, s.radicand};
}

mpz_class floorOf(const Radical& s) {
    if (s.coefficient == 0)
        return floorOf(s.rational);
    // Over one denominator n: s = (p + m·√d)/n, and m·√d = ±√(m²d) lies between two whole
    // numbers next to each other, or is one; so does p + m·√d, and s has the floor of the lower
    // one over n.
    mpz_class n;
    mpz_lcm(n.get_mpz_t(), s.rational.get_den_mpz_t(), s.coefficient.get_den_mpz_t());
    const mpz_class p = s.rational.get_num() * (n / s.rational.get_den());
    const mpz_class m = s.coefficient.get_num() * (n / s.coefficient.get_den());
    const mpz_class square = m * m * s.radicand;
    const mpz_class root = sqrt(square);
    const bool exact = root * root == square;
    const mpz_class below = m > 0 ? mpz_class(p + root) : mpz_class(p - root - (exact ? 0 : 1));
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), below.get_mpz_t(), n.get_mpz_t());
    return whole;
}

mpz_class roundedDigits(const Radical& s, int places) {
    Radical scaled = compare(0, s) > 0 ? negated(s) : s;
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::max(places, 0)));
    scaled.rational = scaled.rational * scale + mpq_class(1, 2);
    scaled.coefficient *= scale;
    return floorOf(scaled);
}

mpz_class wholeBelow(const Radical& s) {
    const mpz_class whole = floorOf(s);
    return compare(mpq_class(whole), s) == 0 ? mpz_class(whole - 1) : whole;
}

mpz_class wholeAbove(const Radical& s) {
    return -wholeBelow(negated(s));
}

std::optional<mpq_class> simplestBetween(const Radical& low, const Radical& high) {
    // Along the continued fractions of both ends, as long as they agree: the first place they
    // part holds the answer's last term.
    std::vector<mpz_class> terms;
    Radical x = low, y = high;
    for (int step = 0; step < kSimplestFractionSteps; ++step) {
        const mpz_class whole = floorOf(x);
        std::optional<mpq_class> last;
        if (compare(mpq_class(mpz_class(whole + 1)), y) < 0) {
            last = mpq_class(whole + 1);
        } else if (compare(mpq_class(whole), x) == 0) {
            // (whole, y) with y ≤ whole + 1: whole + 1/k for the smallest k that fits.
            const mpz_class k = floorOf(reciprocal(minus(y, whole))) + 1;
            last = whole + mpq_class(1, k);
        }
        if (last) {
            mpq_class value = *last;
            for (auto term = terms.rbegin(); term != terms.rend(); ++term)
                value = *term + 1 / value;
            return value;
        }
        terms.push_back(whole);
        // Both within (whole, whole + 1]: their reciprocals' parts, in turned order.
        Radical next = reciprocal(minus(y, whole));
        y = reciprocal(minus(x, whole));
        x = std::move(next);
    }
    return std::nullopt;
}

} // namespace solver
