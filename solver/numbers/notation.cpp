// SPDX-License-Identifier: MIT
// How numbers, roots and complex values are written.
#include "solver/numbers/notation.h"

#include "runtime/number_text.h"
#include "solver/numbers/integer_equation.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace solver::notation {
namespace {

constexpr std::uint32_t kTrialDivisionLimit = 1'000'000;
// Beyond these digits a radicand is not factored: its root term q√r, with q^2 r the radicand,
// would itself be longer than a form may be, unless 2a cancelled most of it.
constexpr std::size_t kLongestRadicandTried = 2000;

// The primes below kTrialDivisionLimit, sieved the first time a radicand needs them.
const std::vector<std::uint32_t>& primes() {
    static const std::vector<std::uint32_t> found = [] {
        std::vector<bool> composite(kTrialDivisionLimit);
        std::vector<std::uint32_t> list;
        for (std::uint32_t n = 2; n < kTrialDivisionLimit; ++n) {
            if (composite[n])
                continue;
            list.push_back(n);
            for (std::uint64_t multiple = std::uint64_t{n} * n; multiple < kTrialDivisionLimit;
                 multiple += n)
                composite[multiple] = true;
        }
        return list;
    }();
    return found;
}

// value = n / (2^twos 5^fives) a terminating decimal of places places: n times factor() over
// 10^places; nothing where the denominator has another prime.
struct DecimalScale {
    long twos = 0;
    long fives = 0;
    long places = 0;
    mpz_class factor() const { return power(2, places - twos) * power(5, places - fives); }
};

std::optional<DecimalScale> decimalScale(const mpq_class& value) {
    mpz_class rest = value.get_den();
    DecimalScale scale;
    scale.twos = removeFactor(rest, 2);
    scale.fives = removeFactor(rest, 5);
    if (rest != 1)
        return std::nullopt;
    scale.places = std::max(scale.twos, scale.fives);
    return scale;
}

} // namespace

std::string minusSign(bool minus) {
    return minus ? std::string(runtime::kTypographicMinus) : std::string();
}

Math number(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string mantissa = runtime::typeset(text.substr(0, e));
    if (e == std::string_view::npos)
        return Math(mantissa);
    std::string_view exponent = text.substr(e + 1);
    std::string power;
    if (runtime::takeSign(exponent))
        power = runtime::kTypographicMinus;
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    power.append(exponent);
    const Math ten = Math::power("10", power);
    if (mantissa == "1")
        return ten;
    if (mantissa == std::string(runtime::kTypographicMinus) + "1")
        return Math(std::string(runtime::kTypographicMinus)) + ten;
    return Math(mantissa) + "\u00B7" + ten;
}

Math integer(const mpz_class& value) {
    if (mpz_sizeinbase(value.get_mpz_t(), 10) > kLongestExactForm + 1)
        throw TooLong{};
    std::string digits = mpz_class(abs(value)).get_str();
    // Beyond the 15 digits the boxes show, a number that is a shorter one times a power of ten
    // is written so where that is shorter: 25·10¹⁹, 10¹⁶.
    const std::string whole = runtime::grouped(digits);
    const std::size_t significant = digits.find_last_not_of('0') + 1;
    if (digits.size() > 15 && significant <= 15) {
        const std::string exponent = std::to_string(digits.size() - significant);
        digits.resize(significant);
        const Math product = number(minusSign(value < 0) + digits + "e" + exponent);
        if (characters(product.plain()) < characters(whole) + (value < 0 ? 1 : 0))
            return product;
    }
    return Math(minusSign(value < 0) + whole);
}

Writer::Writer(bool fractions, std::string_view decimalSeparator)
    : m_decimals(!fractions), m_separator(decimalSeparator) {}

bool writesFractions(const std::array<Coefficient, 3>& coefficients) {
    bool integers = true, fraction = false;
    for (const Coefficient& coefficient : coefficients) {
        integers = integers && coefficient.number.typedAsInteger;
        fraction = fraction || coefficient.number.typedAsFraction;
    }
    return integers || fraction;
}

Math Writer::rational(const mpq_class& value) const {
    if (value == 0)
        return "0";
    return Math(minusSign(value < 0)) + magnitude(abs(value));
}

