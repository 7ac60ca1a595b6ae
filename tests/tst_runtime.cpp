// SPDX-License-Identifier: MIT
// Conversions between box texts and doubles, and the sentences of the error report.
#include "compare_bits.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using runtime::ErrorKind;
using runtime::Subject;

// Registering these types lets addColumn and QFETCH carry them as column values, which the
// data-driven slots below need.
Q_DECLARE_METATYPE(ErrorKind)
Q_DECLARE_METATYPE(runtime::Error)
Q_DECLARE_METATYPE(std::string)

namespace {

// Keeps only the nearest double of readNumber's result; a runtime::Error thrown by readNumber
// passes straight out.
double nearest(const std::string& text) {
    return runtime::readNumber(text).nearest;
}

// The kind of error readNumber() raises for text, or nullopt-like -1 when it accepts it.
int refusal(const std::string& text) {
    // Only runtime::Error is caught; any other exception reaches QTest and fails the slot.
    try {
        nearest(text);
        return -1;
    } catch (const runtime::Error& error) {
        // The kind as an int, so one QCOMPARE can set it against the expected kind and show an
        // accepted text as -1.
        return static_cast<int>(error.kind());
    }
}

} // namespace

// QTest runs each slot ending in _data, then the slot of the same name once per row; QFETCH names
// and types must match those given to addColumn.
class TestRuntime : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void refusalKeepsTheText();
    void roundsCorrectly();
    void sentences_data();
    void sentences();
    void exactDecimal_data();
    void exactDecimal();
    void fractions_data();
    void fractions();
    void localeSeparator();
    void roundTripText_data();
    void roundTripText();
    void typeset_data();
    void typeset();
};

// Each row pairs a text with the double it must read as, compared bit for bit, so -0.0 and 0.0 are
// told apart; underflow reads as a signed zero down to 10^-100000.
void TestRuntime::accepted_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << std::string("42") << 42.0;
    QTest::newRow("negative") << std::string("-3") << -3.0;
    QTest::newRow("plus sign") << std::string("+7") << 7.0;
    // The literal is split because a hex escape runs on through every hex digit: "\xE2\x88\x922.5"
    // would make \x922 one escape; the rows below split theirs for the same reason.
    QTest::newRow("typographic minus") << std::string("\xE2\x88\x92"
                                                      "2.5")
                                       << -2.5;
    QTest::newRow("point") << std::string("0.5") << 0.5;
    QTest::newRow("comma") << std::string("0,5") << 0.5;
    QTest::newRow("leading separator") << std::string(",25") << 0.25;
    QTest::newRow("trailing separator") << std::string("3.") << 3.0;
    QTest::newRow("exponent") << std::string("1e3") << 1000.0;
    QTest::newRow("capital exponent with sign") << std::string("2.5E-2") << 0.025;
    QTest::newRow("exponent with plus") << std::string("1e+2") << 100.0;
    QTest::newRow("comma and exponent") << std::string("-1,5e1") << -15.0;
    QTest::newRow("blanks around") << std::string("  \t8 \t") << 8.0;
    QTest::newRow("no-break spaces") << std::string("\xC2\xA0"
                                                    "9"
                                                    "\xC2\xA0")
                                     << 9.0;
    // The sign of zero survives the reading.
    QTest::newRow("negative zero") << std::string("-0") << -0.0;
    QTest::newRow("leading zeros") << std::string("000012") << 12.0;
    QTest::newRow("largest double")
        << std::string("1.7976931348623157e308") << std::numeric_limits<double>::max();
    QTest::newRow("subnormal") << std::string("4.9406564584124654e-324")
                               << std::numeric_limits<double>::denorm_min();
    QTest::newRow("below the smallest subnormal") << std::string("1e-400") << 0.0;
    QTest::newRow("negative below the smallest") << std::string("-1e-400") << -0.0;
    QTest::newRow("many digits below range") << std::string("0.0000000001e-330") << 0.0;
    QTest::newRow("smallest accepted") << std::string("1e-100000") << 0.0;
    // "1." and 998 zeros make exactly 1000 characters, the longest accepted; with 999 zeros the
    // text is 1001 long and refused as TooLong.
    QTest::newRow("1000 characters, the longest read") << "1." + std::string(998, '0') << 1.0;
    // 0.99e-99999 is 9.9·10^-100000, just above the 10^-100000 bound, so it is accepted as 0.
    QTest::newRow("smallest accepted, many digits") << std::string("0.99e-99999") << 0.0;
    // A zero significand makes any exponent harmless, even 18446744073709551621, which is 2^64 +
    // 5.
    QTest::newRow("zero with huge exponent") << std::string("0e99999999999") << 0.0;
    QTest::newRow("zero with an exponent past 2^64")
        << std::string("-0.000e18446744073709551621") << -0.0;
    // More digits than a double holds are rounded to the nearest double, here the one M_PI names.
    QTest::newRow("long but plausible")
        << std::string("3.14159265358979323846264338327950288419716939937510") << M_PI;
}

