// SPDX-License-Identifier: MIT
#include "accuracy.h"

#include "form_reader.h"
#include "mp_handles.h"
#include "reference.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/texts.h"
#include "solver/equation/calculation.h"
#include "solver/equation/resolution.h"
#include "solver/equation/text_boxes.h"
#include "textbook.h"

#include <gmpxx.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>

namespace accuracy {
namespace {

// --- Generating the cases ----------------------------------------------------------------------

class Random {
public:
    // The cases follow from the seed alone, for a given standard library.
    explicit Random(unsigned seed) : m_engine(seed) {}

    // Uniform over [low, high).
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_engine);
    }
    // Both ends included.
    std::int64_t integer(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(m_engine);
    }
    // Each sign with equal chance.
    double sign() { return integer(0, 1) ? 1.0 : -1.0; }
    // A random 53-bit mantissa in [1, 2) times 2^exponent, with a random sign.
    double scaled(int exponent) { return sign() * std::ldexp(uniform(1.0, 2.0), exponent); }
    // Any finite double, its exponent uniform over the whole range, subnormals included.
    double anyDouble() {
        // The exponent is uniform over all binary exponents. Below −1022 the double is subnormal:
        // an integer mantissa from 1 to 2⁵² times 2⁻¹⁰⁷⁴. The top of that range, 2⁵²·2⁻¹⁰⁷⁴, is
        // the smallest normal double.
        const int exponent = static_cast<int>(integer(-1074, 1023));
        return exponent < -1022
                   ? sign() *
                         std::ldexp(static_cast<double>(integer(1, std::int64_t{1} << 52)), -1074)
                   : scaled(exponent);
    }

private:
    std::mt19937_64 m_engine;
};

// F(n) with F(1) = F(2) = 1: n = 3 gives 2, n = 5 gives 5. Each n used below is at most 77, and
// every such F(n) is an integer below 2⁵³, so each sum is exact.
double fibonacci(int n) {
    double previous = 0, current = 1;
    for (int i = 1; i < n; ++i) {
        const double next = previous + current;
        previous = current;
        current = next;
    }
    return current;
}

// value / 10^decimals written out in full, as a person types it: "-0.05", "12.5", "300".
std::string decimalText(std::int64_t value, int decimals) {
    // Example: value −5 with 2 decimals pads "5" to "005", writes "-0", and the fraction "05"
    // gives "-0.05".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
    std::string text = value < 0 ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    // Trailing zeros go, so 1250 with 2 decimals is "12.5" and 30000 is "300", with no point.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

// A double in the 17 significant digits that read back as that very double.
Case typed(double a, double b, double c) {
    // Each coefficient is written so that reading it back gives that very double.
    return {runtime::roundTripText(a), runtime::roundTripText(b), runtime::roundTripText(c)};
}

// The leading coefficients people use, in hundredths: 1, 2, 3, 4, 5, 10, 0.5, 0.1, 0.25, 1.5.
constexpr std::int64_t kLeading[] = {100, 200, 300, 400, 500, 1000, 50, 10, 25, 150};

// One of the ten, with either sign.
std::int64_t leading(Random& random) {
    const auto last = static_cast<std::int64_t>(std::size(kLeading)) - 1;
    const auto pick = static_cast<std::size_t>(random.integer(0, last));
    return static_cast<std::int64_t>(random.sign()) * kLeading[pick];
}

// A number with 1 to 3 decimals up to 100, in thousandths.
std::int64_t shortDecimal(Random& random) {
    // decimals from 1 to 3 sets unit to 10^(3 − decimals) thousandths. The range 100000/unit keeps
    // the result within ±100. With 1 decimal, unit is 100, so the result is a multiple of 0.1.
    // Trailing zeros may leave fewer decimals.
    const int decimals = static_cast<int>(random.integer(1, 3));
    std::int64_t unit = 1;
    for (int i = decimals; i < 3; ++i)
        unit *= 10;
    const std::int64_t range = 100 * 1000 / unit;
    return random.integer(-range, range) * unit;
}

// a (x - r1)(x - r2) with a in hundredths and the roots in thousandths.
Case fromRoots(std::int64_t a, std::int64_t r1, std::int64_t r2) {
    // b = −a(r1 + r2) is in units of 10⁻⁵ and c = a·r1·r2 in 10⁻⁸. With a = 100 (1), r1 = 1500
    // (1.5) and r2 = −2000 (−2), b is 50000, written "0.5", and c is −300000000, written "-3": x²
    // + 0.5x − 3. With |a| ≤ 1000 and |r| ≤ 100000, c stays within 10¹³.
    return {decimalText(a, 2), decimalText(-a * (r1 + r2), 5), decimalText(a * r1 * r2, 8)};
}

} // namespace