Math Writer::rootTerm(const mpq_class& coefficient, const mpz_class& radicand) const {
    Math term = coefficient.get_num() == 1 ? Math() : integer(coefficient.get_num());
    term += Math::root(integer(radicand));
    if (coefficient.get_den() == 1)
        return term;
    return Math::fraction(std::move(term), integer(coefficient.get_den()));
}

Math Writer::surd(const mpq_class& a, const mpq_class& c, const mpz_class& radicand,
                  bool both) const {
    // Over one common denominator: (p + q√r)/s.
    const mpz_class denominator = lcm(a.get_den(), c.get_den());
    const mpz_class p = denominator / a.get_den() * a.get_num();
    const mpz_class q = denominator / c.get_den() * abs(c.get_num());
    Math term = q == 1 ? Math() : integer(q);
    term += Math::root(integer(radicand));
    const auto over = [&](Math numerator) {
        return denominator == 1 ? numerator
                                : Math::fraction(std::move(numerator), integer(denominator));
    };
    if (p == 0)
        return Math(both ? std::string(kPlusMinus) : minusSign(c < 0)) + over(std::move(term));
    return over(both
                    ? integer(p) + std::string(" ").append(kPlusMinus).append(" ") + std::move(term)
                    : joined(integer(p), c < 0, std::move(term)));
}

Shape surdShape(const mpq_class& a, const mpq_class& c) {
    // As surd() writes it: over one common denominator, a fraction unless that is 1.
    const mpz_class denominator = lcm(a.get_den(), c.get_den());
    if (a == 0)
        return {false, c < 0};
    return denominator == 1 ? Shape{true, a < 0} : Shape{};
}

Math Writer::imaginary(const mpq_class& coefficient, const mpz_class& radicand) const {
    if (radicand == 1 && coefficient == 1)
        return "i";
    Math term = radicand == 1 ? magnitude(coefficient) : rootTerm(coefficient, radicand);
    if (term.kind() == Math::Kind::Fraction)
        term = Math::factor(std::move(term));
    return term + " i";
}

Math Writer::joined(Math a, bool minus, Math b) {
    return std::move(a) +
           (minus ? std::string(" ").append(runtime::kTypographicMinus).append(" ")
                  : std::string(" + ")) +
           std::move(b);
}

// value > 0 as a decimal of at most 15 significant digits, written the way the boxes write
// numbers, but typeset; nothing where it is not one (a denominator with other primes than 2 and
// 5, or more digits), or where integers are written as integers.
std::optional<Math> Writer::decimal(const mpq_class& value) const {
    if (!m_decimals)
        return std::nullopt;
    const std::optional<DecimalScale> scale = decimalScale(value);
    if (!scale)
        return std::nullopt;
    // 2^50 and 5^22 have 16 digits: more would not fit in 15.
    if (scale->places - scale->twos >= 50 || scale->places - scale->fives >= 22)
        return std::nullopt;
    mpz_class significand = value.get_num();
    // Only an integer can end in zeros: a fraction's numerator has no factor its denominator has.
    const long zeros = scale->places == 0 ? removeFactor(significand, 10) : 0;
    if (mpz_sizeinbase(significand.get_mpz_t(), 10) > 16)
        return std::nullopt;
    significand *= scale->factor();
    const std::string digits = significand.get_str();
    if (digits.size() > 15)
        return std::nullopt;
    const long exponent = static_cast<long>(digits.size()) - 1 + zeros - scale->places;
    return number(runtime::formatDecimal(false, digits, exponent, m_separator));
}

// A rational number > 0: a decimal, an integer or a fraction.
Math Writer::magnitude(const mpq_class& value) const {
    if (std::optional<Math> written = decimal(value))
        return std::move(*written);
    if (value.get_den() == 1)
        return integer(value.get_num());
    return Math::fraction(integer(value.get_num()), integer(value.get_den()));
}

std::array<std::string, 2> conjugates(std::string_view re, std::string_view im, bool imNegative,
                                      Signs signs) {
    const auto root = [&](bool minus) {
        std::string text(re);
        if (re.empty())
            text = minusSign(minus);
        else
            text += minus ? signs.minus : signs.plus;
        return text.append(im);
    };
    return {root(imNegative), root(!imNegative)};
}