void TestRuntime::accepted() {
    QFETCH(std::string, text);
    QFETCH(double, expected);
    COMPARE_BITS(nearest(text), expected);
}

// Each row pairs a text with the ErrorKind it must raise; most are Conversion, the rest are length
// and range refusals.
void TestRuntime::refused_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<ErrorKind>("kind");

    const auto conversion = ErrorKind::Conversion;
    QTest::newRow("empty") << std::string() << conversion;
    QTest::newRow("blanks") << std::string("   ") << conversion;
    QTest::newRow("letters") << std::string("abc") << conversion;
    // Blanks are accepted only around the number, never inside it.
    QTest::newRow("inner blank") << std::string("1 2") << conversion;
    QTest::newRow("two separators") << std::string("1.2.3") << conversion;
    // Comma and point are both decimal separators, so "1,000.5" has two and is refused, never read
    // as thousands.
    QTest::newRow("thousands and decimals") << std::string("1,000.5") << conversion;
    QTest::newRow("inf") << std::string("inf") << conversion;
    QTest::newRow("infinity") << std::string("-Infinity") << conversion;
    QTest::newRow("nan") << std::string("nan") << conversion;
    QTest::newRow("hexadecimal") << std::string("0x10") << conversion;
    QTest::newRow("exponent without digits") << std::string("1e") << conversion;
    QTest::newRow("exponent sign only") << std::string("1e-") << conversion;
    QTest::newRow("exponent alone") << std::string("e5") << conversion;
    // A sign must be single and must touch the digits, as "- 1" below shows too.
    QTest::newRow("double sign") << std::string("--1") << conversion;
    QTest::newRow("sign alone") << std::string("-") << conversion;
    QTest::newRow("separator alone") << std::string(".") << conversion;
    QTest::newRow("trailing letter") << std::string("12a") << conversion;
    QTest::newRow("sign after blank inside") << std::string("- 1") << conversion;
    // Unsplit, "\0" and "2" would form the octal escape \02; the explicit length 3 keeps the NUL,
    // where a C string would end.
    QTest::newRow("NUL inside") << std::string("1\0"
                                               "2",
                                               3)
                                << conversion;
    QTest::newRow("fullwidth digit") << std::string("\xEF\xBC\x91") << conversion;
    QTest::newRow("broken UTF-8") << std::string("1\xC3") << conversion;
    // 30000 digits would also overflow, yet the row expects TooLong, not Overflow.
    QTest::newRow("long paste") << std::string(30000, '1') << ErrorKind::TooLong;
    QTest::newRow("beyond the double range") << std::string("1e400") << ErrorKind::Overflow;
    QTest::newRow("negative beyond the range") << std::string("-2e308") << ErrorKind::Overflow;
    QTest::newRow("huge exponent") << std::string("1e99999999999999999999") << ErrorKind::Overflow;
    // Magnitudes too small are refused as Conversion, while "1e-400" is accepted as 0: only values
    // below 10^-100000 are refused.
    QTest::newRow("huge negative exponent") << std::string("5e-99999999999999999999") << conversion;
    // An exponent beyond every integer type: nothing may wrap it round into the range (2^64 + 5
    // would wrap to 5), above it or below it.
    QTest::newRow("exponent past 2^64")
        << std::string("1e18446744073709551621") << ErrorKind::Overflow;
    QTest::newRow("negative exponent past 2^64")
        << std::string("1e-18446744073709551621") << conversion;
    // With its two integer digits counted, the value is 1.05·10^2147483648, one power past the
    // largest 32-bit int; in the next row the zeros after the point take it to 10^-2147483652.
    QTest::newRow("exponent at the int's end, digits after it")
        << std::string("10.5e2147483647") << ErrorKind::Overflow;
    QTest::newRow("exponent at the int's other end, digits before it")
        << std::string("0.00001e-2147483647") << conversion;
    // 9.99·10^-100001 sits just under 10^-100000, the counterpart of the accepted "0.99e-99999".
    QTest::newRow("just below 1e-100000") << std::string("9.99e-100001") << conversion;
    QTest::newRow("1001 characters") << "1." + std::string(999, '0') << ErrorKind::TooLong;
    // 900 zeros after the point put the 1 at 10^-901, so with e-99100 the value is 10^-100001,
    // refused though the text is far under 1000 characters.
    QTest::newRow("below 1e-100000, many zeros")
        << std::string("0." + std::string(900, '0') + "1e-99100") << conversion;
    // 400 nines stay under the length limit, so their size, near 10^400, is what is refused.
    QTest::newRow("many digits beyond range") << std::string(400, '9') << ErrorKind::Overflow;
}