// All categories draw from one engine in a fixed order, so a category's cases depend on the seed
// and on every category generated before it.
std::vector<Category> generateCategories(int count, unsigned seed) {
    Random random(seed);
    std::vector<Category> categories;
    // Calls make until the category holds count cases.
    const auto add = [&](const char* name, const std::function<Case()>& make) {
        Category category{name, {}};
        category.cases.reserve(static_cast<std::size_t>(count));
        while (static_cast<int>(category.cases.size()) < count)
            category.cases.push_back(make());
        categories.push_back(std::move(category));
    };
    // Hard cases for any arithmetic on doubles, typed as the doubles' 17-digit texts.
    const auto addDoubles = [&](const char* name,
                                const std::function<std::array<double, 3>()>& make) {
        // Draws again until a is nonzero and all three are finite. Overflowing exponents and a
        // that underflows to 0 are dropped here, while b or c may be 0.
        add(name, [&] {
            for (;;) {
                const auto [a, b, c] = make();
                if (a != 0 && std::isfinite(a) && std::isfinite(b) && std::isfinite(c))
                    return typed(a, b, c);
            }
        });
    };

    // Integers from −20 to 20; a drawn as 0 is redrawn.
    addDoubles("small integers", [&] {
        return std::array<double, 3>{static_cast<double>(random.integer(-20, 20)),
                                     static_cast<double>(random.integer(-20, 20)),
                                     static_cast<double>(random.integer(-20, 20))};
    });
    // a is near 2^ea, b near 2^eb and c near 2^(2eb − gap − ea), so ac is near 2^(2eb − gap) and
    // b² near 2^(2eb). With mantissas in [1, 2), b² exceeds |ac| by about gap bits, within a
    // factor of 4.
    addDoubles("|b| >> |ac|", [&] {
        const int eb = static_cast<int>(random.integer(-500, 500));
        const int gap = static_cast<int>(random.integer(20, 400)); // b^2 over |4ac|, in bits
        const int ea = static_cast<int>(random.integer(-400, 400));
        return std::array<double, 3>{random.scaled(ea), random.scaled(eb),
                                     random.scaled(2 * eb - gap - ea)};
    });
    addDoubles("near-double roots", [&] {
        switch (random.integer(0, 2)) {
        // With n even, F(n+1)² − F(n)F(n+2) = 1, so for a = F(n), b = −2F(n+1), c = F(n+2), D = 4
        // and the roots (F(n+1) ± 1)/F(n) are two close reals. Scaling all three by one power of
        // two leaves the roots unchanged.
        case 0: { // Cassini: F(n+1)^2 - F(n) F(n+2) = (-1)^n, scaled by a power of two
            const int n = 2 * static_cast<int>(random.integer(5, 37));
            const int scale = static_cast<int>(random.integer(-600, 510));
            return std::array<double, 3>{std::ldexp(fibonacci(n), scale),
                                         std::ldexp(-2 * fibonacci(n + 1), scale),
                                         std::ldexp(fibonacci(n + 2), scale)};
        }
        // D = (1 + i·2⁻⁵²)² − 4(1/4 + j·2⁻⁵³) = (i − j)·2⁻⁵¹ + i²·2⁻¹⁰⁴. Its sign follows i − j,
        // and it is tiny and positive when i = j, so both roots lie near −1/2.
        case 1: { // x^2 + (1 + i 2^-52) x + (1/4 + j 2^-53), after the published example
            const double i = static_cast<double>(random.integer(1, 64));
            const double j = static_cast<double>(random.integer(0, 64));
            return std::array<double, 3>{1, 1 + i * 0x1p-52, 0.25 + j * 0x1p-53};
        }
        // c is r² rounded, so D = 4r² − 4c is nonzero in general, coming from the rounding of c
        // alone; −2r is exact.
        default: { // (x - r)^2 with r^2 rounded: a root pair split by the rounding alone
            const double r = random.scaled(static_cast<int>(random.integer(-300, 300)));
            return std::array<double, 3>{1, -2 * r, r * r};
        }
        }
    });
    addDoubles("complex, nearly real", [&] {
        if (random.integer(0, 1)) {
            // With n odd the same identity gives D = −4. The roots are (F(n+1) ± i)/F(n), with an
            // imaginary part 1/F(n) that is tiny beside the real part.
            const int n = 2 * static_cast<int>(random.integer(5, 37)) + 1; // odd: D = -4
            return std::array<double, 3>{fibonacci(n), -2 * fibonacci(n + 1), fibonacci(n + 2)};
        }
        const double r = random.scaled(static_cast<int>(random.integer(-300, 300)));
        // The rounded square is within half an ulp of r², so the next double up exceeds r².
        // Multiplying by a factor of at least 1 keeps c above r², so D < 0 with a small imaginary
        // part.
        const double square = r * r;
        return std::array<double, 3>{
            1, -2 * r, std::nextafter(square, HUGE_VAL) * (1 + random.uniform(0, 0x1p-50))};
    });
    addDoubles("near the ends of the range", [&] {
        // Each coefficient near the top, near the bottom (subnormals included) or ordinary.
        const auto pick = [&] {
            // Near the top, products overflow the doubles. The bottom draw scales a random double
            // down by 900 to 1100 bits, often to a subnormal or to 0.
            switch (random.integer(0, 2)) {
            case 0:
                return random.scaled(static_cast<int>(random.integer(900, 1023)));
            case 1:
                return std::ldexp(random.anyDouble(), -static_cast<int>(random.integer(900, 1100)));
            default:
                return random.scaled(static_cast<int>(random.integer(-60, 60)));
            }
        };
        return std::array<double, 3>{pick(), pick(), pick()};
    });
    addDoubles("random doubles", [&] {
        return std::array<double, 3>{random.anyDouble(), random.anyDouble(), random.anyDouble()};
    });
    addDoubles("b = 0 or c = 0", [&] {
        // a is scaled down by up to 60 bits; a result of 0 is redrawn by addDoubles.
        const double a =
            random.anyDouble() * std::ldexp(1.0, -static_cast<int>(random.integer(0, 60)));
        const double other = random.scaled(static_cast<int>(random.integer(-600, 600)));
        return random.integer(0, 1) ? std::array<double, 3>{a, 0, other}
                                    : std::array<double, 3>{a, other, 0};
    });

    // Equations as people type them.
    add("decimal roots",
        [&] { return fromRoots(leading(random), shortDecimal(random), shortDecimal(random)); });
    // r1 = r2, so D is exactly 0 in the decimals typed.
    add("double roots from decimals", [&] {
        const std::int64_t root = shortDecimal(random);
        return fromRoots(leading(random), root, root);
    });
    add("complex with decimal parts", [&] {
        // a (x - p - qi)(x - p + qi) = a x^2 - 2ap x + a (p^2 + q^2)
        const std::int64_t a = leading(random);
        // The roots are p ± qi, in thousandths.
        const std::int64_t p = shortDecimal(random);
        std::int64_t q = 0;
        // q must be nonzero, or the roots would be the double root p.
        while (q == 0)
            q = shortDecimal(random);
        // b in units of 10⁻⁵ and c in 10⁻⁸, as in fromRoots; |c| stays within 2·10¹³.
        return Case{decimalText(a, 2), decimalText(-2 * a * p, 5),
                    decimalText(a * (p * p + q * q), 8)};
    });
    add("1 to 4 digits, 10^-3 to 10^3", [&] {
        const auto coefficient = [&](bool nonzero) {
            // A value of 1 to 4 digits, from 10^(digits−1), or from 0 where zero is allowed, up to
            // 10^digits − 1.
            const int digits = static_cast<int>(random.integer(1, 4));
            std::int64_t low = 1;
            for (int i = 1; i < digits; ++i)
                low *= 10;
            std::int64_t value = random.integer(nonzero ? low : 0, 10 * low - 1);
            value *= static_cast<std::int64_t>(random.sign());
            // A positive exponent appends zeros. A negative one becomes decimals: 1234 with
            // exponent −3 is written "1.234", with exponent 2 "123400".
            const int exponent = static_cast<int>(random.integer(-3, 3));
            for (int i = 0; i < exponent; ++i)
                value *= 10;
            return decimalText(value, exponent < 0 ? -exponent : 0);
        };
        // Only a is kept nonzero.
        return Case{coefficient(true), coefficient(false), coefficient(false)};
    });
    add("money, two decimals", [&] {
        const auto amount = [&](bool nonzero) {
            std::int64_t cents = 0;
            // Cents up to ±9999.99; a is redrawn until nonzero.
            do
                cents = random.integer(-999999, 999999);
            while (nonzero && cents == 0);
            // Written with both decimals, as amounts are: "12.50".
            std::string text = decimalText(cents, 2);
            // decimalText drops trailing zeros, so they are put back: "12.5" has one digit after
            // the point and gets a '0', and "300" gets ".00".
            const std::size_t point = text.find('.');
            if (point == std::string::npos)
                text += ".00";
            else if (text.size() - point == 2)
                text += '0';
            return text;
        };
        return Case{amount(true), amount(false), amount(false)};
    });
    // Fractions as homework writes them, and harder ones: large numerators and denominators,
    // fractions beside decimals, double and complex roots.
    add("fractions", [&] {
        const auto between = [&](std::int64_t low, std::int64_t high) {
            // The number goes through its decimal text into GMP.
            return mpz_class(std::to_string(random.integer(low, high)));
        };
        const auto fraction = [&](std::int64_t largest, std::int64_t denominator) {
            // canonicalize reduces the fraction, which GMP's arithmetic needs; the denominator
            // drawn is at least 1.
            mpq_class value(between(-largest, largest), between(1, denominator));
            value.canonicalize();
            return value;
        };
        const auto nonzero = [&](std::int64_t largest, std::int64_t denominator) {
            // Redrawn until nonzero, for a leading coefficient or an imaginary part.
            mpq_class value = 0;
            while (value == 0)
                value = fraction(largest, denominator);
            return value;
        };
        // GMP writes "n/d", or "n" alone for a whole value.
        const auto text = [](const mpq_class& value) { return value.get_str(); };
        switch (random.integer(0, 4)) {
        case 0: // x² − (1/2)x + 1/3
            return Case{text(nonzero(12, 12)), text(fraction(20, 12)), text(fraction(20, 12))};
        case 1: { // numerators and denominators up to 10^15
            // 10¹⁵.
            constexpr std::int64_t kLarge = 1'000'000'000'000'000;
            return Case{text(nonzero(kLarge, kLarge)), text(fraction(kLarge, kLarge)),
                        text(fraction(kLarge, kLarge))};
        }
        case 2: // beside decimals: 1.25x² + (3/7)x − 0.5
            // a from the usual leading values, b a fraction with denominator up to 30, c with up
            // to three decimals.
            return Case{decimalText(leading(random), 2), text(fraction(50, 30)),
                        decimalText(shortDecimal(random), 3)};
        case 3: { // a (x − r)² + e, e tiny or 0: a double root, or two a hair apart
            const mpq_class a = nonzero(9, 9), r = fraction(99, 97);
            mpz_class tiny;
            // tiny is 10^k with k from 12 to 30.
            mpz_ui_pow_ui(tiny.get_mpz_t(), 10, static_cast<unsigned long>(random.integer(12, 30)));
            // e = n/10^k with n from −3 to 3. Where −e/a is positive there are two real roots a
            // hair apart; where e is 0, a double root r; otherwise two complex roots very near r.
            mpq_class e(between(-3, 3), tiny);
            e.canonicalize();
            return Case{text(a), text(-2 * a * r), text(a * r * r + e)};
        }
        default: { // a ((x − p)² + q²)
            // q is nonzero, so the roots are the complex pair p ± qi.
            const mpq_class a = nonzero(9, 9), p = fraction(99, 97), q = nonzero(99, 97);
            return Case{text(a), text(-2 * a * p), text(a * (p * p + q * q))};
        }
        }
    });
    return categories;
}