std::array<Math, 2> conjugates(const Math& re, const Math& im, bool imNegative) {
    const auto root = [&](bool minus) {
        if (re.empty())
            return Math(minusSign(minus)) + im;
        return Writer::joined(re, minus, im);
    };
    return {root(imNegative), root(!imNegative)};
}

bool takeOutSquares(mpz_class& radicand, mpz_class& factor) {
    if (mpz_sizeinbase(radicand.get_mpz_t(), 10) > kLongestRadicandTried)
        return false;
    // The largest prime whose square may still divide the radicand.
    const auto largestWorthTrying = [&]() -> std::uint32_t {
        if (radicand >= static_cast<double>(kTrialDivisionLimit) * kTrialDivisionLimit)
            return kTrialDivisionLimit;
        return static_cast<std::uint32_t>(mpz_class(sqrt(radicand)).get_ui());
    };
    std::uint32_t largest = largestWorthTrying();
    for (const std::uint32_t prime : primes()) {
        if (prime > largest)
            break;
        const long times = removeFactor(radicand, prime);
        if (times == 0)
            continue;
        factor *= power(prime, times / 2);
        if (times % 2 == 1)
            radicand *= prime;
        largest = largestWorthTrying();
    }
    if (radicand != 1 && mpz_perfect_square_p(radicand.get_mpz_t())) {
        factor *= sqrt(radicand);
        radicand = 1;
    }
    return mpz_sizeinbase(radicand.get_mpz_t(), 10) <= kLongestExactForm;
}

mpq_class valueOf(const Coefficient& coefficient) {
    const runtime::Decimal& exact = coefficient.number.exact;
    const runtime::Decimal& denominator = coefficient.number.denominator;
    mpq_class value(significandOf(exact), significandOf(denominator));
    value.canonicalize();
    return scaled(value, exact.exponent - denominator.exponent);
}

Typed::Typed(const Coefficient& coefficient, std::string_view separator)
    : zero(coefficient.number.exact.isZero()), fraction(coefficient.number.typedAsFraction),
      exponent(false), value(valueOf(coefficient)) {
    std::string_view text = runtime::withoutBlanks(coefficient.text);
    negative = runtime::takeSign(text) && !zero;
    // A number read has one separator at most, or one each side of a fraction's bar, "." or ","
    // unless it is the window's own; the bar has no blanks around it.
    const auto written = [&](std::string_view part) {
        part = runtime::withoutBlanks(part);
        exponent = exponent || part.find_first_of("eE") != std::string_view::npos;
        std::string shownDigits;
        for (const char c : part) {
            if (c == '.' || c == ',')
                shownDigits.append(separator);
            else
                shownDigits += c;
        }
        return number(shownDigits);
    };
    const std::size_t bar = text.find('/');
    digits = bar == std::string_view::npos
                 ? written(text)
                 : Math::fraction(written(text.substr(0, bar)), written(text.substr(bar + 1)));
}

Math Typed::shown() const {
    return Math(minusSign(negative)) + digits;
}

Math Typed::factor() const {
    if (negative)
        return Math::brackets(shown());
    return fraction ? Math::factor(shown()) : shown();
}

Math Typed::base() const {
    return negative || fraction || exponent ? Math::brackets(shown()) : shown();
}

Math Typed::negated() const {
    return zero || negative ? digits : Math(minusSign(true)) + digits;
}

bool isPlain(const Math& form) {
    const std::string text = form.plain();
    return text.find('/') == std::string::npos && text.find(kRoot) == std::string::npos;
}

Math bracketed(Math value) {
    return needsBrackets(value.plain()) ? Math::brackets(std::move(value)) : value;
}

std::optional<RootParts> rootParts(const IntegerEquation& equation) {
    // x = 10^s (−b ± √D')/2a = re ± c√r, with √|D'| = root·√r.
    RootParts parts;
    parts.sign = sgn(equation.discriminant);
    parts.radicand = abs(equation.discriminant);
    parts.root = parts.sign == 0 ? 0 : 1;
    if (parts.sign != 0 && !takeOutSquares(parts.radicand, parts.root))
        return std::nullopt;
    if (parts.sign == 0)
        parts.radicand = 1;
    const mpq_class twoA = 2 * equation.a;
    parts.re = scaled(-equation.b / twoA, equation.scale);
    parts.coefficient = scaled(parts.root / twoA, equation.scale);
    return parts;
}

std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace solver::notation