void TestRuntime::refused() {
    QFETCH(std::string, text);
    QFETCH(ErrorKind, kind);
    QCOMPARE(refusal(text), static_cast<int>(kind));
}

// The refusal keeps the text exactly as typed, blanks included, under Subject::Text; at() yields
// an error for a given box with the same text.
void TestRuntime::refusalKeepsTheText() {
    try {
        nearest(" 1,2,3 ");
        // Reached only if the text is accepted.
        QFAIL("accepted");
    } catch (const runtime::Error& error) {
        QCOMPARE(error.text(), std::string(" 1,2,3 "));
        QCOMPARE(error.subject(), Subject::Text);
        const runtime::Error attributed = error.at(Subject::CoefficientB);
        QCOMPARE(attributed.subject(), Subject::CoefficientB);
        QCOMPARE(attributed.text(), error.text());
    }
}

// The long decimal of the first two checks is exactly 1 + 2^-53, halfway between 1 and 1 + 2^-52;
// the exact tie goes to the even significand, 1.0.
void TestRuntime::roundsCorrectly() {
    // Bit for bit: a conversion that rounds twice (through a long double, say) is one double off
    // on these, which a fuzzy comparison would let through.
    // Halfway between 1 and the next double, plus a little: rounds up.
    COMPARE_BITS(nearest("1.00000000000000011102230246251565404236316680908203125001"),
                 std::nextafter(1.0, 2.0));
    // Exactly halfway: to even.
    COMPARE_BITS(nearest("1.00000000000000011102230246251565404236316680908203125"), 1.0);
    // Halfway between two doubles, minus a little that an 80-bit long double drops.
    COMPARE_BITS(nearest("9007199254740993.0000000000000001"), 9007199254740994.0);
    // 9007199254740993 is 2^53 + 1, halfway between 2^53 and 2^53 + 2; a sliver below it must
    // round down to 2^53, as a sliver above rounded up.
    COMPARE_BITS(nearest("9007199254740992.9999999999999999"), 9007199254740992.0);
    COMPARE_BITS(nearest("0,1"), 0.1);
    // The text lies just below DBL_MIN and must land on the largest subnormal, written
    // 2.2250738585072009e-308.
    COMPARE_BITS(nearest("2.2250738585072011e-308"), 2.2250738585072009e-308);
    // Halfway between 0 and the smallest subnormal, plus a little.
    COMPARE_BITS(nearest("2.4703282292062328e-324"), std::numeric_limits<double>::denorm_min());
    // Half of denorm_min is about 2.47032822920623272e-324, so "…328" is above it and rounds up,
    // while "…327" is below and gives a zero that keeps its minus sign.
    COMPARE_BITS(nearest("-2.4703282292062327e-324"), -0.0);
}