namespace {

// --- What a window shows -----------------------------------------------------------------------

struct Display {
    // Set only where the calculation threw.
    std::optional<runtime::ErrorKind> error;
    // The three result boxes and the caption naming the kind of solution.
    std::array<std::string, 4> texts;   // Text5, Text6, Text7, Label1
    // Written with "." as separator, for digitError to read.
    std::array<std::string, 3> numbers; // D, then x1 and x2 or re and im
    // Compared bit for bit in count.
    double stored = 0;                  // the window-level D
};

bool isNegative(const std::string& text) {
    // Only an ASCII '-' counts, as in the typed texts and the "." texts compared here.
    return text.starts_with('-');
}

// The design's rule for the root texts, written again here as part of the oracle.
void compose(Display& display, bool complex, bool aNegative) {
    // Real roots go into their boxes as they are; complex ones are joined into "re±im i" texts.
    const auto& [d, first, second] = display.numbers;
    if (!complex) {
        display.texts[0] = first;
        display.texts[1] = second;
    } else {
        const std::string& re = first;
        const std::string& im = second;
        const std::string magnitude = isNegative(im) ? im.substr(1) : im;
        // Here the first root's imaginary part carries a's sign. re "1" and im "-2" give "1-2 i"
        // and "1+2 i"; with a positive and im "2", "1+2 i" and "1-2 i".
        if (aNegative) { // im < 0: its own minus sign joins the parts
            display.texts[0] = re + im + " i";
            display.texts[1] = re + "+" + magnitude + " i";
        } else {
            display.texts[0] = re + "+" + im + " i";
            display.texts[1] = re + "-" + im + " i";
        }
    }
    display.texts[2] = d;
    display.texts[3] =
        std::string(complex ? runtime::texts::kComplexCaption : runtime::texts::kRealCaption);
}

Display ours(const Case& equation) {
    // The program's own path: the typed texts into the boxes, then calculate.
    solver::TextBoxes boxes({equation.a, equation.b, equation.c});
    solver::WindowValues values;
    Display display;
    try {
        const std::optional<solver::Roots> roots = solver::calculate(boxes, values);
        display.texts = {boxes.results[0], boxes.results[1], boxes.results[2], boxes.kind};
        // D as its box shows it, and the roots or the real and imaginary parts as "." texts.
        display.numbers = {boxes.results[2], (roots->complex ? roots->re : roots->first).text("."),
                           (roots->complex ? roots->im : roots->second).text(".")};
    } catch (const runtime::Error& error) {
        display.error = error.kind();
    }
    // Read after an error too, so the window-level D is compared in every case.
    display.stored = values.discriminant;
    return display;
}

std::string textOf(const reference::Part& part) {
    return runtime::formatDecimal(part.negative, part.digits, part.exponent, ".");
}

// The exact solution as the window should show it, built from the reference's correctly rounded
// parts. Any part not decided sets undecided, so check leaves the case out.
Display expected(const Case& equation, const reference::Solution& exact, bool& undecided) {
    Display display;
    // The double nearest the exact D is the value the window should keep.
    display.stored = exact.discriminant.nearest;
    const bool complex = exact.sign < 0;
    const std::array<const reference::Part*, 3> parts = {&exact.discriminant,
                                                         complex ? &exact.re : &exact.first,
                                                         complex ? &exact.im : &exact.second};
    for (const reference::Part* part : parts) {
        undecided = undecided || !part->decided;
        // A part whose nearest double is infinite means the window should report an overflow, not
        // show numbers.
        if (std::isinf(part->nearest))
            display.error = runtime::ErrorKind::Overflow;
    }
    if (display.error)
        return display;
    for (std::size_t i = 0; i < 3; ++i)
        display.numbers[i] = textOf(*parts[i]);
    // The sign of a is read from the typed text, as the window reads it.
    compose(display, complex, isNegative(equation.a));
    return display;
}

// The textbook formulas on the doubles nearest to the texts, shown the way the window shows a
// double.
Display textbookDisplay(const Case& equation) {
    // The textbook formulas see the doubles nearest the typed texts, as a program reading them
    // into doubles would.
    const textbook::Solution solution = textbook::solve(runtime::readNumber(equation.a).nearest,
                                                        runtime::readNumber(equation.b).nearest,
                                                        runtime::readNumber(equation.c).nearest);
    Display display;
    display.stored = solution.discriminant;
    const std::array<double, 3> values = {solution.discriminant,
                                          solution.complex ? solution.re : solution.first,
                                          solution.complex ? solution.im : solution.second};
    // A NaN anywhere gives InvalidOperation, even after an infinity has set Overflow; an infinity
    // gives Overflow only where no error is set yet.
    for (double value : values) {
        if (std::isnan(value))
            display.error = runtime::ErrorKind::InvalidOperation;
        else if (std::isinf(value) && !display.error)
            display.error = runtime::ErrorKind::Overflow;
    }
    if (display.error)
        return display;
    for (std::size_t i = 0; i < 3; ++i)
        display.numbers[i] = textbook::shown(values[i]);
    compose(display, solution.complex, isNegative(equation.a));
    return display;
}

// |shown - right| in units of the 15th significant digit of right, the exact value correctly
// rounded to 15 digits: 0 for a right text, 0.5 or more for a wrong one.
double digitError(const std::string& shownText, const reference::Part& exact) {
    // An exact 0 has no 15th digit to measure in, so only the text "0" is right and any other is
    // infinitely wrong.
    if (exact.digits == "0")
        return shownText == "0" ? 0 : HUGE_VAL;
    // Ample precision for a distance measured in units of the 15th digit.
    mp::Float shown(4000), truth(4000), unit(4000);
    mpfr_set_str(shown, shownText.c_str(), 10, MPFR_RNDN);
    // digits holds 15 significant digits, the first at 10^exponent, so the last stands at
    // 10^(exponent − 14). Digits "261803398874989" with exponent 0 give 2.61803398874989, and a
    // shown 2.61803398874990 is 1 unit off.
    const std::string exactText =
        (exact.negative ? "-" : "") + exact.digits + "e" + std::to_string(exact.exponent - 14);
    mpfr_set_str(truth, exactText.c_str(), 10, MPFR_RNDN);
    mpfr_sub(shown, shown, truth, MPFR_RNDN);
    mpfr_set_str(unit, ("1e" + std::to_string(exact.exponent - 14)).c_str(), 10, MPFR_RNDN);
    mpfr_div(shown, shown, unit, MPFR_RNDN);
    return std::fabs(mpfr_get_d(shown, MPFR_RNDN));
}

std::string caseText(const Case& equation) {
    return "a=" + equation.a + " b=" + equation.b + " c=" + equation.c;
}

void count(Tally& tally, const Case& equation, const Display& want, const Display& got,
           const reference::Solution& exact) {
    const bool exactFails = want.error.has_value();
    const bool shownFails = got.error.has_value();
    if (shownFails && !exactFails)
        ++tally.spuriousErrors;
    if (!shownFails && exactFails)
        ++tally.missedErrors;
    // The stored D must be the very double expected, bit for bit, so 0 and −0 differ.
    if (std::bit_cast<std::uint64_t>(got.stored) != std::bit_cast<std::uint64_t>(want.stored))
        ++tally.storedWrong;
    // A mismatch in errors also counts as wrong texts. Only the first wrong case is kept, for the
    // report.
    if (shownFails != exactFails || (!exactFails && got.texts != want.texts)) {
        ++tally.textsWrong;
        if (tally.firstWrong.empty())
            tally.firstWrong = caseText(equation) + ": shows \"" + got.texts[0] + "\" \"" +
                               got.texts[1] + "\" \"" + got.texts[2] + "\", exact \"" +
                               want.texts[0] + "\" \"" + want.texts[1] + "\" \"" + want.texts[2] +
                               "\"";
    }
    if (exactFails || shownFails)
        return;
    // Different captions mean a real solution against a complex one; the digits would then be
    // compared against the wrong parts.
    if (got.texts[3] != want.texts[3]) {
        ++tally.kindsWrong;
        return; // digits are compared only between numbers of the same kind of solution
    }
    const bool complex = exact.sign < 0;
    const std::array<const reference::Part*, 3> parts = {&exact.discriminant,
                                                         complex ? &exact.re : &exact.first,
                                                         complex ? &exact.im : &exact.second};
    // The worst error over D and the two numbers of every case, in units of the 15th digit.
    for (std::size_t i = 0; i < 3; ++i)
        tally.worstError = std::fmax(tally.worstError, digitError(got.numbers[i], *parts[i]));
}

} // namespace