// Each row pairs an error with the Spanish sentence for it; a typed text is quoted in «», and
// errors without one say the value exceeds the largest representable number.
void TestRuntime::sentences_data() {
    QTest::addColumn<runtime::Error>("error");
    QTest::addColumn<QString>("expected");

    using runtime::Error;
    QTest::newRow("bad coefficient")
        << Error(ErrorKind::Conversion, Subject::CoefficientB, "abc")
        << QStringLiteral("El coeficiente b no es un número válido: «abc».");
    QTest::newRow("coefficient too large")
        << Error(ErrorKind::Overflow, Subject::CoefficientA, "1e400")
        << QStringLiteral("El coeficiente a es demasiado grande: «1e400».");
    QTest::newRow("discriminant too large")
        << Error(ErrorKind::Overflow, Subject::Discriminant)
        << QStringLiteral("El valor del discriminante es demasiado grande: supera el mayor "
                          "número que se puede representar.");
    QTest::newRow("root too large")
        << Error(ErrorKind::Overflow, Subject::SecondRoot)
        << QStringLiteral("El valor de la segunda raíz es demasiado grande: supera el mayor "
                          "número que se puede representar.");
    // a = 0: the sentence follows what the equation then is, whichever error its first root met.
    // A paste of any length: said to be too long, never "not a number".
    QTest::newRow("too long") << Error(ErrorKind::TooLong, Subject::CoefficientC, "1000")
                              << QStringLiteral("El coeficiente c tiene más de 1000 caracteres: "
                                                "no es un número que se pueda escribir.");
    // The first-degree case carries two texts, the equation and its solution, both placed in the
    // sentence.
    QTest::newRow("a is zero, first degree")
        << Error(ErrorKind::DivisionByZero, Subject::FirstDegree, "2x − 4 = 0", "2")
        << QStringLiteral("a = 0: no es una ecuación de segundo grado, sino de primer grado: "
                          "2x − 4 = 0, cuya solución es x = 2.");
    // Both zero-coefficient rows share InvalidOperation; only the subject chooses between no
    // solution and any number.
    QTest::newRow("a and b are zero")
        << Error(ErrorKind::InvalidOperation, Subject::NoSolution, "0x² + 0x + 5 = 0")
        << QStringLiteral("a = 0: no es una ecuación de segundo grado: 0x² + 0x + 5 = 0 no tiene "
                          "solución.");
    QTest::newRow("all zero")
        << Error(ErrorKind::InvalidOperation, Subject::AnyNumber, "0x² + 0x + 0 = 0")
        << QStringLiteral("a = 0: no es una ecuación de segundo grado: 0x² + 0x + 0 = 0 se "
                          "cumple para cualquier número x.");
}

void TestRuntime::sentences() {
    QFETCH(runtime::Error, error);
    QFETCH(QString, expected);
    // describe() returns UTF-8, turned into a QString so the accented letters and « » compare as
    // characters.
    QCOMPARE(QString::fromStdString(runtime::describe(error)), expected);
}

// A decimal splits into sign, a significand stripped of leading and trailing zeros, and a power of
// ten: "1200.500" gives 12005·10^-1, "-000.00120" gives 12·10^-4 with the sign set.
void TestRuntime::exactDecimal_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<std::string>("significand");
    QTest::addColumn<long>("exponent");

    QTest::newRow("comma") << std::string("1,1") << false << std::string("11") << -1L;
    QTest::newRow("exponent") << std::string("2.5e-3") << false << std::string("25") << -4L;
    QTest::newRow("typographic minus") << std::string("\xE2\x88\x92"
                                                      "0,6")
                                       << true << std::string("6") << -1L;
    QTest::newRow("trailing zeros")
        << std::string("1200.500") << false << std::string("12005") << -1L;
    QTest::newRow("leading zeros") << std::string("-000.00120") << true << std::string("12") << -4L;
    QTest::newRow("whole with zeros") << std::string("3000") << false << std::string("3") << 3L;
    // Zero has an empty significand, exponent 0 and no sign, whereas the nearest double of such
    // texts keeps -0.0.
    QTest::newRow("zero has no sign") << std::string("-0.000e5") << false << std::string() << 0L;
    // The exact reading keeps values that are 0 as doubles, here 1·10^-400.
    QTest::newRow("below the doubles")
        << std::string("1e-400") << false << std::string("1") << -400L;
    QTest::newRow("long") << std::string("0.7390851332151607") << false
                          << std::string("7390851332151607") << -16L;
    QTest::newRow("smallest accepted")
        << std::string("1e-100000") << false << std::string("1") << -100000L;
}

void TestRuntime::exactDecimal() {
    QFETCH(std::string, text);
    QFETCH(bool, negative);
    QFETCH(std::string, significand);
    QFETCH(long, exponent);
    const runtime::Decimal exact = runtime::readNumber(text).exact;
    QCOMPARE(exact.negative, negative);
    QCOMPARE(exact.significand, significand);
    QCOMPARE(exact.exponent, exponent);
}

// Each row gives a fraction and either its double or the sentence refusing it in the b box; an
// empty message marks a row to be accepted, and refused rows' doubles go unused.
void TestRuntime::fractions_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<double>("expected"); // the nearest double, where it is accepted
    QTest::addColumn<QString>("message"); // typed into the box for b, where it is refused

    const QString accepted;
    // Returns a reference to the row newRow made, so the caller's further << fill that same row.
    const auto row = [](const char* name, const std::string& text) -> auto& {
        return QTest::newRow(name) << text;
    };
    row("a half", "1/2") << 0.5 << accepted;
    row("typographic minus in front", "\xE2\x88\x92"
                                      "3/4")
        << -0.75 << accepted;
    row("plus in front", "+5/6") << 5.0 / 6 << accepted;
    row("a decimal over an integer", "0,5/3") << 0.5 / 3 << accepted;
    row("an exponent", "1e3/7") << 1000.0 / 7 << accepted;
    row("over a decimal", "2/0,25") << 8.0 << accepted;
    row("blanks around the bar and the whole", " 1 / 2 ") << 0.5 << accepted;
    row("zero over five", "0/5") << 0.0 << accepted;
    row("minus zero over five", "-0/5") << -0.0 << accepted;
    row("a subnormal quotient", "1e-320/1") << 1e-320 << accepted;
    // 1 over 997 ones, about 9·10^-997, is 0 as a double but lies above 10^-100000, so it is
    // accepted.
    row("1000 characters, 9E-997: 0 in doubles", "1/" + std::string(997, '1')) << 0.0 << accepted;

    // A zero divisor, 0/0 included, gets its own sentence, not the not-a-number one.
    row("over zero", "1/0") << 0.0 << QStringLiteral("El coeficiente b divide por cero: «1/0».");
    row("zero over zero", "0/0") << 0.0
                                 << QStringLiteral("El coeficiente b divide por cero: «0/0».");
    // Doubled or missing sides, a second bar, a blank after the sign, a signed denominator and a
    // bare exponent are all refused as not a number, quoting the text.
    for (const char* text : {"1//2", "/2", "2/", "1/2/3", "- 1/2", "1/-2", "1/+2", "1/2e"})
        row(text, text) << 0.0
                        << QStringLiteral("El coeficiente b no es un número válido: «%1».")
                               .arg(QLatin1String(text));
    row("1001 characters", "1/" + std::string(999, '1'))
        << 0.0
        << QStringLiteral("El coeficiente b tiene más de 1000 caracteres: no es un número que "
                          "se pueda escribir.");
    // Only the value has to be within the doubles.
    row("sides beyond the doubles", "1e400/1e399") << 10.0 << accepted;
    // Each side is bounded by 10^100000 as a single number is, so a small quotient does not save
    // it.
    row("a side beyond 10^100000", "1e100001/1e100000")
        << 0.0 << QStringLiteral("El coeficiente b es demasiado grande: «1e100001/1e100000».");
    // A quotient of 10^400 lies beyond the doubles and is refused as too large.
    row("a quotient beyond the doubles", "1/1e-400")
        << 0.0 << QStringLiteral("El coeficiente b es demasiado grande: «1/1e-400».");
    // 10^-100001 is below 10^-100000, refused as not a number, as a single such number is.
    row("a quotient below 10^-100000", "1e-99999/1e2")
        << 0.0 << QStringLiteral("El coeficiente b no es un número válido: «1e-99999/1e2».");
}

void TestRuntime::fractions() {
    QFETCH(std::string, text);
    QFETCH(double, expected);
    QFETCH(QString, message);
    // A row meant to be refused fails on QVERIFY2 if accepted; one meant to be accepted fails in
    // the catch, as its empty message matches no sentence.
    try {
        const runtime::Number number = runtime::readNumber(text);
        QVERIFY2(message.isEmpty(), "accepted");
        COMPARE_BITS(number.nearest, expected);
        // Every accepted row is flagged as typed as a fraction and not as an integer, "0/5"
        // included.
        QVERIFY(number.typedAsFraction && !number.typedAsInteger);
    } catch (const runtime::Error& error) {
        // As the report quotes it: at most 40 characters, the last an ellipsis.
        QString quoted = QString::fromStdString(error.text());
        // QString::size counts UTF-16 units; a longer text keeps its first 39 and gains the
        // ellipsis U+2026, 40 in all.
        if (quoted.size() > 40)
            quoted = quoted.left(39) + QChar(0x2026);
        // Rebuilt with Subject::CoefficientB, the error is described as typed into the b box,
        // whatever subject readNumber gave it.
        const runtime::Error inBox(error.kind(), runtime::Subject::CoefficientB,
                                   quoted.toStdString());
        QCOMPARE(QString::fromStdString(runtime::describe(inBox)), message);
    }
}