// Both the program and the textbook formulas are held to the same expected display. A case the
// reference cannot decide is counted as undecided for both and compared for neither.
Comparison check(const Category& category) {
    Comparison result;
    for (const Case& equation : category.cases) {
        ++result.ours.cases;
        ++result.textbook.cases;
        const reference::Solution exact = reference::solve(equation.a, equation.b, equation.c);
        bool undecided = false;
        const Display want = expected(equation, exact, undecided);
        if (undecided) {
            ++result.ours.undecided;
            ++result.textbook.undecided;
            continue;
        }
        count(result.ours, equation, want, ours(equation), exact);
        count(result.textbook, equation, want, textbookDisplay(equation), exact);
    }
    return result;
}

// Every exact form a box offers must read back as the number the box shows. A working, where there
// is one, must have every step read as that number. A case that throws is left out uncounted.
FormTally checkExactForms(const Category& category) {
    FormTally tally;
    for (const Case& equation : category.cases) {
        solver::TextBoxes boxes({equation.a, equation.b, equation.c});
        solver::WindowValues values;
        std::optional<solver::Roots> roots;
        try {
            roots = solver::calculate(boxes, values);
        } catch (const runtime::Error&) {
            continue;
        }
        // What each box's form must read back as: the real number shown, or re and im.
        std::array<formreader::Value, 3> shown;
        if (roots->complex) {
            const std::string re = roots->re.text(".");
            // The second complex root is the first with its imaginary part negated; the third box
            // is D, always real.
            shown[0] = {re, roots->im.text(".")};
            shown[1] = {re, roots->im.negated().text(".")};
        } else {
            shown[0] = {boxes.results[0], "0"};
            shown[1] = {boxes.results[1], "0"};
        }
        shown[2] = {boxes.results[2], "0"};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& form = boxes.exactForms[i];
            ++tally.forms;
            // A form replaced by the too-long note is counted but not read.
            if (form == solver::tooLongNote()) {
                ++tally.tooLong;
                continue;
            }
            const std::optional<formreader::Value> value = formreader::evaluate(form);
            if (!value) {
                ++tally.unread;
                continue;
            }
            // Values are compared as the texts the reader writes, so they must agree digit for
            // digit.
            if (value->re != shown[i].re || value->im != shown[i].im) {
                ++tally.wrong;
                if (tally.firstWrong.empty())
                    tally.firstWrong = caseText(equation) + ": \"" + form + "\" reads " +
                                       value->re + " + " + value->im + " i, the box shows " +
                                       shown[i].re + " + " + shown[i].im + " i";
            }
            // The working is produced only on demand, by calling the box's function.
            const std::string working = boxes.workings[i]();
            if (working.empty())
                continue;
            ++tally.workings;
            const std::optional<std::vector<formreader::Value>> steps =
                formreader::evaluateWorking(working);
            if (!steps || steps->empty()) {
                ++tally.workingsUnread;
                continue;
            }
            for (const formreader::Value& step : *steps) {
                if (step.re == shown[i].re && step.im == shown[i].im)
                    continue;
                ++tally.workingsWrong;
                if (tally.firstWrong.empty())
                    tally.firstWrong = caseText(equation) + ": \"" + working + "\" has a step " +
                                       step.re + " + " + step.im + " i, the box shows " +
                                       shown[i].re + " + " + shown[i].im + " i";
                // One wrong step is enough: each working is counted wrong once at most.
                break;
            }
        }
    }
    return tally;
}