// The second argument adds the locale's own separator; "." and "," stay valid beside it, and
// without it even one Arabic separator is refused.
void TestRuntime::localeSeparator() {
    const std::string arabic = "\xD9\xAB"; // U+066B, what an Arabic locale writes
    COMPARE_BITS(runtime::readNumber("2" + arabic + "5", arabic).nearest, 2.5);
    COMPARE_BITS(runtime::readNumber("2,5", arabic).nearest, 2.5); // "." and "," still work
    QCOMPARE(refusal("2" + arabic + "5"), static_cast<int>(ErrorKind::Conversion));
    QCOMPARE(refusal("2" + arabic + "5" + arabic + "1"), static_cast<int>(ErrorKind::Conversion));
}

// Each row pairs a double with its 17-significant-digit text: 0.1 shows its binary error, 2 has no
// trailing zeros, and exponents carry a sign and two or more digits.
void TestRuntime::roundTripText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0.1") << 0.1 << QStringLiteral("0.10000000000000001");
    QTest::newRow("-0") << -0.0 << QStringLiteral("-0"); // the sign survives
    QTest::newRow("1e300") << 1e300 << QStringLiteral("1.0000000000000001e+300");
    QTest::newRow("smallest subnormal") << 5e-324 << QStringLiteral("4.9406564584124654e-324");
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << QStringLiteral("1.7976931348623157e+308");
    QTest::newRow("2") << 2.0 << QStringLiteral("2");
}

void TestRuntime::roundTripText() {
    // printf's "%.17g", whatever the locale: compared as text, and read back (std::from_chars
    // knows no locale either) as the very same double, bit for bit.
    QFETCH(double, value);
    QFETCH(QString, expected);
    const std::string text = runtime::roundTripText(value);
    QCOMPARE(QString::fromStdString(text), expected);
    // NaN to start, so no value left there can match by chance.
    double readBack = std::nan("");
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), readBack);
    // The whole text must be read, not just a prefix.
    QVERIFY(error == std::errc() && end == text.data() + text.size());
    COMPARE_BITS(readBack, value);
}

// The row name is the input; "_" in the expected text becomes U+202F before comparing.
void TestRuntime::typeset_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QString>("expected");

    // "_" stands for the narrow no-break space between digit groups, U+202F.
    const auto row = [](const char* text, const char* expected) {
        QTest::newRow(text) << std::string(text)
                            << QString::fromUtf8(expected).replace(QLatin1Char('_'), QChar(0x202F));
    };
    row("1234", "1234");    // four digits stay together
    row("12345", "12_345"); // from five up, in threes from the right
    row("1000002000001", "1_000_002_000_001");
    // The minus becomes typographic, only the integer part is grouped, and the comma stays as
    // typed.
    row("-123456,123456", "−123_456,123456"); // the decimals are not grouped
    // The exponent becomes superscripts after a middle dot, dropping a plus sign and leading
    // zeros.
    row("9E-06", "9·10⁻⁶");
    row("1E-06", "10⁻⁶"); // no "1·"
    row("1e20", "10²⁰");
    row("-2,5E+08", "−2,5·10⁸");
    row("1.5e-007", "1.5·10⁻⁷"); // leading zeros of the exponent dropped
    // The leading plus is dropped, and 1000, with four digits, stays ungrouped.
    row("+1000e10", "1000·10¹⁰");
    // The five-digit mantissa 28101 is grouped, and the typographic minus becomes a superscript
    // minus.
    row("28101e−0010", "28_101·10⁻¹⁰"); // a typographic minus in the exponent, as typed
}

void TestRuntime::typeset() {
    QFETCH(std::string, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(runtime::typeset(text)), expected);
}

// QTEST_APPLESS_MAIN runs the slots without a QApplication; the moc include supplies the
// meta-object code Q_OBJECT needs for a class declared in a .cpp file.
QTEST_APPLESS_MAIN(TestRuntime)
#include "tst_runtime.moc"