namespace {

// The typographic minus as "-", and the narrow spaces between digit groups left out, for the
// reference's texts.
std::string plainNumber(const std::string& text) {
    constexpr std::string_view kMinus = "\xE2\x88\x92";
    constexpr std::string_view kGroup = "\xE2\x80\xAF";
    std::string plain;
    // Steps through the bytes, taking a whole kMinus or kGroup sequence at a time, so a character
    // of several bytes is never split.
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = std::string_view(text).substr(at);
        if (rest.starts_with(kMinus)) {
            plain += '-';
            at += kMinus.size();
        } else if (rest.starts_with(kGroup)) {
            at += kGroup.size();
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

// What follows prefix in line, up to stop (or the end); nothing where line does not start so.
std::optional<std::string> after(const std::string& line, const std::string& prefix,
                                 const std::string& stop = {}) {
    // With an empty prefix every line matches, which reads a line up to stop. A stop that does not
    // occur gives nothing, not the whole rest.
    if (!line.starts_with(prefix))
        return std::nullopt;
    std::string rest = line.substr(prefix.size());
    if (!stop.empty()) {
        const std::size_t at = rest.find(stop);
        if (at == std::string::npos)
            return std::nullopt;
        rest.resize(at);
    }
    return rest;
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    // n separators give n + 1 parts, empty ones included: "a = " split on " = " is "a" and "".
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Whether an expression read comes to 0 exactly: the reader zeroes what cancels to far below
// its precision.
std::optional<bool> isZero(const std::string& expression) {
    const std::optional<formreader::Value> value = formreader::evaluate(expression);
    if (!value)
        return std::nullopt;
    // The reader writes an exact zero as "0" for both parts, so the comparison is on text.
    return value->re == "0" && value->im == "0";
}

// Both of a and b, each missing one counting as unread.
std::optional<bool> both(const std::optional<bool>& a, const std::optional<bool>& b) {
    if (!a || !b)
        return std::nullopt;
    return *a && *b;
}

// Each 'x' becomes the value in brackets: with("x² - 3x", "2") is "(2)² - 3(2)". No other 'x' may
// be in the text; a UTF-8 character of several bytes never holds the byte 'x'.
std::string with(const std::string& polynomial, const char* x) {
    std::string text;
    for (char c : polynomial)
        text += c == 'x' ? std::string("(") + x + ")" : std::string(1, c);
    return text;
}

// text with each from written as to. (Built anew, not with replace(): GCC 12 for Windows warns,
// wrongly, that replace() may copy a string onto itself.)
std::string replaced(const std::string& text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        if (std::string_view(text).substr(at).starts_with(from)) {
            result.append(to);
            at += from.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

// The expressions of "E1 = E2 = …" written in numbers (those with the letters of a formula
// left out).
std::vector<std::string> numbersOf(const std::string& chain) {
    // "b² − 4ac = 25 − 24 = 1" gives "25 − 24" and "1"; the formula's own step is not a number to
    // check.
    std::vector<std::string> numbers;
    for (const std::string& part : split(chain, " = "))
        if (part.find_first_of("abcx") == std::string::npos && part.find("Δ") == std::string::npos)
            numbers.push_back(part);
    return numbers;
}

// The equation of one case, as the reader writes its values from the texts typed.
struct Exact {
    std::string a, b, c;
    // Each field holds its typed text in brackets, so "-" + b negates the whole coefficient:
    // "-(−3)".
    std::string discriminant() const { return b + "² - 4·" + a + "·" + c; }
    std::string root(bool first) const {
        return "(-" + b + (first ? " + " : " - ") + "√(" + discriminant() + "))/(2·" + a + ")";
    }
    std::string at(const std::string& x) const {
        const std::string bracketed = "(" + x + ")";
        return a + "·" + bracketed + "² + " + b + "·" + bracketed + " + " + c;
    }
};

// One case's resolution read back, line by line.
class Reader {
public:
    // The case and the tally are held by reference, so the Reader must not outlive either.
    Reader(const Case& equation, ResolutionTally& tally)
        : m_exact{"(" + equation.a + ")", "(" + equation.b + ")", "(" + equation.c + ")"},
          m_case(equation), m_tally(tally) {}

    // Dispatches on the line's opening words, which must match the resolution's own wording
    // exactly. A line that matches none is passed over uncounted; one holding the too-long note is
    // skipped without counting. The first branch that matches wins.
    void read(const std::string& line) {
        if (line.find(solver::tooLongNote()) != std::string::npos)
            return; // left out, and said so
        // Kept for the messages that name the first unread or wrong line.
        m_line = line;
        if (const auto polynomial = after(line, "Ecuación: ", " = 0 (")) {
            check(samePolynomial(*polynomial));
        } else if (const auto working = after(line, "Discriminante: ")) {
            for (const std::string& step : numbersOf(*working))
                check(equal(step, m_exact.discriminant()));
        } else if (const auto withoutX = after(line, "Ecuación incompleta (b = 0")) {
            const std::string method = ": despejamos x²: ";
            // The prefix stops before the bracket closes, so headings that go on after "(b = 0"
            // land here too. The steps start after the method's phrase.
            withoutB(withoutX->substr(withoutX->find(method) + method.size()));
        } else if (const auto factored = after(line, "Ecuación incompleta (c = 0): sacamos factor "
                                                     "común: ")) {
            const std::vector<std::string> steps = split(*factored, " → ");
            // The first step is the polynomial set to 0, read up to " = 0".
            check(samePolynomial(*after(steps[0], "", " = 0")));
            const std::size_t o = steps[1].find(" o ");
            // The second step names two factors joined by " o ". The second factor must vanish at
            // x = −b/a, the nonzero root of a x² + b x; without " o " the line is unread.
            check(o == std::string::npos ? std::optional<bool>()
                                         : equal(with(*after(steps[1].substr(o + 3), "", " = 0"),
                                                      ("-" + m_exact.b + "/" + m_exact.a).c_str()),
                                                 "0"));
            roots(steps.back());
        } else if (const auto real = after(line, "x = ")) {
            byTheFormula(*real);
        } else if (const auto complex = after(line, "En los números complejos: x = ")) {
            byTheFormula(*complex);
        } else if (line.starts_with("x₁ = ")) {
            roots(line);
        } else if (const auto parts = after(line, "Vértice: xᵥ = −b/(2a) = ")) {
            vertex(*parts);
        } else if (const auto h = after(line, "Eje de simetría: x = ")) {
            check(equal(*h, vertexX()));
        } else if (const auto minimum = after(line, "a > 0: la parábola abre hacia arriba; "
                                                    "mínimo en V = (")) {
            check(both(sign(m_exact.a, 1), point(*minimum, vertexX(), vertexY())));
        } else if (const auto maximum = after(line, "a < 0: la parábola abre hacia abajo; "
                                                    "máximo en V = (")) {
            check(both(sign(m_exact.a, -1), point(*maximum, vertexX(), vertexY())));
        } else if (const auto cuts = after(line, "Cortes con el eje X: (")) {
            const std::vector<std::string> two = split(*cuts, ") y (");
            // Splitting on ") y (" takes the first point's closing bracket, so it is put back for
            // point().
            check(two.size() == 2 ? both(point(two[0] + ")", m_exact.root(true), "0"),
                                         point(two[1], m_exact.root(false), "0"))
                                  : std::optional<bool>());
        } else if (const auto xCut = after(line, "Corte con el eje X: (")) {
            check(point(*xCut, vertexX(), "0"));
        } else if (line.starts_with("Δ > 0: ")) {
            check(sign(m_exact.discriminant(), 1));
        } else if (line.starts_with("Δ = 0: ")) {
            check(equal(m_exact.discriminant(), "0"));
        } else if (line.starts_with("Δ < 0: ")) {
            check(sign(m_exact.discriminant(), -1));
        } else if (const auto yCut = after(line, "Corte con el eje Y: (")) {
            check(point(*yCut, "0", m_exact.c));
        } else if (const auto forms = after(line, "Forma factorizada: ")) {
            for (const std::string& form : split(*forms, " = "))
                check(samePolynomial(form));
        } else if (const auto form = after(line, "Forma canónica: ")) {
            check(samePolynomial(*form));
        } else if (const auto checked = after(line, "Comprobación: ")) {
            comprobacion(*checked);
        }
    }

    // The values written beside the roots, "≈ 2.62" or "= 0.125", by root; empty for a root
    // written plain.
    const std::array<std::optional<std::string>, 2>& values() const { return m_values; }

private:
    // Each call counts one line. Nothing read counts as unread, false as wrong, and only the first
    // of each is kept with its line.
    void check(const std::optional<bool>& right) {
        ++m_tally.lines;
        if (!right) {
            ++m_tally.unread;
            if (m_tally.firstUnread.empty())
                m_tally.firstUnread = caseText(m_case) + ": \"" + m_line + "\"";
        } else if (!*right) {
            ++m_tally.wrong;
            if (m_tally.firstWrong.empty())
                m_tally.firstWrong = caseText(m_case) + ": \"" + m_line + "\"";
        }
    }

    std::optional<bool> equal(const std::string& text, const std::string& exact) const {
        // Two expressions are equal where their difference reads as exactly 0.
        return isZero(text + " - (" + exact + ")");
    }

    // Whether a real value has the sign given, -1 or 1.
    static std::optional<bool> sign(const std::string& text, int expected) {
        const std::optional<formreader::Value> value = formreader::evaluate(text);
        if (!value || value->im != "0")
            return std::nullopt;
        // 0 has neither sign, so a zero value fails either expectation.
        return value->re != "0" && value->re.starts_with('-') == (expected < 0);
    }

    std::string vertexX() const { return "-" + m_exact.b + "/(2·" + m_exact.a + ")"; }
    // yᵥ = −Δ/(4a), written from the typed coefficients.
    std::string vertexY() const {
        return "-(" + m_exact.discriminant() + ")/(4·" + m_exact.a + ")";
    }

    // "x, y)" against x and y: the coordinates as the window writes them, ", " between.
    std::optional<bool> point(const std::string& text, const std::string& x,
                              const std::string& y) const {
        // The y coordinate runs from after ", " to just before the final ")": for "1, 2)" (size 5,
        // comma at 1) that is substr(3, 1), "2".
        const std::size_t comma = text.find(", ");
        if (comma == std::string::npos || !text.ends_with(")"))
            return std::nullopt;
        return both(equal(text.substr(0, comma), x),
                    equal(text.substr(comma + 2, text.size() - comma - 3), y));
    }

    // A polynomial against a x² + b x + c at four points: the same polynomial of degree 2.
    std::optional<bool> samePolynomial(const std::string& text) const {
        // A polynomial of degree at most 3 that agrees with a x² + b x + c at four points is that
        // polynomial. The loop stops at the first point unread or wrong.
        for (const char* x : {"0", "1", "-1", "2"}) {
            const std::optional<bool> same = equal(with(text, x), m_exact.at(x));
            if (!same || !*same)
                return same;
        }
        return true;
    }

    // An expression with "±": with "+" and with "−" it is the two roots, in either order.
    std::optional<bool> bothRoots(const std::string& text) const {
        // With "±" read as "+" and as "-", the two results must be the two roots, in either order.
        const std::string plus = replaced(text, "±", "+"), minus = replaced(text, "±", "-");
        const auto is = [&](const std::string& value, bool first) {
            return equal(value, m_exact.root(first));
        };
        const std::optional<bool> inOrder = both(is(plus, true), is(minus, false));
        if (inOrder && *inOrder)
            return inOrder;
        return both(is(plus, false), is(minus, true));
    }

    // "x₁ = F1 ≈ v1, x₂ = F2 ≈ v2": each form the root exactly, each value kept for the
    // rounding's check.
    void roots(const std::string& list) {
        const std::string first = "x₁ = ", then = ", x₂ = ";
        // The first form runs from "x₁ = " to ", x₂ = " and the second to the end of the list;
        // either marker missing makes the list unread.
        const std::size_t at = list.find(first), second = list.find(then);
        if (at == std::string::npos || second == std::string::npos) {
            check(std::nullopt);
            return;
        }
        const std::string texts[] = {list.substr(at + first.size(), second - at - first.size()),
                                     list.substr(second + then.size())};
        for (std::size_t i = 0; i < 2; ++i)
            rootValue(texts[i], i == 0);
    }

    // "F", "F ≈ v" or "F = v" for one root.
    void rootValue(const std::string& text, bool first) {
        const std::size_t approximately = text.find(" ≈ ");
        const std::size_t exactly = text.rfind(" = ");
        // Where neither sign appears both positions are npos, so the whole text is the form. rfind
        // takes the last " = " as the one before the value.
        const std::size_t end = std::min(approximately, exactly);
        check(equal(text.substr(0, end), m_exact.root(first)));
        const std::size_t index = first ? 0 : 1;
        // The value is kept from its sign on, "≈ 2.62" or "= 0.125", for checkResolution. An empty
        // text marks a root written plain.
        if (approximately != std::string::npos)
            m_values[index] = text.substr(approximately + 1);
        else if (exactly != std::string::npos)
            m_values[index] = text.substr(exactly + 1);
        else
            m_values[index] = std::string();
    }

    // "(−b ± √Δ)/(2a) = E1 = E2 → x₁ = …", or a double root "−b/(2a) = E = F (solución doble)".
    void byTheFormula(const std::string& working) {
        const std::string doubleRoot = " (solución doble)";
        // A double root gives one value for both roots.
        if (working.ends_with(doubleRoot)) {
            std::vector<std::string> steps =
                numbersOf(working.substr(0, working.size() - doubleRoot.size()));
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const std::size_t approximately = steps[i].find(" ≈ ");
                // The value beside "≈" is kept for both roots and cut off the step, which is then
                // checked as exact.
                if (approximately != std::string::npos) {
                    m_values = {steps[i].substr(approximately + 1),
                                steps[i].substr(approximately + 1)};
                    steps[i].resize(approximately);
                } else if (i + 1 == steps.size() && i > 0 &&
                           steps[i].find_first_of("/") == std::string::npos &&
                           steps[i - 1].find("/") != std::string::npos &&
                           steps[i - 1].find("(2·") == std::string::npos) {
                    // "1/2 = 0.5": the exact value beside a fraction, not the formula's step.
                    m_values = {"= " + steps[i], "= " + steps[i]};
                }
                // A double root is −b/(2a): the formula's √0 would not cancel in binary.
                check(equal(steps[i], vertexX()));
            }
            return;
        }
        // Without the arrow there are no roots to read, so the line is unread.
        const std::size_t arrow = working.find(" → ");
        if (arrow == std::string::npos) {
            check(std::nullopt);
            return;
        }
        for (const std::string& step : numbersOf(working.substr(0, arrow)))
            check(bothRoots(step));
        // The rest still starts with the arrow; roots() finds "x₁ = " inside it.
        roots(working.substr(arrow));
    }

    // "3x² = 12 → x² = 4 → x = ±√4 = ±2", or "…: no tiene solución real.", or for c = 0 too
    // "x = 0 (solución doble)".
    void withoutB(const std::string& chain) {
        for (std::string step : split(chain, " → ")) {
            const std::string none = ": no tiene solución real.";
            // The sentence for no real roots: −c/a must be negative. The step is then read without
            // it.
            if (step.ends_with(none)) {
                step.resize(step.size() - none.size());
                check(sign("-" + m_exact.c + "/" + m_exact.a, -1));
            }
            if (const auto value = after(step, "x² = ")) {
                check(equal(*value, "-" + m_exact.c + "/" + m_exact.a));
            } else if (const auto roots = after(step, "x = ")) {
                const std::string doubleRoot = " (solución doble)";
                if (roots->ends_with(doubleRoot)) {
                    check(equal(roots->substr(0, roots->size() - doubleRoot.size()), vertexX()));
                    // A double root written alone has no value beside it.
                    m_values = {std::string(), std::string()};
                    continue;
                }
                for (const std::string& part : numbersOf(*roots))
                    check(bothRoots(part));
            } else {
                // a x² = −c: the coefficient of x², then −c.
                const std::string square = "x² = ";
                const std::size_t equals = step.find(square);
                if (equals == std::string::npos) {
                    check(std::nullopt);
                    continue;
                }
                const std::string coefficient = step.substr(0, equals);
                // The coefficient written before x² may be empty for 1, or a bare typographic
                // minus for −1.
                check(both(equal(coefficient.empty()  ? "1"
                                 : coefficient == "−" ? "-1"
                                                      : coefficient,
                                 m_exact.a),
                           equal(step.substr(equals + square.size()), "-" + m_exact.c)));
            }
        }
    }

    // "H; yᵥ = SUB = K → V = (H, K)".
    void vertex(const std::string& parts) {
        const std::string ordinate = "; yᵥ = ", vertex = " → V = (";
        // The vertex's x, then its y's steps up to the arrow, then the point; a missing marker
        // makes the line unread.
        const std::size_t semicolon = parts.find(ordinate);
        const std::size_t arrow = parts.find(vertex);
        if (semicolon == std::string::npos || arrow == std::string::npos) {
            check(std::nullopt);
            return;
        }
        check(equal(parts.substr(0, semicolon), vertexX()));
        const std::size_t from = semicolon + ordinate.size();
        for (const std::string& step : numbersOf(parts.substr(from, arrow - from)))
            check(equal(step, vertexY()));
        check(point(parts.substr(arrow + vertex.size()), vertexX(), vertexY()));
    }

    // "x = 3: SUB = TERMS = 0 ✓; …", or "x₁ + x₂ = … = −b/a ✓; x₁·x₂ = … = c/a ✓".
    void comprobacion(const std::string& text) {
        const std::string holds = " ✓";
        // The sum and product check: each chain must end in the check mark, or it counts as wrong,
        // not unread. Each numeric step must equal −b/a or c/a.
        if (const auto sum = after(text, "x₁ + x₂ = ", "; x₁·x₂ = ")) {
            const std::string between = "; x₁·x₂ = ";
            const std::string product = text.substr(text.find(between) + between.size());
            for (const auto& [chain, exact] : {std::pair{*sum, "-" + m_exact.b + "/" + m_exact.a},
                                               std::pair{product, m_exact.c + "/" + m_exact.a}}) {
                if (!chain.ends_with(holds)) {
                    check(false);
                    continue;
                }
                for (const std::string& step :
                     numbersOf(chain.substr(0, chain.size() - holds.size())))
                    check(equal(step, exact));
            }
            return;
        }
        // Otherwise one substitution per root, "x = 3: … = 0 ✓". The root itself must make the
        // polynomial 0.
        for (const std::string& substitution : split(text, "; ")) {
            const auto x = after(substitution, "x = ", ": ");
            if (!x || !substitution.ends_with(" = 0" + holds)) {
                check(std::nullopt);
                continue;
            }
            check(equal(m_exact.at(*x), "0"));
            // 6 skips "x = " and ": " around the root. The chain's last step, "0", is checked
            // along with the rest.
            const std::string chain = substitution.substr(x->size() + 6);
            for (const std::string& step : numbersOf(chain.substr(0, chain.size() - holds.size())))
                check(equal(step, "0"));
        }
    }

    Exact m_exact;
    const Case& m_case;
    ResolutionTally& m_tally;
    std::string m_line;
    // Filled by rootValue or byTheFormula; empty where no roots line was read.
    std::array<std::optional<std::string>, 2> m_values;
};

// A value rounded as the resolution writes it: places decimals, or the value's own where it is
// exact with fewer.
std::string written(const reference::Fixed& part) {
    // An exact value loses its trailing zeros and then a bare point: "0.500" gives "0.5" and
    // "3.000" gives "3". A rounded value keeps every place, "2.620".
    std::string text = part.text;
    if (part.exact && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text;
}

} // namespace

// For each case the window solves, reads every line of the resolution at a number of places that
// turns through 0 to kMostPlaces. The values written beside the roots are then checked against the
// reference's rounding.
ResolutionTally checkResolution(const Category& category) {
    ResolutionTally tally;
    int turn = 0;
    for (const Case& equation : category.cases) {
        solver::TextBoxes boxes({equation.a, equation.b, equation.c});
        solver::WindowValues values;
        try {
            if (!solver::calculate(boxes, values))
                continue;
        } catch (const runtime::Error&) {
            continue;
        }
        // Only cases that reach this line take a turn, so the places cycle over the solved cases.
        const int places = turn++ % (solver::kMostPlaces + 1);
        Reader reader(equation, tally);
        for (const std::string& line : boxes.resolution->lines(places))
            reader.read(line);

        // The values beside the roots, at places decimals, against the reference's rounding.
        const auto round = [&](reference::Which which, int at) {
            return reference::rounded(equation.a, equation.b, equation.c, which, at);
        };
        std::array<reference::Fixed, 2> parts = {
            round(reference::Which::FirstOrReal, places),
            round(reference::Which::SecondOrImaginary, places)};
        // A rounding the reference cannot decide is counted as undecided and not compared.
        if (!parts[0].decided || !parts[1].decided) {
            ++tally.undecided;
            continue;
        }
        // A value that no number of decimals shows a digit of, or with more than 15 digits before
        // the point, is written with a power of ten: that is the boxes' rounding, checked
        // elsewhere.
        const auto powerOfTen = [&](const reference::Fixed& part, reference::Which which) {
            // starts_with gives 0 or 1, skipping a leading minus.
            const std::string digits = part.text.substr(part.text.starts_with('-'));
            // The count of digits before the point, or all of them where there is none.
            const std::size_t point = std::min(digits.find('.'), digits.size());
            if (point > 15)
                return true;
            // A nonzero digit, or an exact value, is written in decimals.
            if (digits.find_first_not_of("0.") != std::string::npos || part.exact)
                return false;
            const reference::Fixed finest = round(which, solver::kMostPlaces);
            // Still all zeros at kMostPlaces means no number of decimals shows a digit, so the
            // power-of-ten form is used.
            return finest.text.find_first_not_of("-0.") == std::string::npos;
        };
        if (powerOfTen(parts[0], reference::Which::FirstOrReal) ||
            powerOfTen(parts[1], reference::Which::SecondOrImaginary))
            continue;
        const bool complex = boxes.kind == runtime::texts::kComplexCaption;
        for (std::size_t root = 0; root < 2; ++root) {
            const std::optional<std::string>& shown = reader.values()[root];
            if (!shown || shown->empty())
                continue; // a plain form, or none written
            std::string want;
            bool exact = false;
            if (!complex) {
                want = written(parts[root]);
                exact = parts[root].exact;
            } else {
                // The first root's imaginary part has the sign of a, even where it rounds to 0.
                std::string im = written(parts[1]);
                // The first root's sign is a's sign, and the second root's is the opposite.
                const bool negative = isNegative(equation.a) != (root == 1);
                if (im.starts_with('-'))
                    im.erase(0, 1);
                // An exact zero real part is left out: "-0.87 i" rather than "0 - 0.87 i".
                const bool reZero =
                    parts[0].exact && parts[0].text.find_first_not_of("-0.") == std::string::npos;
                // Example: re "1.5", im "0.87" and a positive give "1.5 + 0.87 i" for the first
                // root and "1.5 - 0.87 i" for the second.
                want = (reZero ? std::string(negative ? "-" : "")
                               : written(parts[0]) + (negative ? " - " : " + ")) +
                       im + " i";
                exact = parts[0].exact && parts[1].exact;
            }
            // "= " only where every part is exact; otherwise "≈ ".
            want = (exact ? "= " : "≈ ") + want;
            ++tally.approximations;
            // The shown text uses the typographic minus and grouped digits, which plainNumber
            // turns into the reference's plain form.
            if (plainNumber(*shown) != want) {
                ++tally.wrong;
                if (tally.firstWrong.empty())
                    tally.firstWrong = caseText(equation) + " at " + std::to_string(places) +
                                       " places: \"" + *shown + "\", reference \"" + want + "\"";
            }
        }
    }
    return tally;
}

} // namespace accuracy
