// SPDX-License-Identifier: MIT
// The "Calcular" command against a fake window, and the numbers against the exact reference.
#include "compare_bits.h"
#include "exercise_oracle.h"
#include "form_reader.h"
#include "reference.h"
#include "runtime/errors.h"
#include "runtime/texts.h"
#include "solver/equation/calculation.h"
#include "solver/equation/exact_form.h"
#include "solver/equation/quadratic.h"
#include "solver/equation/resolution.h"
#include "solver/exercise/biquadratic.h"
#include "solver/exercise/exercise.h"
#include "solver/exercise/inequality.h"
#include "solver/graph/plot_view.h"

#include <QStringList>
#include <QTest>
#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

using runtime::ErrorKind;
using runtime::Subject;

namespace {

// Tests the quadratic solver from the window down to the exact arithmetic. FakeBoxes stands in for
// the window and logs every box change in order, and run() drives solver::calculate through it,
// catching runtime::Error into a Run record beside the window-level values. Data-driven QtTest
// slots compare those logs, exact forms, workings, resolution lines, LaTeX, graph labels and
// chosen views with hand-worked results. Other slots build solver::Quadratic directly and match
// each part digit for digit against reference::solve. Exercises and inequalities read from free
// text are checked against oracle::sameEquation and exact GMP rationals obtained through valueOf,
// with fixed random seeds so every run generates the same inputs.
constexpr int kNoError = -1;
// No row of command_data expects 7 as a stored value, so a row that expects it shows that
// calculate never wrote that value, for instance because an earlier coefficient failed to convert.
constexpr double kUntouched = 7; // what the window-level values hold before each run

// A window that remembers every change made to it, in order.
class FakeBoxes : public solver::Boxes {
public:
    // Keeps a, b and c in an array that text() indexes by InputBox, and the separator
    // decimalSeparator() reports; "." unless a test asks for another.
    FakeBoxes(std::string a, std::string b, std::string c, std::string separator = ".")
        : m_inputs{std::move(a), std::move(b), std::move(c)}, m_separator(std::move(separator)) {}

    // Casts the InputBox to an index into the three inputs, so its values must run 0 to 2 in the
    // order a, b, c given to the constructor.
    std::string text(solver::InputBox box) const override {
        return m_inputs[static_cast<std::size_t>(box)];
    }
    // Logs "Text5=…", "Text6=…" or "Text7=…" by the ResultBox's index into names, so the log keeps
    // the order in which calculate fills the result boxes; shows() spells out that order for a
    // successful run.
    void setText(solver::ResultBox box, const std::string& text) override {
        static const char* const names[] = {"Text5", "Text6", "Text7"};
        record(QStringLiteral("%1=%2").arg(QLatin1String(names[static_cast<int>(box)]),
                                           QString::fromStdString(text)));
    }
    // Stores the exact form, or solver::tooLongNote() when the optional is empty, and calls the
    // working callback at once to keep its text; neither goes into the log, so command rows need
    // not spell out exact forms.
    void setExactValue(solver::ResultBox box, const std::optional<std::string>& form,
                       Working working) override {
        const std::string shown = form.value_or(solver::tooLongNote());
        exactForms[static_cast<std::size_t>(box)] = QString::fromStdString(shown);
        workings[static_cast<std::size_t>(box)] = QString::fromStdString(working());
    }
    // Keeps the shared resolution so resolution, latex, approximateRoots, graphLabels and
    // chosenView can query it after calculate returns; it stays null if calculate never sets it,
    // which those tests check first.
    void setResolution(std::shared_ptr<const solver::Resolution> solved) override {
        resolution = std::move(solved);
    }
    // The caption, such as "Solución real", is logged as Label1 between Text6 and Text7 in a
    // successful run.
    void setKind(const std::string& caption) override {
        record(QStringLiteral("Label1=") + QString::fromStdString(caption));
    }
    // Logged with a "message:" prefix; in command_data an empty coefficient produces this entry
    // followed by "focus" and nothing else.
    void showMessage(const std::string& message) override {
        record(QStringLiteral("message:") + QString::fromStdString(message));
    }
    // Logs "focus", which ends every successful log in command_data and the empty-input one too.
    void focusFirstInput() override { record(QStringLiteral("focus")); }
    // The separator given to the constructor; it decides how every number written to the fake
    // window is spelled, as separatorFollowsTheWindow checks.
    std::string decimalSeparator() const override { return m_separator; }

    // Joins the entries with "|", the same format shows() builds, so a whole run compares as one
    // string.
    QString log() const { return m_log.join(QLatin1Char('|')); }

    std::array<QString, 3> exactForms; // of Text5, Text6, Text7, kept apart from the log
    std::array<QString, 3> workings;   // of the same
    // Null until calculate calls setResolution.
    std::shared_ptr<const solver::Resolution> resolution;

private:
    // Appends in call order; nothing reorders or removes entries, so the log is a faithful trace.
    void record(const QString& entry) { m_log << entry; }

    std::array<std::string, 3> m_inputs;
    std::string m_separator;
    QStringList m_log;
};

// The outcome of one call to calculate, copied out of FakeBoxes so the fake window can go out of
// scope inside run().
struct Run {
    QString log;
    std::array<QString, 3> exactForms;
    std::array<QString, 3> workings;
    // Both stay kNoError (-1) when calculate returns normally; otherwise they hold the thrown
    // runtime::Error's kind and subject as ints, comparable with the table's int columns.
    int kind = kNoError;
    int subject = kNoError;
    QString message; // of the error
    // Passed by reference to calculate, so a value it never assigns keeps kUntouched and shows
    // which coefficients converted before a failure.
    solver::WindowValues values{kUntouched, kUntouched, kUntouched, kUntouched};
};

// Catches only runtime::Error; any other exception leaves the slot and fails the test. The log and
// exact forms are copied after the catch, so a failing run still reports whatever it changed
// before throwing, which command() requires to be nothing.
Run run(const std::string& a, const std::string& b, const std::string& c,
        const std::string& separator = ".") {
    FakeBoxes boxes(a, b, c, separator);
    Run result;
    try {
        solver::calculate(boxes, result.values);
    } catch (const runtime::Error& error) {
        result.kind = static_cast<int>(error.kind());
        result.subject = static_cast<int>(error.subject());
        result.message = QString::fromStdString(runtime::describe(error));
    }
    result.log = boxes.log();
    result.exactForms = boxes.exactForms;
    result.workings = boxes.workings;
    return result;
}

// Builds the log of a successful run; the caption is the third argument but lands between Text6
// and Text7, e.g. shows("2", "1", real, "1") gives "Text5=2|Text6=1|Label1=Solución
// real|Text7=1|focus".
QString shows(const char* first, const char* second, const char* kind, const char* discriminant) {
    return QStringLiteral("Text5=%1|Text6=%2|Label1=%3|Text7=%4|focus")
        .arg(QString::fromUtf8(first), QString::fromUtf8(second), QString::fromUtf8(kind),
             QString::fromUtf8(discriminant));
}

// A text as the resolution typesets it, written here with "_" for the narrow no-break space
// between digit groups (U+202F), which a reader of the source would not see.
QString typeset(const char* text) {
    // Every "_" becomes U+202F, so an expected text built this way can hold no literal underscore.
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x202F));
}

// Reads through runtime::readNumber directly, so a text it refuses throws runtime::Error out of
// the calling slot and fails it.
runtime::Number exactly(const char* text) {
    return runtime::readNumber(text);
}

// The exact value of a number as the program types or typesets it: "−1 234,5", "5/2", "1e-300";
// nothing beyond the doubles, which the reading refuses.
std::optional<mpq_class> valueOf(std::string text) {
    // Drops narrow no-break spaces and plain blanks, so a grouped "−1 234,5" is read as "−1234,5".
    for (const std::string_view blank : {"\u202F", " "})
        for (std::size_t at; (at = text.find(blank)) != std::string::npos;)
            text.erase(at, blank.size());
    // A power of ten as typed: "5·10⁻³" is "5e-3", "10²⁰" is "1e20", "1/(6·10²⁰⁰)" is "1/6e200".
    static const std::vector<std::pair<std::string, std::string>> kTyped = {
        {"·10", "e"}, {"⁻", "-"}, {"⁰", "0"}, {"¹", "1"}, {"²", "2"}, {"³", "3"}, {"⁴", "4"},
        {"⁵", "5"},   {"⁶", "6"}, {"⁷", "7"}, {"⁸", "8"}, {"⁹", "9"}, {"(", ""},  {")", ""}};
    // The byte length of "−" in UTF-8 when the text starts with it, otherwise 0, so the checks
    // below look just past the sign.
    const std::size_t sign = text.starts_with("−") ? std::string_view("−").size() : 0;
    // A bare power such as "10²⁰" or "−10⁻³" gains a leading "1·" so the "·10" rule below can turn
    // it into "1e20" or "−1e-3"; "10" followed by an ASCII digit, as in "100", is left alone.
    if (text.compare(sign, 2, "10") == 0 && text.size() > sign + 2 &&
        static_cast<unsigned char>(text[sign + 2]) >= 0x80) // a superscript follows
        text.insert(sign, "1·");
    // The replacements run in table order, so every "·10" becomes "e" before the superscripts
    // become digits: "5·10⁻³" turns into "5e⁻³" and then "5e-3"; brackets are dropped, giving
    // "1/6e200" for "1/(6·10²⁰⁰)".
    for (const auto& [from, to] : kTyped)
        for (std::size_t at; (at = text.find(from)) != std::string::npos;)
            text.replace(at, from.size(), to);
    // Holds the parsed exact value and denominator; filled inside the try so only an overflow maps
    // to nullopt.
    runtime::Number number;
    try {
        number = runtime::readNumber(text);
    } catch (const runtime::Error& error) {
        // Only a value beyond the doubles becomes an empty optional; any other reading error is
        // rethrown, so a malformed label fails the slot that asked for it.
        if (error.kind() != runtime::ErrorKind::Overflow)
            throw;
        return std::nullopt;
    }
    // Turns a runtime::Decimal into an exact rational: significand × 10^exponent, negated when
    // negative is set; e.g. significand 125 and exponent −2 give 125/100, reduced to 5/4.
    const auto decimal = [](const runtime::Decimal& d) {
        if (d.isZero())
            return mpq_class(0);
        // The exponent's sign chooses between multiplying by 10^|exponent| and dividing by it,
        // since mpz_ui_pow_ui only takes a non-negative power.
        const long shift = d.exponent; // the significand's digits times 10^exponent
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(shift)));
        mpq_class value = shift >= 0 ? mpq_class(mpz_class(d.significand) * power)
                                     : mpq_class(mpz_class(d.significand), power);
        // Reduces the fraction, as GMP's comparisons need canonical operands, before the sign is
        // applied.
        value.canonicalize();
        return d.negative ? mpq_class(-value) : value;
    };
    // A typed fraction is read as two decimals, so "5/2" gives 5 over 2 and the quotient is exact.
    return decimal(number.exact) / decimal(number.denominator);
}

} // namespace

// Lets QtTest columns hold std::string, which the coefficient columns of the data tables use.
Q_DECLARE_METATYPE(std::string)

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    // Each *_data slot fills the table that QtTest then runs the slot of the same name against,
    // once per row; the others run once.
    void command_data();
    void command();
    void separatorFollowsTheWindow();
    void notQuadratic_data();
    void notQuadratic();
    void exactForms_data();
    void exactForms();
    void working_data();
    void working();
    void againstTheReference_data();
    void againstTheReference();
    void discriminantSignSurvivesUnderflow();
    void subnormalBoundary_data();
    void subnormalBoundary();
    void resolution_data();
    void resolution();
    void latexOfTheLines();
    void approximateRoots_data();
    void approximateRoots();
    void graphLabels_data();
    void graphLabels();
    void chosenView_data();
    void chosenView();
    void viewBeyondTheDoubles();
    void exerciseSteps_data();
    void exerciseSteps();
    void exerciseRefused_data();
    void exerciseRefused();
    void exerciseAsPasted_data();
    void exerciseAsPasted();
    void exerciseIsTheEquationTyped();
    void inequalitySets_data();
    void inequalitySets();
    void inequalitySetsHoldWhereTheyShould();
    void signStudyOfExtremeRoots();
    void biquadraticSolutionsAreAllTheRoots();
    void higherDegreesRefused();
};

// Columns for command(): the three typed coefficients, the full log expected on success, the error
// kind and subject expected on failure, and the four window-level values.
void TestSolver::command_data() {
    QTest::addColumn<std::string>("a");
    QTest::addColumn<std::string>("b");
    QTest::addColumn<std::string>("c");
    QTest::addColumn<QString>("log"); // every change to the window, in order
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("subject");
    // The window-level values afterwards, compared bit for bit: each is the double nearest to
    // the exact value, which a decimal literal here gives too.
    QTest::addColumn<double>("storedA");
    QTest::addColumn<double>("storedB");
    QTest::addColumn<double>("storedC");
    QTest::addColumn<double>("storedD");

    // The captions Label1 takes for real and complex roots.
    const char* real = "Solución real";
    const char* complex = "Solución compleja";
    const double inf = std::numeric_limits<double>::infinity();
    const int none = kNoError;
    const double u = kUntouched;
    // kind and at turn the enums into the ints that Run stores, so a row's expected error compares
    // as an int.
    const auto kind = [](ErrorKind k) { return static_cast<int>(k); };
    const auto at = [](Subject s) { return static_cast<int>(s); };
    // An empty log column for failing rows; command() compares a failure's log with an empty
    // QString whatever this column holds.
    const QString nothing;
    // The whole log when any coefficient box is empty: the message, then focus, and no result box
    // written.
    const QString message =
        QStringLiteral("message:Por favor, introduza los valores de a,b,c|focus");
    // Returns the row by reference so each call chains the remaining columns onto it.
    const auto row = [](const char* name, const char* a, const char* b, const char* c) -> auto& {
        return QTest::newRow(name) << std::string(a) << std::string(b) << std::string(c);
    };

    // The design's table.
    row("two real roots", "1", "-3", "2")
        << shows("2", "1", real, "1") << none << none << 1.0 << -3.0 << 2.0 << 1.0;
    // D = 2² − 4·1·1 = 0, and the single root −2/(2·1) = −1 fills both boxes.
    row("double root", "1", "2", "1")
        << shows("-1", "-1", real, "0") << none << none << 1.0 << 2.0 << 1.0 << 0.0;
    // D = 0 − 4·2·(−8) = 64 and the roots are ±√64/(2·2) = ±2.
    row("divided by 2a", "2", "0", "-8")
        << shows("2", "-2", real, "64") << none << none << 2.0 << 0.0 << -8.0 << 64.0;
    // D = 4 − 20 = −16: real part −2/2 = −1 and imaginary part √16/2 = 2.
    row("complex", "1", "2", "5") << shows("-1+2 i", "-1-2 i", complex, "-16") << none << none
                                  << 1.0 << 2.0 << 5.0 << -16.0;
    // D = 4 − 20 = −16 again, but 2a = −2 makes the real part 1 and the imaginary part's sign
    // flip, so Text5 gets "1-2 i".
    row("complex, a < 0", "-1", "2", "-5")
        << shows("1-2 i", "1+2 i", complex, "-16") << none << none << -1.0 << 2.0 << -5.0 << -16.0;
    // Its edge cases.
    row("a < 0, real", "-1", "5", "-1") << shows("0.20871215252208", "4.79128784747792", real, "21")
                                        << none << none << -1.0 << 5.0 << -1.0 << 21.0;
    // D = 4 − 4·(−1)·(−1) = 0, root −2/(2·(−1)) = 1.
    row("a < 0, double root", "-1", "2", "-1")
        << shows("1", "1", real, "0") << none << none << -1.0 << 2.0 << -1.0 << 0.0;
    // Nothing converts once a box is empty, not even a filled b or c, so all four values keep 7.
    row("a empty", "", "2", "3") << message << none << none << u << u << u << u;
    row("c empty", "1", "2", "") << message << none << none << u << u << u << u;
    row("all empty", "", "", "") << message << none << none << u << u << u << u;
    // A blank is not treated as empty: it reaches conversion and fails there, at a.
    row("blanks are not empty", " ", "2", "3")
        << nothing << kind(ErrorKind::Conversion) << at(Subject::CoefficientA) << u << u << u << u;
    // a = 0 is refused as first degree; D = 1² − 0 = 1 is still stored.
    row("a = 0, b > 0", "0", "1", "1") << nothing << kind(ErrorKind::InvalidOperation)
                                       << at(Subject::FirstDegree) << 0.0 << 1.0 << 1.0 << 1.0;
    // With a = b = 0 D is 0, and the subject is NoSolution since c is not 0.
    row("a = 0, b = 0", "0", "0", "5") << nothing << kind(ErrorKind::InvalidOperation)
                                       << at(Subject::NoSolution) << 0.0 << 0.0 << 5.0 << 0.0;
    // b < 0 is expected as DivisionByZero rather than InvalidOperation, while D = (−2)² = 4 is
    // still stored.
    row("a = 0, b < 0", "0", "-2", "5") << nothing << kind(ErrorKind::DivisionByZero)
                                        << at(Subject::FirstDegree) << 0.0 << -2.0 << 5.0 << 4.0;
    // "−0,00" typed with a comma in a "." window reads as −0, and the stored a and b are −0.0 bit
    // for bit.
    row("a = -0, b = -0", "-0,00", "-0", "5")
        << nothing << kind(ErrorKind::InvalidOperation) << at(Subject::NoSolution) << -0.0 << -0.0
        << 5.0 << 0.0;
    // Each coefficient is kept from the moment it converts; the rest stays as it was.
    row("bad b", "1", "x", "2") << nothing << kind(ErrorKind::Conversion)
                                << at(Subject::CoefficientB) << 1.0 << u << u << u;
    // 1e400 overflows while reading c, so a and b are stored and c and D keep 7.
    row("c beyond range", "1", "2", "1e400") << nothing << kind(ErrorKind::Overflow)
                                             << at(Subject::CoefficientC) << 1.0 << 2.0 << u << u;
    // An exponent below −100000 is refused as a conversion error rather than read as 0.
    row("c below 1e-100000", "1", "2", "1e-100001")
        << nothing << kind(ErrorKind::Conversion) << at(Subject::CoefficientC) << 1.0 << 2.0 << u
        << u;
    // D = 1e400 − 4e200 overflows; every coefficient is stored and D holds +inf.
    row("discriminant beyond range", "1e200", "1e200", "1")
        << nothing << kind(ErrorKind::Overflow) << at(Subject::Discriminant) << 1e200 << 1e200
        << 1.0 << inf;
    // b² = 1e600 overflows before a = 0 is reported, so the error is about the discriminant, not
    // the first degree.
    row("a = 0 with an overflowing discriminant", "0", "-1e300", "1")
        << nothing << kind(ErrorKind::Overflow) << at(Subject::Discriminant) << 0.0 << -1e300 << 1.0
        << inf;
    // D ≈ 1e20 fits, but the far root ≈ −b/a = −1e10/1e-300 = −1e310 does not.
    row("root beyond range", "1e-300", "1e10", "1")
        << nothing << kind(ErrorKind::Overflow) << at(Subject::SecondRoot) << 1e-300 << 1e10 << 1.0
        << 1e20;
    // a is the smallest subnormal, D = −4·a·1e308 ≈ −1.976e-15, and the imaginary part
    // √1.976e-15/(2a) ≈ 4.4e-8/9.9e-324 ≈ 4.5e315 overflows.
    row("imaginary part beyond range", "4.9406564584124654e-324", "0", "1e308")
        << nothing << kind(ErrorKind::Overflow) << at(Subject::ImaginaryPart)
        << 4.9406564584124654e-324 << 0.0 << 1e308 << -1.97626258336498616e-15;
    // D = 1e-16 − 1.976e-15 = −1.876e-15 fits, but the real part −1e-8/(2a) ≈ −1e315 overflows
    // first.
    row("real part beyond range", "4.9406564584124654e-324", "1e-8", "1e308")
        << nothing << kind(ErrorKind::Overflow) << at(Subject::RealPart) << 4.9406564584124654e-324
        << 1e-8 << 1e308 << -1.87626258336498616e-15;
    // A nonzero a below the doubles is not 0: the far root is what overflows.
    row("a below the doubles", "1e-400", "1", "1")
        << nothing << kind(ErrorKind::Overflow) << at(Subject::SecondRoot) << 0.0 << 1.0 << 1.0
        << 1.0;
    // The imaginary part's own sign decides the boxes' order, not a's nearest double (-0 here).
    row("complex, a < 0 below the doubles", "-1e-400", "0", "-1e-400")
        << shows("0-1 i", "0+1 i", complex, "-4E-800") << none << none << -0.0 << 0.0 << -0.0
        << -0.0;
    // No spurious failure where the textbook formulas overflow in b*b and 4ac.
    row("huge coefficients, double root", "1e154", "2e154", "1e154")
        << shows("-1", "-1", real, "0") << none << none << 1e154 << 2e154 << 1e154 << 0.0;
    // D = 1e600 − 4e600 = −3e600, so the stored double is −inf rather than +inf.
    row("negative discriminant beyond range", "1e300", "1e300", "1e300")
        << nothing << kind(ErrorKind::Overflow) << at(Subject::Discriminant) << 1e300 << 1e300
        << 1e300 << -inf;
    // Where b^2 dwarfs 4ac the textbook small root loses every digit (about -7.45E-09).
    row("cancellation", "1", "1e8", "1") << shows("-1E-08", "-100000000", real, "1E+16") << none
                                         << none << 1.0 << 1e8 << 1.0 << 9999999999999996.0;
    // Comma-typed coefficients still read in a "." window: D = 2.25 − 2 = 0.25 and the roots are
    // (1.5 ± 0.5)/1 = 2 and 1.
    row("comma separator typed", "0,5", "-1,5", "1")
        << shows("2", "1", real, "0.25") << none << none << 0.5 << -1.5 << 1.0 << 0.25;
    // D = 16, roots (4 ± 4)/4 = 2 and 0.
    row("c = 0", "2", "-4", "0") << shows("2", "0", real, "16") << none << none << 2.0 << -4.0
                                 << 0.0 << 16.0;
    // With b = −0 and c = 0 both roots are shown as "0", never "-0", though b keeps its −0.0.
    row("b = c = 0, no negative zero", "-3", "-0", "0")
        << shows("0", "0", real, "0") << none << none << -3.0 << -0.0 << 0.0 << 0.0;

    // The equation as typed, not as the nearest doubles would have it.
    row("(x - 0.3)^2", "1", "-0.6", "0.09")
        << shows("0.3", "0.3", real, "0") << none << none << 1.0 << -0.6 << 0.09 << 0.0;
    // D = 1.21 − 1.2 = 0.01 exactly, so √D = 0.1 and the roots are (1.1 ± 0.1)/2.
    row("(x - 0.6)(x - 0.5)", "1", "-1.1", "0.3")
        << shows("0.6", "0.5", real, "0.01") << none << none << 1.0 << -1.1 << 0.3 << 0.01;
    // D = 5.8564 − 5.472 = 0.3844 = 0.62², roots (−2.42 ± 0.62)/2 = −0.9 and −1.52.
    row("(x + 0.9)(x + 1.52)", "1", "2.42", "1.368")
        << shows("-0.9", "-1.52", real, "0.3844") << none << none << 1.0 << 2.42 << 1.368 << 0.3844;
    // D = 0.09 − 0.09 = 0, so the double root is −0.3/2 = −0.15.
    row("(x + 0.15)^2", "1", "0.3", "0.0225")
        << shows("-0.15", "-0.15", real, "0") << none << none << 1.0 << 0.3 << 0.0225 << 0.0;
    // D = 0.04 − 0.2 = −0.16: real part 0.2/2 = 0.1, imaginary part 0.4/2 = 0.2.
    row("(x - 0.1 - 0.2i)(x - 0.1 + 0.2i)", "1", "-0,2", "0,05")
        << shows("0.1+0.2 i", "0.1-0.2 i", complex, "-0.16") << none << none << 1.0 << -0.2 << 0.05
        << -0.16;
    // D = 0.01 − 0.05 = −0.04; with 2a = −1 the real part is 0.1 and the minus goes first.
    row("a < 0, complex in decimals", "-0.5", "0.1", "-0.025")
        << shows("0.1-0.2 i", "0.1+0.2 i", complex, "-0.04") << none << none << -0.5 << 0.1
        << -0.025 << -0.04;
    // Exactly D = (1 + 2e-16)² − 1.00000000000000044 = −4e-17 + 4e-32, whose nearest double is
    // −3.999999999999996e-17; the 15-digit text rounds it to −4E-17.
    row("17 digits are 17 digits", "1", "1.0000000000000002", "0.25000000000000011")
        << shows("-0.5+3.16227766016838E-09 i", "-0.5-3.16227766016838E-09 i", complex, "-4E-17")
        << none << none << 1.0 << 1.0000000000000002 << 0.25000000000000011
        << -3.999999999999996e-17;

    // Fractions, exactly: the discriminant is −13/12, not that of the nearest doubles.
    row("fractions", "1", "-1/2", "1/3")
        << shows("0.25+0.520416499866533 i", "0.25-0.520416499866533 i", complex,
                 "-1.08333333333333")
        << none << none << 1.0 << -0.5 << 1.0 / 3 << -13.0 / 12;
    // A zero denominator is refused at c once a and b have been stored.
    row("a fraction over 0", "1", "2", "1/0") << nothing << kind(ErrorKind::ZeroDenominator)
                                              << at(Subject::CoefficientC) << 1.0 << 2.0 << u << u;
    // 0/5 is exactly 0, so it fails just as a typed 0 does, with D = 1 stored.
    row("0/5 for a is a = 0", "0/5", "1", "1")
        << nothing << kind(ErrorKind::InvalidOperation) << at(Subject::FirstDegree) << 0.0 << 1.0
        << 1.0 << 1.0;
    // b^2 and 4ac 10^50000 apart: the far part's sign breaks the exact ties.
    row("far c, tie broken down", "1", "-2.000000000000015", "1e-50000")
        << shows("2.00000000000001", "4.99999999999996E-50001", real, "4.00000000000006") << none
        << none << 1.0 << -2.000000000000015 << 0.0 << 4.00000000000006;
    // Now the near root c/b is negative, the far root sits just above 2.000000000000015 and rounds
    // up; c's nearest double is −0.0.
    row("far c, tie broken up", "1", "-2.000000000000015", "-1e-50000")
        << shows("2.00000000000002", "-4.99999999999996E-50001", real, "4.00000000000006") << none
        << none << 1.0 << -2.000000000000015 << -0.0 << 4.00000000000006;
    // b² = 10.00000531156225 lies on a tie at 15 digits, so the −4c term, 10^50000 smaller,
    // decides: c > 0 pulls D below the tie and it rounds down.
    row("far c, discriminant tie down", "1", "3.1622785", "1e-50000")
        << shows("-3.16227682033698E-50001", "-3.1622785", real, "10.0000053115622") << none << none
        << 1.0 << 3.1622785 << 0.0 << 10.00000531156225;
    // With c < 0, −4c lifts D just above the tie, so it rounds up to …623.
    row("far c, discriminant tie up", "1", "3.1622785", "-1e-50000")
        << shows("3.16227682033698E-50001", "-3.1622785", real, "10.0000053115623") << none << none
        << 1.0 << 3.1622785 << -0.0 << 10.00000531156225;
    // The root near 0 is -c/b (1 + ac/b^2 + ...): on a tie, above it in magnitude when ac > 0
    // and below it when ac < 0, whatever the signs of a and b.
    row("near root on a tie, a > 0, ac > 0: up", "1", "-1", "1.000000000000005e-50000")
        << shows("1", "1.00000000000001E-50000", real, "1") << none << none << 1.0 << -1.0 << 0.0
        << 1.0;
    // ac < 0: the near root lies just below −c/b in magnitude, so 1.000000000000005E-50000 rounds
    // down to 1E-50000.
    row("near root on a tie, a > 0, ac < 0: down", "1", "-1", "-1.000000000000005e-50000")
        << shows("1", "-1E-50000", real, "1") << none << none << 1.0 << -1.0 << -0.0 << 1.0;
    // Same as with a > 0 and ac > 0: the near root is above −c/b in magnitude and rounds up,
    // whatever a's sign.
    row("near root on a tie, a < 0, ac > 0: up", "-1", "-1", "-1.000000000000005e-50000")
        << shows("-1", "-1.00000000000001E-50000", real, "1") << none << none << -1.0 << -1.0
        << -0.0 << 1.0;
    // ac < 0 with a < 0: below −c/b in magnitude, rounded down.
    row("near root on a tie, a < 0, ac < 0: down", "-1", "-1", "1.000000000000005e-50000")
        << shows("-1", "1E-50000", real, "1") << none << none << -1.0 << -1.0 << 0.0 << 1.0;
    // A negative irrational root 10^-1000 from a tie: its sign must not turn the decision round.
    row("negative irrational root just inside a tie", "1", "2.000000000000015", "1e-1000")
        << shows("-4.99999999999996E-1001", "-2.00000000000001", real, "4.00000000000006") << none
        << none << 1.0 << 2.000000000000015 << 0.0 << 4.00000000000006;
    // c < 0 moves the near root to the positive side and pushes the far root past the tie, up to
    // −2.00000000000002.
    row("negative irrational root just outside a tie", "1", "2.000000000000015", "-1e-1000")
        << shows("4.99999999999996E-1001", "-2.00000000000002", real, "4.00000000000006") << none
        << none << 1.0 << 2.000000000000015 << -0.0 << 4.00000000000006;
    // c = 0 exactly, so D is b² on the tie itself and rounds to the even …622.
    row("near c = 0, discriminant tie to even", "1", "3.1622785", "0")
        << shows("0", "-3.1622785", real, "10.0000053115622") << none << none << 1.0 << 3.1622785
        << 0.0 << 10.00000531156225;
    // c = −1.000000000000015², so the roots are ±1.000000000000015 shifted by −b/2 = −5E-50001:
    // the positive one drops below the tie, the negative one grows past it.
    row("far b, rational roots, tie down", "1", "1e-50000", "-1.000000000000030000000000000225")
        << shows("1.00000000000001", "-1.00000000000002", real, "4.00000000000012") << none << none
        << 1.0 << 0.0 << -1.000000000000030000000000000225 << 4.000000000000120000000000000900;
    // b < 0 shifts the roots the other way, so the rounding directions swap.
    row("far b, rational roots, tie up", "1", "-1e-50000", "-1.000000000000030000000000000225")
        << shows("1.00000000000002", "-1.00000000000001", real, "4.00000000000012") << none << none
        << 1.0 << -0.0 << -1.000000000000030000000000000225 << 4.000000000000120000000000000900;
    // Roots ±√2, whose shift by 5E-50001 never reaches the 15th digit.
    row("far b, irrational roots", "1", "1e-50000", "-2")
        << shows("1.4142135623731", "-1.4142135623731", real, "8") << none << none << 1.0 << 0.0
        << -2.0 << 8.0;
    // Real part −b/2 = −5E-50001, imaginary part just under 1.000000000000015, rounding down to
    // 1.00000000000001.
    row("far b, complex, rational", "1", "1e-50000", "1.000000000000030000000000000225")
        << shows("-5E-50001+1.00000000000001 i", "-5E-50001-1.00000000000001 i", complex,
                 "-4.00000000000012")
        << none << none << 1.0 << 0.0 << 1.000000000000030000000000000225
        << -4.000000000000120000000000000900;
    // D = 1e-100000 − 32 rounds to −32; real part −b/(2a) = 2.5E-50001, imaginary part √32/4 = √2,
    // minus first since a < 0.
    row("far b, complex, a < 0", "-2", "1e-50000", "-4")
        << shows("2.5E-50001-1.4142135623731 i", "2.5E-50001+1.4142135623731 i", complex, "-32")
        << none << none << -2.0 << 0.0 << -4.0 << -32.0;
}

// Runs one command_data row and checks the error, or the log, and then the four stored values in
// every case.
void TestSolver::command() {
    QFETCH(std::string, a);
    QFETCH(std::string, b);
    QFETCH(std::string, c);
    QFETCH(QString, log);
    QFETCH(int, kind);
    QFETCH(int, subject);
    QFETCH(double, storedA);
    QFETCH(double, storedB);
    QFETCH(double, storedC);
    QFETCH(double, storedD);

    // Every row uses the "." window, so typed commas and decimal output come from the command, not
    // the window.
    const Run result = run(a, b, c);
    QCOMPARE(result.kind, kind);
    // On failure only the subject, the untouched log and the a = 0 rule are checked; the expected
    // log column is ignored.
    if (kind != kNoError) {
        QCOMPARE(result.subject, subject);
        QCOMPARE(result.log, QString()); // a failure changes no box and leaves the focus alone
        // Only a text whose value is exactly 0 fails as a = 0 does.
        const bool aIsZero = kind == static_cast<int>(ErrorKind::InvalidOperation) ||
                             kind == static_cast<int>(ErrorKind::DivisionByZero);
        // The subjects that a refused first-degree, no-solution or any-number equation reports.
        const bool notQuadratic = subject == static_cast<int>(Subject::FirstDegree) ||
                                  subject == static_cast<int>(Subject::NoSolution) ||
                                  subject == static_cast<int>(Subject::AnyNumber);
        // Both sides must agree: an a = 0 error kind exactly when the stored a is ±0 and the
        // subject is a non-quadratic one. "a below the doubles" stores 0.0 but fails as Overflow
        // at SecondRoot, so both sides are false there.
        QCOMPARE(aIsZero, storedA == 0 && notQuadratic);
    } else {
        QCOMPARE(result.log, log);
    }
    // Bitwise, so −0.0 differs from 0.0 and infinities and 7s must match exactly, for successes
    // and failures alike.
    COMPARE_BITS(result.values.a, storedA);
    COMPARE_BITS(result.values.b, storedB);
    COMPARE_BITS(result.values.c, storedC);
    COMPARE_BITS(result.values.discriminant, storedD);
}

// Results follow the window's separator while typed points still read. The third case types b as
// −1 and 5 joined by the window's own separator: roots (1.5 ± 1.5)/4 = 0.75 and 0, and D = 2.25,
// all written back with that separator.
void TestSolver::separatorFollowsTheWindow() {
    // 2x² − x − 1: D = 1 + 8 = 9 and roots (1 ± 3)/4 = 1 and −0.5, written "-0,5" in a "," window.
    QCOMPARE(run("2", "-1", "-1", ",").log, shows("1", "-0,5", "Solución real", "9"));
    // 4x² + 2x + 1: D = 4 − 16 = −12, real part −2/8 = −0.25, imaginary part √12/8 ≈ 0.433.
    QCOMPARE(run("4", "2", "1", ",").log,
             shows("-0,25+0,433012701892219 i", "-0,25-0,433012701892219 i", "Solución compleja",
                   "-12"));
    // The window's own separator is read too: the Arabic one here.
    QCOMPARE(run("2",
                 "-1\xD9\xAB"
                 "5",
                 "0", "\xD9\xAB")
                 .log,
             shows("0\xD9\xAB"
                   "75",
                   "0", "Solución real",
                   "2\xD9\xAB"
                   "25"));
}

// Each row gives b and c with a = 0 and the tail of the description that follows the fixed
// opening.
void TestSolver::notQuadratic_data() {
    QTest::addColumn<std::string>("b");
    QTest::addColumn<std::string>("c");
    QTest::addColumn<QString>("message"); // after "a = 0: no es una ecuación de segundo grado"

    // The row name is "0; b; c" as typed.
    const auto row = [](const char* b, const char* c, const char* message) {
        QTest::addRow("0; %s; %s", b, c) << std::string(b) << std::string(c) << message;
    };
    // 2x − 4 = 0 gives x = 4/2 = 2.
    row("2", "-4", ", sino de primer grado: 2x − 4 = 0, cuya solución es x = 2.");
    // A non-terminating solution is written as a fraction, −1/3, not as a decimal.
    row("3", "1", ", sino de primer grado: 3x + 1 = 0, cuya solución es x = −1/3.");
    // Comma-typed decimals stay in the equation, and 1,25/0,5 = 2,5.
    row("0,5", "-1,25", ", sino de primer grado: 0,5x − 1,25 = 0, cuya solución es x = 2,5.");
    // A coefficient of −1 is written as "−x", and c = 0 gives x = 0.
    row("-1", "0", ", sino de primer grado: −x = 0, cuya solución es x = 0.");
    // b = 0 and c ≠ 0: the equation is written in full with 0x² and 0x terms.
    row("0", "5", ": 0x² + 0x + 5 = 0 no tiene solución.");
    // −0 for b is written 0x, and c = −5 as "− 5".
    row("-0", "-5", ": 0x² + 0x − 5 = 0 no tiene solución.");
    // b = c = 0: every number is a solution.
    row("0", "0", ": 0x² + 0x + 0 = 0 se cumple para cualquier número x.");
}

// a is always "0" and the window writes ",", so the numbers in the description carry commas.
void TestSolver::notQuadratic() {
    QFETCH(std::string, b);
    QFETCH(std::string, c);
    QFETCH(QString, message);
    const Run result = run("0", b, c, ",");
    // The whole description of the thrown error, from runtime::describe via run().
    QCOMPARE(result.message,
             QStringLiteral("a = 0: no es una ecuación de segundo grado") + message);
}

// Each row gives a, b, c and the exact forms for Text5, Text6 and Text7, in the "." window.
void TestSolver::exactForms_data() {
    QTest::addColumn<std::string>("a");
    QTest::addColumn<std::string>("b");
    QTest::addColumn<std::string>("c");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("discriminant");

    // The three forms, "_" for the narrow space between digit groups.
    const auto row = [](const char* a, const char* b, const char* c, const char* first,
                        const char* second, const char* discriminant) {
        // The row name repeats the coefficients as typed.
        QTest::addRow("%s, %s, %s", a, b, c)
            << std::string(a) << std::string(b) << std::string(c) << typeset(first)
            << typeset(second) << typeset(discriminant);
    };
    // Typed as integers: integers and fractions in lowest terms.
    row("1", "-3", "1", "(3 + √5)/2", "(3 − √5)/2", "5");
    // x² − 2: D = 8 and the roots are ±√8/2 = ±√2.
    row("1", "0", "-2", "√2", "−√2", "8");
    // 3x² + 2x − 1: D = 16, roots (−2 ± 4)/6 = 1/3 and −1.
    row("3", "2", "-1", "1/3", "−1", "16");
    // D = −3: −1/2 ± (√3/2) i.
    row("1", "1", "1", "−1/2 + (√3/2) i", "−1/2 − (√3/2) i", "−3");
    row("2", "1", "-1", "1/2", "−1", "9");
    // D = 4 + 4 = 8 = 4·2, so (2 ± 2√2)/2 reduces to 1 ± √2.
    row("1", "-2", "-1", "1 + √2", "1 − √2", "8");
    // 2a = −2 turns (−5 ± √21)/(−2) into (5 ∓ √21)/2, the minus one first.
    row("-1", "5", "-1", "(5 − √21)/2", "(5 + √21)/2", "21");
    // The boxes' order: a < 0 puts the minus first.
    row("-1", "2", "-5", "1 − 2 i", "1 + 2 i", "−16");
    // D = −8, imaginary part √8/4 = 2√2/4 = √2/2.
    row("2", "0", "1", "(√2/2) i", "−(√2/2) i", "−8");
    // An imaginary part of 1 is written as i alone.
    row("1", "0", "1", "i", "−i", "−4");
    // D = 144 − 48 = 96 = 16·6, so (12 ± 4√6)/24 reduces to (3 ± √6)/6.
    row("12", "-12", "1", "(3 + √6)/6", "(3 − √6)/6", "96");
    // D = 1 + 2400 = 2401 = 49², roots (1 ± 49)/600 = 1/12 and −2/25.
    row("300", "-1", "-2", "1/12", "−2/25", "2401");
    // Typed with decimals: terminating decimals as decimals, other rationals as fractions; a
    // root with a radical over whole numbers, its rational part too.
    row("1", "-0.6", "0.09", "0.3", "0.3", "0");
    // 0.5x² + x − 1: D = 1 + 2 = 3 and 2a = 1, so −1 ± √3.
    row("0.5", "1", "-1", "−1 + √3", "−1 − √3", "3");
    // D = 0.09 + 0.3068 = 0.3968 = 3968/10⁴ with 3968 = 64·62, so √D = 8√62/100 and the roots
    // (−0.3 ± 0.08√62)/2 = (−15 ± 4√62)/100.
    row("1", "0.3", "-0.0767", "(−15 + 4√62)/100", "(−15 − 4√62)/100", "0.3968");
    // D = 0.04 + 1.2 = 1.24, √1.24 = 2√31/10, so (−0.2 ± 0.2√31)/0.6 = (−1 ± √31)/3.
    row("0.3", "0.2", "-1", "(−1 + √31)/3", "(−1 − √31)/3", "1.24");
    // 0.75 = 3/4, so the imaginary part √3/2 stays a radical.
    row("1", "0", "0.75", "(√3/2) i", "−(√3/2) i", "−3");
    // "4.0" counts as a decimal, so the imaginary part √16/8 is written 0.5.
    row("4.0", "0", "1", "0.5 i", "−0.5 i", "−16");
    // "1e0" is a decimal too, but the parts −1 and 2 are integers either way.
    row("1e0", "2", "5", "−1 + 2 i", "−1 − 2 i", "−16");
    // An exponent makes a coefficient typed as a decimal, not as an integer.
    row("2e0", "1", "-1", "0.5", "−1", "9");
    // 15 significant digits are written as a decimal, 16 and 17 as a fraction; powers of ten
    // as such, in brackets after a bar, and only where that is shorter than the digits.
    row("1", "-0.123456789012345", "0", "0.123456789012345", "0",
        "609_663_150_129_546_764_822_495_961/(4·10²⁸)");
    // 16 digits: 1234567890123456/10¹⁶ reduces by 64 to 19290123283179/156250000000000.
    row("1", "-0.1234567890123456", "0", "19_290_123_283_179/156_250_000_000_000", "0",
        "372_108_856_280_244_562_224_346_041/(244_140_625·10²⁰)");
    // 17 digits: the numerator is odd and not a multiple of 5, so nothing cancels and 10¹⁷ stays
    // as the denominator.
    row("1", "-0.12345678901234567", "0", "12_345_678_901_234_567/10¹⁷", "0",
        "152_415_787_532_388_345_526_596_755_677_489/10³⁴");
    // D = 1.5241578750190521 − 0.4 = 1.1241578750190521, over 10¹⁶; the roots share the
    // denominator 2·10⁸.
    row("1", "1.23456789", "0.1", "(−123_456_789 + √11_241_578_750_190_521)/200_000_000",
        "(−123_456_789 − √11_241_578_750_190_521)/200_000_000", "11_241_578_750_190_521/10¹⁶");
    // a = −2: D = 1.52… + 0.8, the denominator doubles to 4·10⁸ and the signs flip.
    row("-2", "1.23456789", "0.1", "(123_456_789 − √23_241_578_750_190_521)/400_000_000",
        "(123_456_789 + √23_241_578_750_190_521)/400_000_000", "23_241_578_750_190_521/10¹⁶");
    // D = 10⁻²⁰ + 4 = 400000000000000000001/10²⁰, with no square factor to take out.
    row("1", "1e-10", "-1", "(−1 + √400_000_000_000_000_000_001)/20_000_000_000",
        "(−1 − √400_000_000_000_000_000_001)/20_000_000_000", "400_000_000_000_000_000_001/10²⁰");
    // D = −0.000036 = −3.6·10⁻⁵, so √0.000036/2 = 0.006/2 = 0.003.
    row("1", "0", "0.000009", "0.003 i", "−0.003 i", "−3.6·10⁻⁵");
    // With a fraction typed, rational parts are fractions in lowest terms, never decimals; a
    // denominator written with a power of ten or a 0 is read whole.
    row("1", "-1/2", "1/3", "1/4 + (√39/12) i", "1/4 − (√39/12) i", "−13/12");
    // a = 2/3: D = 1 + 4·(2/3)·0.75 = 3, so (−1 ± √3)/(4/3) = (−3 ± 3√3)/4.
    row("2/3", "1", "-0.75", "(−3 + 3√3)/4", "(−3 − 3√3)/4", "3");
    // D = 9/100 + 4/10 = 49/100, roots (−3/10 ± 7/10)/2 = 1/5 and −1/2.
    row("1", "3/10", "-1/10", "1/5", "−1/2", "49/100");
    // 2/0.25 = 8: D = 1 and the roots (1 ± 1)/16 = 1/8 and 0.
    row("2/0.25", "-1", "0", "1/8", "0", "1");
    // 2/5e-1 = 2/0.5 = 4, so x² − 4 has the roots ±2.
    row("1", "0", "-2/5e-1", "2", "−2", "16");
    // An imaginary part in brackets where it has a fraction bar, not otherwise.
    row("4", "0", "1", "(1/2) i", "−(1/2) i", "−16");
    // D = −96, imaginary part √96/2 = 4√6/2 = 2√6, with no bar and so no brackets.
    row("1", "0", "24", "2√6 i", "−2√6 i", "−96");
    // Square factors found by trial division, and a cofactor that is a square: 2 x 999983^2.
    row("1", "0", "-1999932000578", "999_983√2", "−999_983√2", "7_999_728_002_312");
    // 1009^2 x 524287 x 999983: trial division finds all three primes, the largest just below
    // 10^6; only the square comes out.
    row("1", "0", "-533757559214234801", "1009√524_278_087_121", "−1009√524_278_087_121",
        "2_135_030_236_856_939_204");
    // A cofactor that is the square of a prime beyond 10^6 is taken out whole; one that is not a
    // square keeps such a factor, as the trial division stops at 10^6.
    row("1", "0", "-1000006000009", "1_000_003", "−1_000_003", "4_000_024_000_036");
    // 2000012000018 = 2·1000003², but 1000003 is beyond the trial division and the cofactor is no
    // square, so the radical stays whole.
    row("1", "0", "-2000012000018", "√2_000_012_000_018", "−√2_000_012_000_018",
        "8_000_048_000_072");
    // The text shown where a form would run past 200 characters.
    const QString tooLong =
        QStringLiteral("demasiado largo para escribirlo (más de 200 caracteres)");
    // A form of 200 characters is written, one of 201 is not: x² = n² for n of 150 nines, its
    // 199 characters grouped and 200 for −n; then n of 151 nines, 201 characters.
    const auto minusSquare = [](std::size_t digits) {
        // Built in GMP integers, since n has 150 or 151 digits.
        const mpz_class n(std::string(digits, '9'));
        return std::string("-").append(mpz_class(n * n).get_str());
    };
    // Writes n in groups of three separated by narrow spaces: 150 nines make "999" plus 49 further
    // groups, 150 digits and 49 spaces, 199 characters.
    const auto nines = [](int groups, const char* first) {
        QString text = QString::fromUtf8(first);
        for (int i = 0; i < groups; ++i)
            text += QChar(0x202F) + QStringLiteral("999");
        return text;
    };
    // 199 characters for n and 200 for −n are both written; the discriminant 4n² is longer and
    // shows the note.
    QTest::newRow("form of 200 characters")
        << std::string("1") << std::string("0") << minusSquare(150) << nines(49, "999")
        << QStringLiteral("−") + nines(49, "999") << tooLong;
    // 151 nines need 201 characters for −n, so every form shows the note.
    QTest::newRow("form of 201 characters") << std::string("1") << std::string("0")
                                            << minusSquare(151) << tooLong << tooLong << tooLong;
    // b^2 and 4ac 10^50000 apart: far longer than a form may be.
    QTest::newRow("far apart") << std::string("1") << std::string("-2.000000000000015")
                               << std::string("1e-50000") << tooLong << tooLong << tooLong;
}

// Runs a row in the "." window and compares the three stored exact forms; forms that ran too long
// hold the note setExactValue substitutes.
void TestSolver::exactForms() {
    QFETCH(std::string, a);
    QFETCH(std::string, b);
    QFETCH(std::string, c);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, discriminant);
    const Run result = run(a, b, c);
    // A failure would leave the forms empty, so the error kind is checked first.
    QCOMPARE(result.kind, kNoError);
    QCOMPARE(result.exactForms[0], first);
    QCOMPARE(result.exactForms[1], second);
    QCOMPARE(result.exactForms[2], discriminant);
}

// Each row gives a, b, c and the working shown for each box in a "," window.
void TestSolver::working_data() {
    QTest::addColumn<std::string>("a");
    QTest::addColumn<std::string>("b");
    QTest::addColumn<std::string>("c");
    QTest::addColumn<QStringList>("lines"); // of Text5, Text6 and Text7, in a window writing ","

    // Typesets each expected line so digit groups match the narrow spaces in the output.
    const auto row = [](const char* name, const char* a, const char* b, const char* c,
                        std::initializer_list<const char*> lines) {
        QStringList texts;
        for (const char* line : lines)
            texts << typeset(line);
        QTest::newRow(name) << std::string(a) << std::string(b) << std::string(c) << texts;
    };
    // D = 9 − 4 = 5 and 2a = 2, so (3 ± √5)/2 appears only once at the end.
    row("integers", "1", "-3", "1",
        {"x₁ = (−b + √Δ)/(2a) = (3 + √5)/(2·1) = (3 + √5)/2",
         "x₂ = (−b − √Δ)/(2a) = (3 − √5)/(2·1) = (3 − √5)/2",
         "Δ = b² − 4ac = (−3)² − 4·1·1 = 9 − 4 = 5"});
    // D = 1 + 44 = 45 = 9·5, so the last step takes out √9 as 3√5.
    row("the last step not repeated", "1", "1", "-11",
        {"x₁ = (−b + √Δ)/(2a) = (−1 + √45)/(2·1) = (−1 + 3√5)/2",
         "x₂ = (−b − √Δ)/(2a) = (−1 − √45)/(2·1) = (−1 − 3√5)/2",
         "Δ = b² − 4ac = 1² − 4·1·(−11) = 1 + 44 = 45"});
    // a = 1/2: 2a = 1 and √4 = 2, so (1 ± 2)/1 gives 3 and −1.
    row("a whole root worked out, over 2a = 1", "1/2", "-1", "-3/2",
        {"x₁ = (−b + √Δ)/(2a) = (1 + √4)/(2·(1/2)) = (1 + 2)/1 = 3",
         "x₂ = (−b − √Δ)/(2a) = (1 − √4)/(2·(1/2)) = (1 − 2)/1 = −1",
         "Δ = b² − 4ac = (−1)² − 4·(1/2)·(−3/2) = 1 + 3 = 4"});
    // D = 0.25 + 2 = 2.25, √2.25 = 1.5, and 2a = −1 is still written as a division.
    row("a division by −1 is written", "-0,5", "0,5", "1",
        {"x₁ = (−b + √Δ)/(2a) = (−0,5 + √2,25)/(2·(−0,5)) = (−0,5 + 1,5)/(−1) = −1",
         "x₂ = (−b − √Δ)/(2a) = (−0,5 − √2,25)/(2·(−0,5)) = (−0,5 − 1,5)/(−1) = 2",
         "Δ = b² − 4ac = 0,5² − 4·(−0,5)·1 = 0,25 + 2 = 2,25"});
    // D = 0 uses −b/(2a); b typed as "2e0" stays as "2·10⁰" in brackets.
    row("a double root as −b/(2a), an exponent typed in brackets", "1", "2e0", "1",
        {"x₁ = −b/(2a) = (−2·10⁰)/(2·1) = −1", "x₂ = −b/(2a) = (−2·10⁰)/(2·1) = −1",
         "Δ = b² − 4ac = (2·10⁰)² − 4·1·1 = 4 − 4 = 0"});
    // b = 0 uses √(−c/a): 4/0.5 = 8 = 4·2, so √8 = 2√2.
    row("b = 0: x² alone, no 0 +", "0,5", "0", "-4",
        {"x₁ = √(−c/a) = √(4/0,5) = √8 = 2√2", "x₂ = −√(−c/a) = −√(4/0,5) = −√8 = −2√2",
         "Δ = b² − 4ac = 0² − 4·0,5·(−4) = 8"});
    // c = 0: the nonzero root is −b/a = 8/2 = 4, and the zero root gets an empty working.
    row("c = 0: the root that is not 0 as −b/a", "2", "-8", "0",
        {"x₁ = −b/a = 8/2 = 4", "", "Δ = b² − 4ac = (−8)² − 4·2·0 = 64"});
    // D = 1.44 − 0.6 = 0.84 = 84/100 = 4·21/100, so (1.2 ± √0.84)/1 becomes (6 ± √21)/5.
    row("decimals: a radical over whole numbers", "0.5", "-1.2", "0.3",
        {"x₁ = (−b + √Δ)/(2a) = (1,2 + √0,84)/(2·0,5) = (1,2 + √0,84)/1 = (6 + √21)/5",
         "x₂ = (−b − √Δ)/(2a) = (1,2 − √0,84)/(2·0,5) = (1,2 − √0,84)/1 = (6 − √21)/5",
         "Δ = b² − 4ac = (−1,2)² − 4·0,5·0,3 = 1,44 − 0,6 = 0,84"});
    // D = 9·10⁻⁶ − 8·10⁻⁶ = 10⁻⁶ and √10⁻⁶ = 0.001, so the roots are 0.004/0.002 = 2 and
    // 0.002/0.002 = 1.
    row("powers of ten, never E", "0,001", "-0,003", "0,002",
        {"x₁ = (−b + √Δ)/(2a) = (0,003 + √(10⁻⁶))/(2·0,001) = (0,003 + 0,001)/0,002 = 2",
         "x₂ = (−b − √Δ)/(2a) = (0,003 − √(10⁻⁶))/(2·0,001) = (0,003 − 0,001)/0,002 = 1",
         "Δ = b² − 4ac = (−0,003)² − 4·0,001·0,002 = 9·10⁻⁶ − 8·10⁻⁶ = 10⁻⁶"});
    // D = 5625 + 6361600 = 6367225 = 25·254689, so (75 ± 5√254689)/(−64000) divides by −5 to give
    // (−15 ∓ √254689)/12800.
    row("long numbers grouped, a square factor taken out", "-32000", "-75", "49,7",
        {"x₁ = (−b + √Δ)/(2a) = (75 + √6_367_225)/(2·(−32_000)) = (75 + 5√254_689)/(−64_000) = "
         "(−15 − √254_689)/12_800",
         "x₂ = (−b − √Δ)/(2a) = (75 − √6_367_225)/(2·(−32_000)) = (75 − 5√254_689)/(−64_000) = "
         "(−15 + √254_689)/12_800",
         "Δ = b² − 4ac = (−75)² − 4·(−32_000)·49,7 = 5625 + 6_361_600 = 6_367_225"});
    // D = 1/4 − 4/3 = −13/12; √(13/12) = √39/6, halved to √39/12.
    row("fractions in brackets where squared or multiplied", "1", "-1/2", "1/3",
        {"x₁ = (−b + √Δ)/(2a) = (1/2 + √(−13/12))/(2·1) = (1/2 + (√39/6) i)/2 = 1/4 + (√39/12) i",
         "x₂ = (−b − √Δ)/(2a) = (1/2 − √(−13/12))/(2·1) = (1/2 − (√39/6) i)/2 = 1/4 − (√39/12) i",
         "Δ = b² − 4ac = (−1/2)² − 4·1·(1/3) = 1/4 − 4/3 = −13/12"});
    // "2 / 3" with blanks reads as the fraction 2/3, and 4·(2/3)·0.75 = 2 makes D = 3.
    row("a fraction for a, typed with commas and blanks", "2 / 3", "1", "-0,75",
        {"x₁ = (−b + √Δ)/(2a) = (−1 + √3)/(2·(2/3)) = (−1 + √3)/(4/3) = (−3 + 3√3)/4",
         "x₂ = (−b − √Δ)/(2a) = (−1 − √3)/(2·(2/3)) = (−1 − √3)/(4/3) = (−3 − 3√3)/4",
         "Δ = b² − 4ac = 1² − 4·(2/3)·(−0,75) = 1 + 2 = 3"});
    // D = 4 − 20 = −16 and 2a = −2, so (−2 ± 4 i)/(−2) puts 1 − 2 i in the first box.
    row("a < 0, complex: the boxes' order", "-1", "2", "-5",
        {"x₁ = (−b + √Δ)/(2a) = (−2 + √(−16))/(2·(−1)) = (−2 + 4 i)/(−2) = 1 − 2 i",
         "x₂ = (−b − √Δ)/(2a) = (−2 − √(−16))/(2·(−1)) = (−2 − 4 i)/(−2) = 1 + 2 i",
         "Δ = b² − 4ac = 2² − 4·(−1)·(−5) = 4 − 20 = −16"});
}

// Runs a row in a "," window and compares the three workings stored through the callbacks.
void TestSolver::working() {
    QFETCH(std::string, a);
    QFETCH(std::string, b);
    QFETCH(std::string, c);
    QFETCH(QStringList, lines);
    const Run result = run(a, b, c, ",");
    QCOMPARE(result.kind, kNoError);
    // The array becomes a list so QCOMPARE shows the differing line on failure.
    QCOMPARE(QStringList(result.workings.begin(), result.workings.end()), lines);
}

// Only coefficients here; the expected parts come from reference::solve at run time.
void TestSolver::againstTheReference_data() {
    QTest::addColumn<std::string>("a");
    QTest::addColumn<std::string>("b");
    QTest::addColumn<std::string>("c");

    const auto row = [](const char* name, const char* a, const char* b, const char* c) {
        QTest::newRow(name) << std::string(a) << std::string(b) << std::string(c);
    };
    // The small root −1e-8 loses every digit to cancellation in the textbook formula.
    row("b^2 dwarfs 4ac", "1", "1e8", "1");
    row("b^2 dwarfs 4ac, b < 0", "3", "-7e15", "0.1");
    row("two roots 2^-53 apart", "1", "1.0000000000000002220446049250313080847263336181640625",
        "0.2500000000000001110223024625156540423631668090820312");
    // Consecutive Fibonacci numbers: 514229² − 317811·832040 = 1, so D = 4·1 = 4 and the roots
    // (1028458 ± 2)/635622 differ by a tiny amount.
    row("Fibonacci near-double root", "317811", "-1028458", "832040");
    // Here 832040² − 514229·1346269 = −1, so D = −4 and the imaginary part is 2/1028458.
    row("Fibonacci, complex", "514229", "-1664080", "1346269");
    row("nearly real complex", "1", "2", "1.00000000000000088817841970012523");
    // b² = 2.25e616 exceeds the doubles though D and the roots do not.
    row("huge, real", "3e307", "1.5e308", "-1e308");
    row("huge, b^2 overflows", "1e200", "1.7e300", "1e100");
    // D = 1e-600 − 4e-600 = −3e-600, below every double yet negative.
    row("tiny, complex", "1e-300", "1e-300", "1e-300");
    row("tiny a, huge c", "1e-300", "1", "-1e290");
    // c lies below the subnormals, and b only just inside them.
    row("below the doubles", "1", "1e-320", "-1e-330");
    row("wide exponents", "3.7e-200", "-5.1e100", "2.9e150");
    row("negative a, wide", "-2.5e-150", "3.3e-10", "7.1e120");
    row("long decimals", "0.7390851332151607", "-1.4142135623730951", "0.5772156649015329");
    row("physical constants", "-6.02214076e23", "1.380649e-23", "6.62607015e-34");
    row("subnormal roots", "1e300", "3e-10", "1e-320");
    // D = 100 − 36 = 64, roots (10 ± 8)/6 = 3 and 1/3.
    row("perfect square, rational roots", "3", "-10", "3");
    // D = 2.25 − 2.25 = 0, double root 1.5/5 = 0.3.
    row("decimal double root", "2.5", "-1.5", "0.225");
    row("decimal roots, a = 0.1", "0.1", "-0.037", "0.0033");
    row("money", "1200.50", "-3.75", "-999.99");
    // The largest finite double for every coefficient; D = b² − 4ac is far beyond the doubles.
    row("largest coefficients", "1.7976931348623157e308", "-1.7976931348623157e308",
        "-1.7976931348623157e308");
    // Irrational roots within 10^-1000 of a rounding boundary: a 15-digit tie, then the
    // midpoint between 1 and the next double.
    row("tie, root just below", "1", "-2.000000000000015", "1e-1000");
    // c < 0 moves the root just above the tie, so it must round the other way.
    row("tie, root just above", "1", "-2.000000000000015", "-1e-1000");
    // b's magnitude is the exact midpoint between 1 and the next double, and the root lies 10⁻¹⁰⁰⁰
    // below it.
    row("double midpoint, root just below", "1",
        "-1.00000000000000011102230246251565404236316680908203125", "1e-1000");
    // The same midpoint, with the root 10⁻¹⁰⁰⁰ above it.
    row("double midpoint, root just above", "1",
        "-1.00000000000000011102230246251565404236316680908203125", "-1e-1000");
    // The first root's double 1.2e-20 of a unit above the midpoint between two doubles.
    row("root's double just above a midpoint", "17", "17", "-11");
    // Decimal coefficients whose first root's double also lies just above a midpoint.
    row("root's double just above a midpoint, decimals", "3153.16", "180.49", "-260.55");
    // The near root on a 15-digit tie rounds up when ac > 0.
    row("near root on a tie, up", "1", "-1", "1.000000000000005e-50000");
    // a < 0 and ac < 0: the near root rounds down.
    row("near root on a tie, down", "-1", "-1", "1.000000000000005e-50000");
    // 40 significant digits, far more than a double holds.
    row("many digits", "1.000000000000000000000000000000000000001",
        "-2.000000000000000000000000000000000000003", "0.999999999999999999999999999999999999");
}

// Builds a Quadratic from the exact inputs, without the window, and compares D and the roots with
// the reference.
void TestSolver::againstTheReference() {
    QFETCH(std::string, a);
    QFETCH(std::string, b);
    QFETCH(std::string, c);

    // Every part must be the exact value rounded once: the same 15 digits and the same double
    // as the reference, not merely close to them.
    const reference::Solution exact = reference::solve(a, b, c);
    // Checks one part: the reference must have decided its rounding, the 15 digits and exponent
    // must agree, and the sign must too unless the reference digits are "0".
    const auto check = [](const char* what, const solver::Rounded& value,
                          const reference::Part& expected) {
        QVERIFY2(expected.decided, what);
        const QString message = QStringLiteral("%1: %2%3E%4, reference %5%6E%7")
                                    .arg(QLatin1String(what))
                                    .arg(QLatin1String(value.negative ? "-" : ""))
                                    .arg(QString::fromStdString(value.digits))
                                    .arg(value.exponent)
                                    .arg(QLatin1String(expected.negative ? "-" : ""))
                                    .arg(QString::fromStdString(expected.digits))
                                    .arg(expected.exponent);
        // A zero part may differ only in sign, since −0 and 0 share the digits "0".
        QVERIFY2(value.digits == expected.digits && value.exponent == expected.exponent &&
                     (value.negative == expected.negative || expected.digits == "0"),
                 qPrintable(message));
        // The sign was checked through the digits above, so only the magnitudes of the nearest
        // doubles are compared, bit for bit.
        COMPARE_BITS(std::fabs(value.nearest), std::fabs(expected.nearest));
    };
    // Each coefficient goes through runtime::readNumber, so an unreadable row throws here.
    const solver::Quadratic equation(exactly(a.c_str()), exactly(b.c_str()), exactly(c.c_str()));
    // The sign of D must match the reference's even where D itself lies beyond the doubles.
    QCOMPARE(equation.discriminant().sign(), exact.sign);
    check("D", equation.discriminant(), exact.discriminant);
    const solver::Roots roots = equation.roots();
    // Complex roots exactly when the reference's D is negative; their parts are then compared as
    // re and im.
    QCOMPARE(roots.complex, exact.sign < 0);
    if (roots.complex) {
        check("re", roots.re, exact.re);
        check("im", roots.im, exact.im);
    } else {
        check("first", roots.first, exact.first);
        check("second", roots.second, exact.second);
    }
}

void TestSolver::discriminantSignSurvivesUnderflow() {
    // b^2 - 4ac = -3e-400: below every double, yet the roots are complex and D is shown as it is,
    // while the window keeps the nearest double, -0.
    const solver::Quadratic equation(exactly("1e-200"), exactly("1e-200"), exactly("1e-200"));
    // D = 1e-400 − 4e-400 = −3e-400: its sign stays negative though the nearest double is −0.
    QCOMPARE(equation.discriminant().sign(), -1);
    // The text is written from the exact value, exponent −400 included, not from the double.
    QCOMPARE(equation.discriminant().text("."), std::string("-3E-400"));
    COMPARE_BITS(equation.discriminant().nearest, -0.0);
    const solver::Roots roots = equation.roots();
    QVERIFY(roots.complex);
    // Real part −b/(2a) = −1e-200/2e-200 = −0.5.
    QCOMPARE(roots.re.text("."), std::string("-0.5"));
    // Imaginary part √3e-400/2e-200 = √3/2 ≈ 0.866025403784439.
    QCOMPARE(roots.im.text("."), std::string("0.866025403784439"));
}

void TestSolver::subnormalBoundary_data() {
    // 1 is 2^-1075, exactly halfway between 0 and the smallest double.
    QTest::addColumn<int>("halves");     // the root is halves x 2^-1075, half the smallest double
    QTest::addColumn<double>("nearest"); // in units of the smallest double, 2^-1074

    // Halfway cases go to the even neighbour, 0 included.
    QTest::newRow("half the smallest: to 0") << 1 << 0.0;
    // 2 halves are the smallest double itself, 2^-1074.
    QTest::newRow("the smallest") << 2 << 1.0;
    // 1.5 units is a tie between 1 and 2; the even 2 wins.
    QTest::newRow("one and a half: to 2") << 3 << 2.0;
    // 2.5 units ties between 2 and 3; the even 2 wins.
    QTest::newRow("two and a half: to 2") << 5 << 2.0;
    // 3.5 units ties between 3 and 4; the even 4 wins.
    QTest::newRow("three and a half: to 4") << 7 << 4.0;
}

// Checks that a root near the subnormal boundary rounds to the nearest double, ties to even, at
// 2^-1075 intervals.
void TestSolver::subnormalBoundary() {
    QFETCH(int, halves);
    QFETCH(double, nearest);
    // x^2 - r x = 0 has the roots r and 0; r = halves x 2^-1075 = halves x 5^1075 x 10^-1075,
    // typed out in full (about 760 digits).
    mpz_class digits;
    // 2^-1075 = 5^1075·10^-1075, so halves × 5^1075 with exponent −1075 is the root exactly.
    mpz_ui_pow_ui(digits.get_mpz_t(), 5, 1075);
    digits *= halves;
    const std::string r = digits.get_str() + "e-1075";
    // b = −r and c = 0 make the roots r and 0.
    const solver::Quadratic equation(exactly("1"), exactly(("-" + r).c_str()), exactly("0"));
    const solver::Roots roots = equation.roots();
    // The expected double is the row's count of smallest doubles, e.g. 3 halves rounding to 2 ×
    // 2^-1074.
    COMPARE_BITS(roots.first.nearest, nearest * std::numeric_limits<double>::denorm_min());
    COMPARE_BITS(roots.second.nearest, 0.0);
}

// Each row gives a, b, c and the resolution lines that must appear, in order.
void TestSolver::resolution_data() {
    QTest::addColumn<std::string>("a");
    QTest::addColumn<std::string>("b");
    QTest::addColumn<std::string>("c");
    // In a window writing ",", values at 2 decimals: every line for the first row, then the
    // lines each row is about, in their order, among the others.
    QTest::addColumn<QStringList>("lines");

    // Typesets each line, so digit groups match the narrow spaces in the output.
    const auto row = [](const char* a, const char* b, const char* c,
                        std::initializer_list<const char*> lines) {
        QStringList texts;
        for (const char* line : lines)
            texts << typeset(line);
        QTest::addRow("%s; %s; %s", a, b, c)
            << std::string(a) << std::string(b) << std::string(c) << texts;
    };
    // (x − 3)(x − 2): D = 25 − 24 = 1, roots (5 ± 1)/2, vertex x = 5/2 with y = 25/4 − 25/2 + 6 =
    // −1/4.
    row("1", "-5", "6",
        {"Ecuación: x² − 5x + 6 = 0 (a = 1, b = −5, c = 6)",
         "Discriminante: Δ = b² − 4ac = (−5)² − 4·1·6 = 25 − 24 = 1",
         "Δ > 0: dos soluciones reales distintas.",
         "x = (−b ± √Δ)/(2a) = (5 ± √1)/(2·1) = (5 ± 1)/2 → x₁ = 3, x₂ = 2",
         "Vértice: xᵥ = −b/(2a) = 5/2; yᵥ = (5/2)² − 5·(5/2) + 6 = −1/4 → V = (5/2; −1/4)",
         "Eje de simetría: x = 5/2",
         "a > 0: la parábola abre hacia arriba; mínimo en V = (5/2; −1/4)",
         "Cortes con el eje X: (3; 0) y (2; 0)", "Corte con el eje Y: (0; 6)",
         "Forma factorizada: (x − 3)(x − 2)", "Forma canónica: (x − 5/2)² − 1/4",
         "Comprobación: x = 3: 3² − 5·3 + 6 = 9 − 15 + 6 = 0 ✓; x = 2: 2² − 5·2 + 6 = 4 − 10 + "
         "6 = 0 ✓"});
    // Incomplete equations by their own methods, with no Δ.
    row("3", "0", "-12",
        {"Ecuación: 3x² − 12 = 0 (a = 3, b = 0, c = −12)",
         "Ecuación incompleta (b = 0): despejamos x²: 3x² = 12 → x² = 4 → x = ±√4 = ±2",
         "x₁ = 2, x₂ = −2", "Vértice: xᵥ = −b/(2a) = 0; yᵥ = 3·0² − 12 = −12 → V = (0; −12)"});
    // c = 0 factors out 2x: 2x(x − 4), so the roots are 4 and 0 and the vertex is at x = 2, y = 8
    // − 16 = −8.
    row("2", "-8", "0",
        {"Ecuación: 2x² − 8x = 0 (a = 2, b = −8, c = 0)",
         "Ecuación incompleta (c = 0): sacamos factor común: 2x(x − 4) = 0 → x = 0 o x − 4 = 0 "
         "→ x₁ = 4, x₂ = 0",
         "Vértice: xᵥ = −b/(2a) = 2; yᵥ = 2·2² − 8·2 = −8 → V = (2; −8)",
         "Forma factorizada: 2x(x − 4)"});
    // b = 0 with x² = −4: no real root, and in the complex numbers ±2 i, whose sum 0 and product 4
    // are checked against −b/a and c/a.
    row("1", "0", "4",
        {"Ecuación incompleta (b = 0): despejamos x²: x² = −4: no tiene solución real.",
         "En los números complejos: x = ±√(−4) = ±2 i → x₁ = 2 i, x₂ = −2 i",
         "Cortes con el eje X: ninguno",
         "Comprobación: x₁ + x₂ = 2 i + (−2 i) = 0 = −b/a ✓; x₁·x₂ = 2 i·(−2 i) = 4 = c/a ✓"});
    // 1000002000001 = 1000001², so the square root comes out whole.
    row("1", "0", "-1000002000001",
        {"Ecuación incompleta (b = 0): despejamos x²: x² = 1_000_002_000_001 → x = "
         "±√1_000_002_000_001 = ±1_000_001",
         "x₁ = 1_000_001, x₂ = −1_000_001"});
    // A double root once; Δ < 0 with no real solution, then the complex one.
    row("1", "-4", "4",
        {"Δ = 0: una solución doble.", "x = −b/(2a) = 4/(2·1) = 2 (solución doble)",
         "Corte con el eje X: (2; 0)", "Forma factorizada: (x − 2)²",
         "Comprobación: x = 2: 2² − 4·2 + 4 = 4 − 8 + 4 = 0 ✓"});
    // 4x² − 4x + 1 = (2x − 1)²: D = 16 − 16 = 0 and the double root 4/8 = 1/2 is also shown as
    // 0,5.
    row("4", "-4", "1",
        {"x = −b/(2a) = 4/(2·4) = 1/2 = 0,5 (solución doble)",
         "Forma factorizada: 4(x − 1/2)² = (2x − 1)²"});
    // D = 4 − 20 = −16, roots (−2 ± 4 i)/2; the vertex is (−1; 1 − 2 + 5 = 4).
    row("1", "2", "5",
        {"Δ < 0: no tiene solución real; la parábola no corta el eje X.",
         "En los números complejos: x = (−2 ± √(−16))/2 = (−2 ± 4 i)/2 → x₁ = −1 + 2 i, x₂ = "
         "−1 − 2 i",
         "Vértice: xᵥ = −b/(2a) = −1; yᵥ = (−1)² + 2·(−1) + 5 = 4 → V = (−1; 4)",
         "Comprobación: x₁ + x₂ = (−1 + 2 i) + (−1 − 2 i) = −2 = −b/a ✓; x₁·x₂ = 1 + 4 = 5 = "
         "c/a ✓"});
    // The product check: (1/4)² + (√39/12)² = 9/144 + 39/144 = 48/144 = 1/3 = c/a.
    row("1", "-1/2", "1/3",
        {"En los números complejos: x = (1/2 ± √(−13/12))/2 = (1/2 ± (√39/6) i)/2 → x₁ = 1/4 + "
         "(√39/12) i ≈ 0,25 + 0,52 i, x₂ = 1/4 − (√39/12) i ≈ 0,25 − 0,52 i",
         "Comprobación: x₁ + x₂ = (1/4 + (√39/12) i) + (1/4 − (√39/12) i) = 1/2 = −b/a ✓; "
         "x₁·x₂ = (9 + 39)/144 = 1/3 = c/a ✓"});
    // Every whole root worked out before the division, whatever 2a is; rational roots over
    // whole numbers in the factored form.
    row("1/2", "-1", "-3/2",
        {"x = (−b ± √Δ)/(2a) = (1 ± √4)/(2·(1/2)) = (1 ± 2)/1 → x₁ = 3, x₂ = −1",
         "Comprobación: x = 3: (1/2)·3² − 3 − 3/2 = 9/2 − 3 − 3/2 = 0 ✓; x = −1: "
         "(1/2)·(−1)² − (−1) − 3/2 = 1/2 + 1 − 3/2 = 0 ✓"});
    // D = 1 + 48 = 49, roots (1 ± 7)/12 = 2/3 and −1/2; 6(x − 2/3)(x + 1/2) regroups to (3x −
    // 2)(2x + 1).
    row("6", "-1", "-2",
        {"x = (−b ± √Δ)/(2a) = (1 ± √49)/(2·6) = (1 ± 7)/12 → x₁ = 2/3 ≈ 0,67, x₂ = −1/2 = "
         "−0,5",
         "Forma factorizada: 6(x − 2/3)(x + 1/2) = (3x − 2)(2x + 1)",
         "Comprobación: x = 2/3: 6·(2/3)² − 2/3 − 2 = 8/3 − 2/3 − 2 = 0 ✓; x = −1/2: "
         "6·(−1/2)² − (−1/2) − 2 = 3/2 + 1/2 − 2 = 0 ✓"});
    // a = −1: D = 25 − 24 = 1, roots (−5 ± 1)/(−2) = 2 and 3, vertex 5/2 with y = −25/4 + 25/2 − 6
    // = 1/4, a maximum.
    row("-1", "5", "-6",
        {"x = (−b ± √Δ)/(2a) = (−5 ± √1)/(2·(−1)) = (−5 ± 1)/(−2) → x₁ = 2, x₂ = 3",
         "a < 0: la parábola abre hacia abajo; máximo en V = (5/2; 1/4)",
         "Forma factorizada: −(x − 2)(x − 3)"});
    // Irrational roots: checked by their sum and product.
    row("1", "-3", "1",
        {"x = (−b ± √Δ)/(2a) = (3 ± √5)/(2·1) = (3 ± √5)/2 → x₁ = (3 + √5)/2 ≈ 2,62, x₂ = "
         "(3 − √5)/2 ≈ 0,38",
         "Cortes con el eje X: ((3 + √5)/2; 0) y ((3 − √5)/2; 0)",
         "Comprobación: x₁ + x₂ = (3 + √5)/2 + (3 − √5)/2 = 3 = −b/a ✓; x₁·x₂ = (9 − 5)/4 = 1 "
         "= c/a ✓"});
    // Typed with decimals: rational values decimal, a radical over whole numbers.
    row("0,5", "-1,2", "0,3",
        {"x = (−b ± √Δ)/(2a) = (1,2 ± √0,84)/(2·0,5) = (1,2 ± √0,84)/1 → x₁ = (6 + √21)/5 ≈ "
         "2,12, x₂ = (6 − √21)/5 ≈ 0,28",
         "Vértice: xᵥ = −b/(2a) = 1,2; yᵥ = 0,5·1,2² − 1,2·1,2 + 0,3 = −0,42 → V = (1,2; −0,42)",
         "Comprobación: x₁ + x₂ = (6 + √21)/5 + (6 − √21)/5 = 2,4 = −b/a ✓; x₁·x₂ = "
         "(36 − 21)/25 = 0,6 = c/a ✓"});
    // D = 9·10⁻⁶ − 8·10⁻⁶ = 10⁻⁶, written in powers of ten rather than as decimals.
    row("0,001", "-0,003", "0,002",
        {"Discriminante: Δ = b² − 4ac = (−0,003)² − 4·0,001·0,002 = 9·10⁻⁶ − 8·10⁻⁶ = 10⁻⁶"});
}

// Calls calculate itself rather than run(), so an error escapes as an exception and fails the row.
void TestSolver::resolution() {
    QFETCH(std::string, a);
    QFETCH(std::string, b);
    QFETCH(std::string, c);
    QFETCH(QStringList, lines);
    FakeBoxes boxes(a, b, c, ",");
    solver::WindowValues values;
    solver::calculate(boxes, values);
    QVERIFY(boxes.resolution);
    QStringList shown;
    // Values are written at 2 decimals, so "≈ 0,25" appears where the exact form is a radical.
    for (const std::string& line : boxes.resolution->lines(2))
        shown << QString::fromStdString(line);
    // When the counts agree the row lists every line, and the lists must be equal.
    if (lines.size() == shown.size()) {
        QCOMPARE(shown, lines);
        return;
    }
    // Otherwise each expected line is searched from just past the previous match, so the lines
    // must appear in the given order with others between them.
    qsizetype at = 0;
    for (const QString& line : lines) {
        const qsizetype found = shown.indexOf(line, at);
        QVERIFY2(found >= 0,
                 qPrintable(line + QStringLiteral("\nnot in\n") + shown.join(QLatin1Char('\n'))));
        at = found + 1;
    }
}

// The Resolution lines as LaTeX, at 2 decimals, for 0,5x² − 1,2x + 0,3 in a "," window.
void TestSolver::latexOfTheLines() {
    // What the letters and digits of a compiled page cannot show (tests/check_latex.py reads
    // those): the decimal comma as an ordinal sign, not a list's comma, signs in text set as
    // mathematics, a power of a bracket, stacked fractions.
    FakeBoxes boxes("0,5", "-1,2", "0,3", ",");
    solver::WindowValues values;
    solver::calculate(boxes, values);
    QVERIFY(boxes.resolution);
    // One LaTeX string per resolution line, in the order lines() gives them.
    const std::vector<std::string> latex = boxes.resolution->latex(2);
    // At least 8 lines, so indexing latex[7] is valid.
    QVERIFY(latex.size() > 7);
    // The comma is set as {,}, so no space follows it, and a squared negative number keeps its
    // brackets.
    QCOMPARE(latex[1], "Discriminante: $\\Delta  = {b}^{2} - 4ac = {\\left(-1{,}2\\right)}^{2} - "
                       "4\\cdot 0{,}5\\cdot 0{,}3 = 1{,}44 - 0{,}6 = 0{,}84$");
    QCOMPARE(latex[2], "$\\Delta  > 0$: dos soluciones reales distintas.");
    // Each root stacks its fraction with \dfrac inside the point's brackets.
    QCOMPARE(latex[7], "Cortes con el eje X: $\\left(\\dfrac{6 + \\sqrt{21}}{5};\\ 0\\right)$ y "
                       "$\\left(\\dfrac{6 - \\sqrt{21}}{5};\\ 0\\right)$");
}

// Each row gives a, b, c, the decimal places, and the text after each root's exact form.
void TestSolver::approximateRoots_data() {
    QTest::addColumn<std::string>("a");
    QTest::addColumn<std::string>("b");
    QTest::addColumn<std::string>("c");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("first"); // what follows x₁'s form in a "," window: "≈ 2,62"
    QTest::addColumn<QString>("second");

    const auto row = [](const char* name, const char* a, const char* b, const char* c, int places,
                        const char* first, const char* second) {
        QTest::newRow(name) << std::string(a) << std::string(b) << std::string(c) << places
                            << typeset(first) << typeset(second);
    };
    // (3 ± √5)/2 ≈ 2.618 and 0.382, rounded to 2,62 and 0,38.
    row("school rounding", "1", "-3", "1", 2, "≈ 2,62", "≈ 0,38");
    // At 0 places 2.618 becomes 3 and 0.382 becomes 0.
    row("to units", "1", "-3", "1", 0, "≈ 3", "≈ 0");
    // Fifteen decimals, with no digit grouping after the comma.
    row("15 decimals", "1", "-3", "1", 15, "≈ 2,618033988749895", "≈ 0,381966011250105");
    // A plain number has no value beside it; a fraction has "=" where that is its value,
    // written with its own decimals, and "≈" where it is rounded.
    row("plain decimals", "1", "-2,5", "1", 1, "", "");
    // 8x² − 9x + 1 has the roots 1 and 1/8; "1" has nothing beside it, and 1/8 = 0.125 at 0 places
    // is ≈ 0.
    row("a fraction, to units", "8", "-9", "1", 0, "", "≈ 0");
    // At 3 places 1/8 is exactly 0,125, so "=" replaces "≈".
    row("a fraction, exact", "8", "-9", "1", 3, "", "= 0,125");
    // At 5 places the exact value keeps its own three decimals, not padded to 0,12500.
    row("a fraction, exact with fewer", "8", "-9", "1", 5, "", "= 0,125");
    // 5/8 = 0,625: a half goes away from zero, 0,63 and −0,63; 0,62 would be half to even.
    row("a half away from zero", "8", "-13", "5", 2, "", "≈ 0,63");
    // D = 169 − 160 = 9, roots (−13 ± 3)/16 = −5/8 and −1; −0,625 goes away from zero to −0,63.
    row("a half away from zero, negative", "8", "13", "5", 2, "≈ −0,63", "");
    // 1/40 = 0,025 is no binary fraction: its enclosure (2/80, with the 10 of c keeping the
    // equation unscaled) straddles the half, and the exact midpoint decides, away from zero, not
    // to the even 0,02.
    row("a half at the midpoint, the lower neighbour even", "40", "-401", "10", 2, "", "≈ 0,03");
    // D = (2.0000001)² − 4 ≈ 4e-7, roots ≈ 1.000316 and 0.999684, both shown with their trailing
    // zeros as 1,000.
    row("zeros kept", "1", "-2,0000001", "1", 3, "≈ 1,000", "≈ 1,000");
    // A tie that 64 bits cannot hold (29 digits): the exact midpoint decides, away from zero.
    row("a half away from zero, 29 digits", "1", "-1234567890123,1234567890123455", "0", 15,
        "≈ 1_234_567_890_123,123456789012346", "");
    // Beyond what fixed decimals show: 15 digits and a power of ten.
    row("beyond 15 digits", "1", "-1e20", "1", 2, "≈ 10²⁰", "≈ 10⁻²⁰");
}

// Finds the resolution line with both roots and checks what follows each exact form.
void TestSolver::approximateRoots() {
    QFETCH(std::string, a);
    QFETCH(std::string, b);
    QFETCH(std::string, c);
    QFETCH(int, places);
    QFETCH(QString, first);
    QFETCH(QString, second);
    FakeBoxes boxes(a, b, c, ",");
    solver::WindowValues values;
    solver::calculate(boxes, values);
    QVERIFY(boxes.resolution);
    // The roots' line: "… → x₁ = F1 ≈ v1, x₂ = F2 ≈ v2"; what follows each form.
    QString roots;
    // Takes the line containing "x₁ = ", from that point on; with several, the last one wins.
    for (const std::string& line : boxes.resolution->lines(places))
        if (const QString text = QString::fromStdString(line);
            text.contains(QStringLiteral("x₁ = ")))
            roots = text.mid(text.indexOf(QStringLiteral("x₁ = ")));
    // The roots' line separates x₁ from x₂ with ", x₂ = "; its absence fails with the line shown.
    const qsizetype between = roots.indexOf(QStringLiteral(", x₂ = "));
    QVERIFY2(between > 0, qPrintable(roots));
    // Returns the text from the last " ≈ " on, or failing that the last " = ", keeping the sign
    // itself: "1/8 = 0,125" gives "= 0,125", and a plain "1" gives an empty text.
    const auto value = [](const QString& root) {
        for (const QString& sign : {QStringLiteral(" ≈ "), QStringLiteral(" = ")}) {
            const qsizetype at = root.lastIndexOf(sign);
            if (at >= 0)
                return root.mid(at + 1);
        }
        return QString();
    };
    // mid(5) drops the five characters of "x₁ = ".
    QCOMPARE(value(roots.left(between).mid(5)), first);
    // between + 7 skips the seven characters of ", x₂ = ".
    QCOMPARE(value(roots.mid(between + 7)), second);
}

// Each row gives a, b, c, the places, and the labels of the graph's marked points.
void TestSolver::graphLabels_data() {
    QTest::addColumn<std::string>("a");
    QTest::addColumn<std::string>("b");
    QTest::addColumn<std::string>("c");
    QTest::addColumn<int>("places");
    QTest::addColumn<QStringList>("labels"); // the roots', the vertex's, the y-intercept's

    // Points, each coordinate exact where that is short (8 characters at most), otherwise at the
    // decimals chosen; "≈" only where one is rounded.
    QTest::newRow("short, exact") << std::string("0,001") << std::string("-0,003")
                                  << std::string("0,002") << 2
                                  << QStringList{"(2; 0)", "(1; 0)", "V = (1,5; −0,00025)",
                                                 "(0; 0,002)"};
    // x² − 3x + 1: irrational roots rounded to 2,62 and 0,38, vertex exact at x = 3/2 with y = 9/4
    // − 9/2 + 1 = −5/4.
    QTest::newRow("long, rounded")
        << std::string("1") << std::string("-3") << std::string("1") << 2
        << QStringList{"≈ (2,62; 0)", "≈ (0,38; 0)", "V = (3/2; −5/4)", "(0; 1)"};
    // At 0 places the roots 2,12 and 0,28 show as 2 and 0, while the short vertex (1,2; −0,42)
    // stays exact.
    QTest::newRow("to units") << std::string("0,5") << std::string("-1,2") << std::string("0,3")
                              << 0
                              << QStringList{"≈ (2; 0)", "≈ (0; 0)", "V = (1,2; −0,42)",
                                             "(0; 0,3)"};
}
// Collects the labels in the order graph(places) gives the points and compares them.
void TestSolver::graphLabels() {
    QFETCH(std::string, a);
    QFETCH(std::string, b);
    QFETCH(std::string, c);
    QFETCH(int, places);
    QFETCH(QStringList, labels);
    FakeBoxes boxes(a, b, c, ",");
    solver::WindowValues values;
    solver::calculate(boxes, values);
    QVERIFY(boxes.resolution);
    QStringList shown;
    for (const solver::MarkedPoint& point : boxes.resolution->graph(places).points)
        shown << QString::fromStdString(point.label);
    QCOMPARE(shown, labels);
}

// Small integer equations and far ones, for the view chosen to draw each.
void TestSolver::chosenView_data() {
    QTest::addColumn<std::string>("a");
    QTest::addColumn<std::string>("b");
    QTest::addColumn<std::string>("c");

    // Every small equation, and the far ones.
    for (int a = -4; a <= 4; ++a)
        for (int b = -4; b <= 4; ++b)
            for (int c = -4; c <= 4; ++c)
                if (a != 0)
                    QTest::addRow("%d, %d, %d", a, b, c)
                        << std::to_string(a) << std::to_string(b) << std::to_string(c);
    // The loops above add 8·9·9 = 648 rows, leaving out a = 0, which calculate refuses; this
    // helper adds the far ones.
    const auto row = [](const char* a, const char* b, const char* c) {
        QTest::addRow("%s, %s, %s", a, b, c) << std::string(a) << std::string(b) << std::string(c);
    };
    // The far root ≈ −b/a = −1e300.
    row("1e-300", "1", "1");
    row("1", "-1", "1e-50000");   // roots 10^50000 apart
    row("1e-307", "10", "0");     // the vertex beyond the doubles
    row("1", "-2000000", "1e12"); // the y-intercept far from the vertex
    // Roots ±1, but a coefficient scale of 1e150.
    row("1e150", "0", "-1e150");
    row("1e-400", "0", "-1e-400"); // a below the doubles: the curve is flat in them
    // Roots ≈ −1e-8 and −1e8, sixteen orders of magnitude apart.
    row("1", "1e8", "1");
    row("1", "-2.000000000000015", "1e-1000");
    row("-3", "1e-200", "1e-200");
    row("1e-100", "1.3e154", "0");                                // D near the largest double
    row("1", "-200000000000000", "9999999999999999999999999999"); // roots 10¹⁴ ± 1
    row("1", "0", "10000000000");                                 // y near 10¹⁰
}

// Drives calculate in the "." window, then checks the view's ranges, ticks, margins, symmetry,
// table and curve.
void TestSolver::chosenView() {
    QFETCH(std::string, a);
    QFETCH(std::string, b);
    QFETCH(std::string, c);
    FakeBoxes boxes(a, b, c);
    solver::WindowValues values;
    solver::calculate(boxes, values);
    QVERIFY(boxes.resolution);
    // The view is chosen at 2 decimals, the same places as the labels.
    const solver::Graph graph = boxes.resolution->graph(2);
    const solver::View& view = graph.chosen.view;
    const std::vector<std::size_t>& outside = graph.chosen.outside;
    // The same checks run on the x range and on the y range.
    for (const solver::Range& range : {view.x, view.y}) {
        // A range must be finite with low < high, or nothing could be drawn.
        QVERIFY(std::isfinite(range.low) && std::isfinite(range.high) && range.low < range.high);
        // 4 to 10 ticks, a step of 1, 2 or 5 × 10^k apart, on multiples of it.
        const solver::Ticks ticks = solver::ticks(range, ",");
        // Between 4 and 10 ticks.
        QVERIFY2(ticks.at.size() >= 4 && ticks.at.size() <= 10,
                 qPrintable(QString::number(ticks.at.size())));
        // The step is 1, 2 or 5 times a power of ten.
        QVERIFY(ticks.mantissa == 1 || ticks.mantissa == 2 || ticks.mantissa == 5);
        // The step as a double, mantissa × 10^exponent.
        const double step = ticks.mantissa * std::pow(10.0, ticks.exponent);
        for (std::size_t i = 0; i < ticks.at.size(); ++i) {
            // Every tick must lie inside the range.
            QVERIFY(range.contains(ticks.at[i]));
            const double units = ticks.at[i] / step;
            // Each tick is a whole number of steps, to within a millionth of a step.
            QVERIFY(std::fabs(units - std::round(units)) < 1e-6);
            // Consecutive ticks are one step apart, to within a billionth of a step.
            if (i > 0)
                QVERIFY(std::fabs(ticks.at[i] - ticks.at[i - 1] - step) <= step * 1e-9);
        }
        // Each label, read as a person reads it, with the offset written once, is its own tick's
        // place: within a unit in the last place of the double that places it.
        const solver::Ticks pointed = solver::ticks(range, ".");
        // No offset means 0; a leading "+" is dropped before valueOf reads it.
        const mpq_class offset = pointed.offset.empty() ? mpq_class(0)
                                                        : *valueOf(pointed.offset.starts_with("+")
                                                                       ? pointed.offset.substr(1)
                                                                       : pointed.offset);
        for (std::size_t i = 0; i < pointed.at.size(); ++i) {
            const std::string& label = pointed.labels[i];
            const double at = pointed.at[i];
            // The label read exactly, plus the offset, minus the tick's double: the exact error of
            // the label.
            const mpq_class error = *valueOf(label) + offset - mpq_class(at);
            // The tolerance is the gap from |at| to the next double up: 2^-52 at 1, for example.
            QVERIFY2(abs(error) <=
                         mpq_class(std::nextafter(std::fabs(at), HUGE_VAL) - std::fabs(at)),
                     (label + " " + pointed.offset).c_str());
        }
    }
    // Every point inside, with a margin of 6% of the view from each side, or said to be out.
    for (std::size_t i = 0; i < graph.points.size(); ++i) {
        const solver::PlotPoint& point = graph.points[i].at;
        // Listed as outside the view by chooseView.
        const bool out = std::find(outside.begin(), outside.end(), i) != outside.end();
        const bool in = view.x.contains(point.x) && view.y.contains(point.y);
        // Exactly one of the two must hold: a listed point is out of view and an unlisted one in
        // it.
        QVERIFY2(out != in, graph.points[i].label.c_str());
        if (out)
            continue;
        // Halves are subtracted so that high − low cannot overflow near the largest double; 0.12 ×
        // half the width is 6% of the width.
        for (const auto& [range, value] : {std::pair{view.x, point.x}, {view.y, point.y}}) {
            const double margin = 0.12 * (range.high / 2 - range.low / 2);
            QVERIFY2(value - range.low >= margin && range.high - value >= margin,
                     graph.points[i].label.c_str());
        }
    }
    // Symmetric about the axis of symmetry, within a thousandth of the width (a pixel).
    const double centre = view.x.low / 2 + view.x.high / 2;
    // Also computed in halves; (high/2 − low/2)/500 is a thousandth of the width.
    QVERIFY2(std::fabs(centre - graph.axis) <= (view.x.high / 2 - view.x.low / 2) / 500,
             qPrintable(QString::number(centre) + QStringLiteral(" against ") +
                        QString::number(graph.axis)));
    // Every marked point in view is on the curve, within a thousandth of the view's height.
    for (const solver::MarkedPoint& point : graph.points)
        if (view.x.contains(point.at.x) && view.y.contains(point.at.y))
            QVERIFY2(std::fabs(graph.curve.at(point.at.x) - point.at.y) <=
                         (view.y.high / 2 - view.y.low / 2) / 500,
                     point.label.c_str());
    // A small equation shows all its points, double and complex roots included.
    if (a.size() <= 2 && b.size() <= 2 && c.size() <= 2)
        QVERIFY(outside.empty());
    // The table of values: x centred on the vertex, each y worked out exactly.
    const mpq_class qa = *valueOf(a), qb = *valueOf(b), qc = *valueOf(c);
    // kTableSide rows either side of the middle, which sits at index kTableSide.
    QCOMPARE(graph.table.size(), std::size_t(2 * solver::kTableSide + 1));
    // The middle row, whose x is the vertex whenever it is exact.
    const solver::Graph::Value& middle = graph.table[solver::kTableSide];
    // A text starting "≈" is rounded and skipped; any other is read exactly.
    const auto exact = [](const std::string& text) {
        return text.starts_with("≈") ? std::nullopt : valueOf(text);
    };
    // An exact middle x must equal −b/(2a).
    if (const auto x = exact(middle.x))
        QVERIFY(*x == -qb / (2 * qa));
    // Every row with both coordinates exact must satisfy y = (a·x + b)·x + c in rationals.
    for (const solver::Graph::Value& value : graph.table) {
        // Either coordinate may be rounded, and such a row is then left unchecked.
        const auto x = exact(value.x), y = exact(value.y);
        if (x && y)
            QVERIFY2(*y == (qa * *x + qb) * *x + qc, (value.x + " → " + value.y).c_str());
    }
    // The curve has a value, or an infinity beyond the doubles, everywhere in view.
    for (int i = 0; i <= 100; ++i)
        QVERIFY(!std::isnan(graph.curve.at(view.x.low + (view.x.high - view.x.low) * i / 100)));
}

// Calls chooseView directly, since calculate refuses x² + 1e200x + 1.
void TestSolver::viewBeyondTheDoubles() {
    // 1, 1e200, 1 (which "Calcular" refuses: its discriminant is beyond the doubles): the vertex
    // at y = −2.5E+399 cannot be drawn, and is said to be outside a view that can.
    solver::Curve curve;
    // Set by hand, as the curve has no solved equation behind it.
    curve.logMagnitude = 0;
    // The roots of x² + 1e200x + 1, about −1e-200 and −1e200.
    curve.first = -1e-200;
    curve.second = -1e200;
    const std::vector<solver::PlotPoint> points = {
        {-1e-200, 0}, {-1e200, 0}, {-5e199, -HUGE_VAL}, {0, 1}};
    // −5e199 is the axis of symmetry, −b/(2a).
    const solver::ChosenView chosen = solver::chooseView(curve, -5e199, points);
    // The chosen ranges must still be finite and ordered.
    for (const solver::Range& range : {chosen.view.x, chosen.view.y})
        QVERIFY(std::isfinite(range.low) && std::isfinite(range.high) && range.low < range.high);
    // Only the vertex, index 2, may be reported as outside.
    QCOMPARE(chosen.outside, std::vector<std::size_t>({2}));
    // The curve must not give NaN anywhere across the chosen width.
    for (int i = 0; i <= 100; ++i)
        QVERIFY(!std::isnan(
            curve.at(chosen.view.x.low + (chosen.view.x.high - chosen.view.x.low) * i / 100)));
}

// Each row gives what is typed, the window separator, and every line of the resulting exercise
// joined with "\n".
void TestSolver::exerciseSteps_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("lines");
    // x(x − 1) = 2(x + 2) expands to x² − x = 2x + 4, then collects to x² − 3x − 4 = 0.
    QTest::newRow("brackets") << "x(x − 1) = 2(x + 2)"
                              << ","
                              << "Ejercicio: x(x − 1) = 2(x + 2)\n"
                                 "Quitamos paréntesis: x² − x = 2x + 4\n"
                                 "Pasamos todo al primer miembro: x² − x − 2x − 4 = 0\n"
                                 "Reducimos términos semejantes: x² − 3x − 4 = 0\n"
                                 "Forma general: a = 1, b = −3, c = −4";
    // The least common multiple of 2, 3 and 6 is 6, so both sides times 6 give 3x² − 2x = 1.
    QTest::newRow("denominators") << "x²/2 − x/3 = 1/6"
                                  << ","
                                  << "Ejercicio: x²/2 − x/3 = 1/6\n"
                                     "Quitamos denominadores (m.c.m. = 6): 3x² − 2x = 1\n"
                                     "Pasamos todo al primer miembro: 3x² − 2x − 1 = 0\n"
                                     "Forma general: a = 3, b = −2, c = −1";
    // Comma decimals stay as typed through every step.
    QTest::newRow("decimals as typed") << "0,5x² = 1,2x − 0,3"
                                       << ","
                                       << "Ejercicio: 0,5x² = 1,2x − 0,3\n"
                                          "Pasamos todo al primer miembro: 0,5x² − 1,2x + 0,3 = 0\n"
                                          "Forma general: a = 0,5, b = −1,2, c = 0,3";
    // "*" is shown as "·", "^2" as "²" and "-" as "−"; already in general form, so no steps come
    // between.
    QTest::newRow("the window's point") << "0,5*x^2-1.2*x+0.3=0"
                                        << "."
                                        << "Ejercicio: 0.5·x² − 1.2·x + 0.3 = 0\n"
                                           "Forma general: a = 0.5, b = −1.2, c = 0.3";
    // (x − 2)² = x² − 4x + 4, and −4x − 3x = −7x.
    QTest::newRow("square of a binomial")
        << "(x - 2)^2 = 3x"
        << ","
        << "Ejercicio: (x − 2)² = 3x\n"
           "Quitamos paréntesis: x² − 4x + 4 = 3x\n"
           "Pasamos todo al primer miembro: x² − 4x + 4 − 3x = 0\n"
           "Reducimos términos semejantes: x² − 7x + 4 = 0\n"
           "Forma general: a = 1, b = −7, c = 4";
    // x² cancels, leaving 4x = 0, a first-degree equation with x = 0.
    QTest::newRow("first degree") << "(x + 2)² − x² = 4"
                                  << ","
                                  << "Ejercicio: (x + 2)² − x² = 4\n"
                                     "Quitamos paréntesis: x² + 4x + 4 − x² = 4\n"
                                     "Pasamos todo al primer miembro: x² + 4x + 4 − x² − 4 = 0\n"
                                     "Es una ecuación de primer grado: 4x = 0\n"
                                     "x = 0";
    // "2/3x" is read and written as (2/3)x, and multiplying by 3 gives 2x = 12, so x = 6.
    QTest::newRow("first degree worked") << "2/3x = 4"
                                         << ","
                                         << "Ejercicio: (2/3)x = 4\n"
                                            "Quitamos denominadores (m.c.m. = 3): 2x = 12\n"
                                            "Pasamos todo al primer miembro: 2x − 12 = 0\n"
                                            "Es una ecuación de primer grado: 2x − 12 = 0\n"
                                            "2x = 12 → x = 12/2 = 6";
    // x² and x cancel, leaving 4 = 0.
    QTest::newRow("no solution") << "x² + 1 = x² − 3"
                                 << ","
                                 << "Ejercicio: x² + 1 = x² − 3\n"
                                    "Pasamos todo al primer miembro: x² + 1 − x² + 3 = 0\n"
                                    "Reducimos términos semejantes: 4 = 0\n"
                                    "No tiene solución.";
    // Every term cancels, leaving 0 = 0.
    QTest::newRow("identity") << "2(x + 1) = 2x + 2"
                              << ","
                              << "Ejercicio: 2(x + 1) = 2x + 2\n"
                                 "Quitamos paréntesis: 2x + 2 = 2x + 2\n"
                                 "Pasamos todo al primer miembro: 2x + 2 − 2x − 2 = 0\n"
                                 "Reducimos términos semejantes: 0 = 0\n"
                                 "Todos los números son solución.";
    // Roots −2 and 3, with one test value in each interval: −3, 0 and 4.
    QTest::newRow("inequality") << "x² − x − 6 < 0"
                                << ","
                                << "Ejercicio: x² − x − 6 < 0\n"
                                   "Ecuación asociada: x² − x − 6 = 0 → x₁ = −2, x₂ = 3\n"
                                   "Estudio del signo:\n"
                                   "  (−∞; −2): x = −3 → (−3)² − (−3) − 6 = 6 > 0\n"
                                   "  (−2; 3): x = 0 → 0² − 0 − 6 = −6 < 0\n"
                                   "  (3; +∞): x = 4 → 4² − 4 − 6 = 6 > 0\n"
                                   "Solución: (−2; 3)";
    // −2x ≥ 4 flips to x ≤ −2 when divided by −2.
    QTest::newRow("inequality of the first degree")
        << "−2x + 1 ≥ 5"
        << ","
        << "Ejercicio: −2x + 1 ≥ 5\n"
           "Pasamos todo al primer miembro: −2x + 1 − 5 ≥ 0\n"
           "Reducimos términos semejantes: −2x − 4 ≥ 0\n"
           "Es una inecuación de primer grado: −2x − 4 ≥ 0\n"
           "−2x ≥ 4 → x ≤ 4/(−2) = −2 (al dividir entre un número negativo cambia el sentido)\n"
           "Solución: (−∞; −2]";
    // t = x² turns it into t² − 5t + 4 = 0: D = 9, t = 4 and 1, so x = ±2 and ±1.
    QTest::newRow("biquadratic") << "x⁴ − 5x² + 4 = 0"
                                 << ","
                                 << "Ejercicio: x⁴ − 5x² + 4 = 0\n"
                                    "Es una ecuación bicuadrada: hacemos el cambio x² = t\n"
                                    "t² − 5t + 4 = 0\n"
                                    "Discriminante: Δ = b² − 4ac = (−5)² − 4·1·4 = 25 − 16 = 9\n"
                                    "Δ > 0: dos soluciones reales distintas.\n"
                                    "t = (−b ± √Δ)/(2a) = (5 ± √9)/(2·1) = (5 ± 3)/2 → t₁ = 4, "
                                    "t₂ = 1\n"
                                    "Deshacemos el cambio:\n"
                                    "  t₁ = 4 → x² = 4 → x = ±2\n"
                                    "  t₂ = 1 → x² = 1 → x = ±1\n"
                                    "Soluciones: x = −2, x = −1, x = 1, x = 2";
    // (x² − 2)(2x² + 6) = 2x⁴ + 6x² − 4x² − 12 = 2x⁴ + 2x² − 12; t = 2 gives ±√2 and t = −3 gives
    // none.
    QTest::newRow("biquadratic, a negative t")
        << "(x² − 2)(2x² + 6) = 0"
        << ","
        << "Ejercicio: (x² − 2)(2x² + 6) = 0\n"
           "Quitamos paréntesis: 2x⁴ + 2x² − 12 = 0\n"
           "Es una ecuación bicuadrada: hacemos el cambio x² = t\n"
           "2t² + 2t − 12 = 0\n"
           "Discriminante: Δ = b² − 4ac = 2² − 4·2·(−12) = 4 + 96 = 100\n"
           "Δ > 0: dos soluciones reales distintas.\n"
           "t = (−b ± √Δ)/(2a) = (−2 ± √100)/(2·2) = (−2 ± 10)/4 → t₁ = 2, t₂ = −3\n"
           "Deshacemos el cambio:\n"
           "  t₁ = 2 → x² = 2 → x = ±√2\n"
           "  t₂ = −3 → x² = −3 no tiene solución real\n"
           "Soluciones: x = −√2, x = √2";
    // Without a relation the expression is set equal to 0, and t is accepted as the unknown.
    QTest::newRow("no relation") << "t^2 - 4"
                                 << ","
                                 << "Ejercicio: t² − 4 = 0 (no tiene «=»: lo igualamos a 0)\n"
                                    "Forma general: a = 1, b = 0, c = −4";
}

// Reads the typed text with the row's separator and compares every line's plain text.
void TestSolver::exerciseSteps() {
    QFETCH(QString, typed);
    QFETCH(QString, separator);
    QFETCH(QString, lines);
    // Called without the window, so no calculation runs here.
    const solver::Exercise exercise =
        solver::readExercise(typed.toStdString(), separator.toStdString());
    QStringList shown;
    // plain() gives each Math line as text, the form the rows spell out.
    for (const solver::Math& line : exercise.lines)
        shown << QString::fromStdString(line.plain());
    QCOMPARE(shown.join(QLatin1Char('\n')), lines);
}

// Each row gives a refused text, the exact message, and the character position it points at.
void TestSolver::exerciseRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("at"); // the character pointed at
    // Positions count characters, not bytes: in "x² + = 3" the "=" is at 5 though "²" takes two
    // bytes.
    QTest::newRow("missing term") << "x² + = 3"
                                  << "Falta un término después de «+»." << 5;
    // 8 is one past the last character, the end of "x² − 3 =".
    QTest::newRow("missing at the end") << "x² − 3 ="
                                        << "Falta un término al final." << 8;
    // Two brackets stay open; the one pointed at is the inner one, at 6.
    QTest::newRow("unclosed bracket")
        << "2(x + (1 = 2"
        << "Falta cerrar un paréntesis: este «(» no tiene su «)»." << 6;
    // The ")" at 5 closes nothing.
    QTest::newRow("bracket not opened")
        << "x + 1) = 2"
        << "Sobra este «)»: no se abrió ningún paréntesis antes." << 5;
    // "y" at 4 is the second unknown.
    QTest::newRow("two unknowns")
        << "x + y = 2"
        << "Hay dos incógnitas, «x» y «y»: aquí se resuelven ecuaciones de una sola." << 4;
    // The "(" at 6 starts the denominator that holds x.
    QTest::newRow("unknown in a denominator")
        << "3 + 1/(x − 1) = 2"
        << "La incógnita está en un denominador («(x − 1)»): es una ecuación racional, de otro "
           "tipo."
        << 6;
    // "x²" at 2, quoted with its superscript.
    QTest::newRow("quoted as typed")
        << "1/x² = 2"
        << "La incógnita está en un denominador («x²»): es una ecuación racional, de otro tipo."
        << 2;
    // The superscript 5 at 1.
    QTest::newRow("an exponent quoted as typed")
        << "x⁵ = 1"
        << "El exponente ha de ser un número entero de 0 a 4, no «⁵»." << 1;
    // Characters that show nothing are named by their code; none reaches a line.
    QTest::newRow("a NUL") << QString::fromUtf8("x\0 = 0", 6)
                           << "No se entiende el carácter «U+0000»." << 1;
    // A line end inside is refused, not read as a blank.
    QTest::newRow("a line end inside") << "x\n= 0"
                                       << "No se entiende el carácter «U+000A»." << 1;
    // The combining mark at 1, named by its code point.
    QTest::newRow("a combining mark")
        << QStringLiteral("x\u0301 = 0") << "No se entiende el carácter «U+0301»." << 1;
    // The override at 0 is refused, named by its code point.
    QTest::newRow("a right-to-left override")
        << QStringLiteral("\u202Ex = 0") << "No se entiende el carácter «U+202E»." << 0;
    // A leading byte-order mark is skipped but still counted: "#" is at 3.
    QTest::newRow("after a byte-order mark")
        << QStringLiteral("\uFEFFx # 1") << "No se entiende el carácter «#»." << 3;
    // "é" at 0 is not accepted as an unknown.
    QTest::newRow("a letter of no unknown")
        << "é² = 1"
        << "«é» no puede ser la incógnita: ha de ser una letra de la a a la z, o la ñ." << 0;
    // x(x − 1)² is of degree 3; the position points at the start.
    QTest::newRow("third degree")
        << "x(x − 1)² = 2"
        << "Es de grado 3: aquí se resuelven ecuaciones de primer y segundo grado." << 0;
    // The second "=" is at 6.
    QTest::newRow("two relations")
        << "x = 2 = 3"
        << "Hay dos signos de relación («=» y «=»): una ecuación tiene solo uno." << 6;
    // The "#" at 3 is not read.
    QTest::newRow("a character not read") << "x² # 3"
                                          << "No se entiende el carácter «#»." << 3;
    // The "=" at 7 is the second relation after "≤".
    QTest::newRow("an inequality and an equation")
        << "x² ≤ 4 = x"
        << "Hay dos signos de relación («≤» y «=»): una ecuación tiene solo uno." << 7;
    // The exponent "(2 + 1)" is not a bare integer; the position points at its "2", at 3.
    QTest::newRow("an exponent that is a sum") << "x^(2 + 1) = 0"
                                               << "El exponente ha de ser un número entero de "
                                                  "0 a 4, no «2 +»."
                                               << 3;
    // The "5" at 2 is outside the exponents 0 to 4.
    QTest::newRow("exponent") << "x^5 = 1"
                              << "El exponente ha de ser un número entero de 0 a 4, no «5»." << 2;
    // The denominator (1 − 1) is 0; the position points at its "(", at 2.
    QTest::newRow("division by zero") << "x/(1 − 1) = 1"
                                      << "No se puede dividir entre 0." << 2;
    // The "2" at 7 follows ")" with no operator.
    QTest::newRow("operation missing") << "(x + 1)2 = 0"
                                       << "Falta un signo de operación antes de «2»." << 7;
    // 1e999 is beyond the doubles and is refused at 0.
    QTest::newRow("not a number") << "1e999x = 1"
                                  << "«1e999» no es un número que se pueda leer." << 0;
    // Blanks alone count as nothing typed.
    QTest::newRow("nothing") << "  "
                             << "Escribe el ejercicio, por ejemplo x(x − 1) = 2(x + 2), y "
                                "pulsa Intro."
                             << 0;
    // 1000 characters, in 1998 bytes, read to the last.
    QTest::newRow("1000 characters") << QStringLiteral("−x").repeated(499) + QStringLiteral("=#")
                                     << "No se entiende el carácter «#»." << 999;
    // 1001 characters is one past the limit.
    QTest::newRow("too long") << QString(1001, QLatin1Char('1'))
                              << "El ejercicio tiene más de 1000 caracteres." << 0;
    // Blanks count toward the limit: 3 + 993 + 5 = 1001 characters.
    QTest::newRow("too long in blanks") << "x^2" + QString(993, QLatin1Char(' ')) + "= 100"
                                        << "El ejercicio tiene más de 1000 caracteres." << 0;
    // The discriminant 1e400 − 4 is beyond the doubles.
    QTest::newRow("beyond the doubles")
        << "x² + 1e200x + 1 = 0"
        << "El valor del discriminante es demasiado grande: supera el mayor número que se puede "
           "representar."
        << 0;
    // 101 nested brackets: the 101st "(", at 100, is the one refused.
    QTest::newRow("too deep") << QString(101, QLatin1Char('(')) + QLatin1Char('x') +
                                     QString(101, QLatin1Char(')'))
                              << "Hay más de 100 paréntesis uno dentro de otro." << 100;
    // Squaring five times reaches degree 32, refused while the text is still being read.
    QTest::newRow("degree on the way")
        << "((((x²)²)²)²)² = 1"
        << "Es de grado > 16: aquí se resuelven ecuaciones de primer y segundo grado." << 0;
}

// Checks a refused text's kind, message and position, that the last line repeats the message, that
// no box is filled, and what is selected.
void TestSolver::exerciseRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, at);
    const solver::Exercise exercise = solver::readExercise(typed.toStdString(), ",");
    QCOMPARE(exercise.kind, solver::Exercise::Kind::Error);
    QCOMPARE(QString::fromStdString(exercise.message), message);
    // The position as a character index, compared as std::size_t.
    QCOMPARE(exercise.at, std::size_t(at));
    // The message appears as the final line of the exercise.
    QCOMPARE(QString::fromStdString(exercise.lines.back().plain()), message);
    // A refused exercise leaves the boxes empty, starting with a's.
    QVERIFY(exercise.boxes[0].empty());
    // What is selected is one of the texts the message quotes, where it quotes what is typed.
    QStringList quotes;
    // Collects each text between a "«" and the next "»".
    for (qsizetype from = message.indexOf(u'«'); from >= 0; from = message.indexOf(u'«', from + 1))
        quotes << message.mid(from + 1, message.indexOf(u'»', from) - from - 1);
    // The selection is cut from UTF-32, so at and span count characters.
    const QString selected =
        QString::fromStdU32String(typed.toStdU32String().substr(exercise.at, exercise.span));
    // Checked only where something is selected and the first quote is not a "U+" code name.
    if (exercise.span > 0 && !quotes.isEmpty() && !quotes.constFirst().startsWith(u"U+"))
        QVERIFY2(quotes.contains(selected), qPrintable(selected));
    // No byte below 0x20 may reach any line; UTF-8 bytes of non-ASCII characters are all 0x80 or
    // above and pass.
    for (const solver::Math& line : exercise.lines)
        for (const char c : line.plain())
            QVERIFY2(static_cast<unsigned char>(c) >= 0x20, line.plain().c_str());
}

// Each row gives a text as pasted, the boxes it fills ("a|b|c") and one line that must appear.
void TestSolver::exerciseAsPasted_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxes"); // as the main window takes them, "a|b|c"; "||" for none
    QTest::addColumn<QString>("line");  // a line among them
    // A byte-order mark and a trailing CR LF are left out of the written exercise.
    QTest::newRow("a line from a file") << "\uFEFFx^2 = 4\r\n"
                                        << "1|0|-4"
                                        << "Ejercicio: x² = 4";
    // Past the doubles as typed, within them once divided by a common factor, or by a.
    QTest::newRow("divided by a common factor") << "1e308x² = 1e308"
                                                << "1|0|-1"
                                                << "Dividimos entre 10³⁰⁸: x² − 1 = 0";
    // Dividing by a = 10³⁰⁸ leaves c = 10⁻³⁰⁸, which is still a double.
    QTest::newRow("divided by a") << "1e308x² = 1"
                                  << "1|0|-1e-308"
                                  << "Dividimos entre 10³⁰⁸: x² − 10⁻³⁰⁸ = 0";
    // Solved here alone: the main window's calculation cannot take its associated equation.
    QTest::newRow("an inequality beyond the doubles") << "x² + 1e200x + 1 < 0"
                                                      << "||"
                                                      << "  (−∞; demasiado largo para escribirlo "
                                                         "(más de 200 caracteres)): x = −10²⁰⁰ → "
                                                         "(−10²⁰⁰)² + 10²⁰⁰·(−10²⁰⁰) + 1 = 1 > 0";
}

// Reads in a "," window and checks the boxes and one line among the exercise's lines.
void TestSolver::exerciseAsPasted() {
    QFETCH(QString, typed);
    QFETCH(QString, boxes);
    QFETCH(QString, line);
    const solver::Exercise exercise = solver::readExercise(typed.toStdString(), ",");
    QVERIFY2(exercise.kind != solver::Exercise::Kind::Error, exercise.message.c_str());
    // The three box texts joined with "|", as the row spells them.
    QCOMPARE(QString::fromStdString(exercise.boxes[0] + "|" + exercise.boxes[1] + "|" +
                                    exercise.boxes[2]),
             boxes);
    QStringList lines;
    for (const solver::Math& written : exercise.lines)
        lines << QString::fromStdString(written.plain());
    // On failure the whole exercise is printed.
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('\n'))));
}

// Checks 4000 generated exercises, 1000 of each shape, against the oracle's reading.
void TestSolver::exerciseIsTheEquationTyped() {
    // Thousands of generated exercises of four shapes: each general form is what was typed, up
    // to one factor, at six points where an independent reader evaluates both sides as they
    // stand; its kind is its degree; the boxes read back as its a, b and c; and no step repeats
    // the line before it.
    std::mt19937 random(20261213);
    // Uniform over low to high inclusive.
    const auto integer = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // One of the choices, uniformly.
    const auto pick = [&](std::initializer_list<const char*> choices) {
        return std::string(*(choices.begin() + integer(0, static_cast<int>(choices.size()) - 1)));
    };
    // A sign in one of several spellings, then the magnitude: −7 may become "-7" or " − 7", and 0
    // becomes "+0" or " + 0".
    const auto signedNumber = [&](int low, int high) {
        const int n = integer(low, high);
        return (n < 0 ? pick({"-", "−", " - ", " − "}) : pick({"+", " + "})) +
               std::to_string(std::abs(n));
    };
    // A first-degree factor such as "(3x-7)".
    const auto binomial = [&] {
        return std::string("(") + std::to_string(integer(1, 9)) + "x" + signedNumber(-9, 9) + ")";
    };
    // One digit, a comma or point, then 1 to 99: "4,7" or "0.12".
    const auto decimal = [&] {
        return std::to_string(integer(0, 9)) + pick({",", "."}) + std::to_string(integer(1, 99));
    };
    // Nests depth brackets: depth 1 gives, for example, "3·(x + x-2)", each level multiplied by 1
    // to 5.
    const std::function<std::string(int)> nested = [&](int depth) -> std::string {
        if (depth == 0)
            return std::string("x") + signedNumber(-5, 5);
        return std::to_string(integer(1, 5)) + pick({"", "·", "*"}) + "(x" + pick({" + ", " - "}) +
               nested(depth - 1) + ")";
    };
    // Products of binomials, fractions, nested brackets, and decimals with a bracket on the right.
    const std::function<std::string()> shapes[] = {
        [&] {
            // A product of binomials set against a binomial, squared or not, plus a number.
            return binomial() + binomial() + " = " + binomial() + pick({"", "²"}) +
                   signedNumber(-20, 20);
        },
        [&] {
            // A binomial over 1 to 12, minus x²/k, against a fraction times x.
            return binomial() + "/" + std::to_string(integer(1, 12)) + " - x^2/" +
                   std::to_string(integer(1, 12)) + " = " + std::to_string(integer(-9, 9)) + "/" +
                   std::to_string(integer(1, 12)) + "x";
        },
        [&] {
            // Nested brackets against x², in one of four spellings of the square.
            return nested(integer(1, 4)) + " = x" + pick({"²", "^2", "**2", "^(2)"});
        },
        [&] {
            // Decimals with either separator against a decimal times (x − decimal).
            return decimal() + "x² " + pick({"-", "+"}) + " " + decimal() + "x = " + decimal() +
                   "(x − " + decimal() + ")";
        }};
    int checked = 0;
    for (int i = 0; i < 4000; ++i) {
        // i % 4 cycles the shapes, so each gets 1000 cases.
        const std::string typed = shapes[i % 4]();
        const solver::Exercise exercise = solver::readExercise(typed, ",");
        QVERIFY2(exercise.kind != solver::Exercise::Kind::Error, typed.c_str());
        // The oracle reads the same text independently and must find the general form equivalent.
        QVERIFY2(oracle::sameEquation(typed, exercise.general), typed.c_str());
        // The degree from the general form: 2 if a ≠ 0, 1 if only b ≠ 0, 0 otherwise.
        const int degree = exercise.general[0] != 0 ? 2 : exercise.general[1] != 0 ? 1 : 0;
        using Kind = solver::Exercise::Kind;
        // Degree 0 splits on c: 0 = 0 is an identity, any other c has no solution.
        QCOMPARE(exercise.kind, degree == 2                ? Kind::SecondDegree
                                : degree == 1              ? Kind::FirstDegree
                                : exercise.general[2] == 0 ? Kind::Identity
                                                           : Kind::NoSolution);
        // Only a quadratic fills the boxes, and each must read back exactly as its coefficient.
        if (degree == 2)
            for (std::size_t k = 0; k < 3; ++k)
                QVERIFY2(valueOf(exercise.boxes[k]) == exercise.general[k], typed.c_str());
        // Compares each line after its first ":" with the one before; with no colon, find gives
        // npos, npos + 1 wraps to 0, and the whole line is compared.
        for (std::size_t k = 1; k < exercise.lines.size(); ++k) {
            const std::string line = exercise.lines[k].plain(),
                              before = exercise.lines[k - 1].plain();
            QVERIFY2(line.substr(line.find(':') + 1) != before.substr(before.find(':') + 1),
                     typed.c_str());
        }
        ++checked;
    }
    // Counts the loop's iterations, all 4000.
    QCOMPARE(checked, 4000);
}

// Each row gives an inequality, its set as the "." reading writes it, and the last line in a ","
// window.
void TestSolver::inequalitySets_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("set");  // as the tables write it
    QTest::addColumn<QString>("last"); // the last line, in a comma window
    // Sets list their ends with ", " and the lines with "; ", following the separator.
    QTest::newRow("between the roots") << "x² − x − 6 < 0"
                                       << "(−2, 3)"
                                       << "Solución: (−2; 3)";
    QTest::newRow("outside, ends included") << "x^2 - x - 6 >= 0"
                                            << "(−∞, −2] ∪ [3, +∞)"
                                            << "Solución: (−∞; −2] ∪ [3; +∞)";
    // Irrational ends, with their approximations given after "con".
    QTest::newRow("irrational ends")
        << "x² − x − 1 ≥ 0"
        << "(−∞, (1 − √5)/2] ∪ [(1 + √5)/2, +∞)"
        << "Solución: (−∞; (1 − √5)/2] ∪ [(1 + √5)/2; +∞), con (1 − √5)/2 ≈ −0,62 y (1 + √5)/2 "
           "≈ 1,62";
    QTest::newRow("no real roots, a > 0, holds") << "x² + x + 1 > 0"
                                                 << "ℝ"
                                                 << "Solución: ℝ";
    // a > 0 with no real roots is always positive, so ≤ 0 never holds.
    QTest::newRow("no real roots, a > 0, never") << "x² + x + 1 <= 0"
                                                 << "∅"
                                                 << "No tiene solución.";
    QTest::newRow("no real roots, a < 0, holds") << "−x² − 1 < 0"
                                                 << "ℝ"
                                                 << "Solución: ℝ";
    // (x − 2)² > 0 holds everywhere except 2.
    QTest::newRow("double root, >") << "x² − 4x + 4 > 0"
                                    << "ℝ − {2}"
                                    << "Solución: ℝ − {2}";
    QTest::newRow("double root, ≥") << "x² − 4x + 4 ≥ 0"
                                    << "ℝ"
                                    << "Solución: ℝ";
    QTest::newRow("double root, <") << "x² − 4x + 4 < 0"
                                    << "∅"
                                    << "No tiene solución.";
    // "=<" is read as ≤, so the set is the double root alone.
    QTest::newRow("double root, ≤") << "x² − 4x + 4 =< 0"
                                    << "{2}"
                                    << "Solución: {2}";
    // "=>" is read as ≥; −(x − 2)² ≥ 0 holds only at 2.
    QTest::newRow("double root, a < 0, ≥") << "−x² + 4x − 4 => 0"
                                           << "{2}"
                                           << "Solución: {2}";
    // x < −6 after x is collected.
    QTest::newRow("first degree") << "3x + 1 < 2x − 5"
                                  << "(−∞, −6)"
                                  << "Solución: (−∞; −6)";
    QTest::newRow("no unknown left, holds") << "x + 1 < x + 3"
                                            << "ℝ"
                                            << "Solución: ℝ";
    QTest::newRow("no unknown left, never") << "x + 1 ≥ x + 3"
                                            << "∅"
                                            << "No tiene solución.";
    // D = 900 − 800 = 100, roots (30 ± 10)/200 = 1/5 and 1/10, and a test point between them is a
    // fraction.
    QTest::newRow("a test point that is a fraction") << "100x² − 30x + 2 < 0"
                                                     << "(1/10, 1/5)"
                                                     << "Solución: (1/10; 1/5)";
}

// Reads once with "," for the last line, once with "." for the set.
void TestSolver::inequalitySets() {
    QFETCH(QString, typed);
    QFETCH(QString, set);
    QFETCH(QString, last);
    const solver::Exercise exercise = solver::readExercise(typed.toStdString(), ",");
    QCOMPARE(exercise.kind, solver::Exercise::Kind::Inequality);
    QCOMPARE(QString::fromStdString(exercise.lines.back().plain()), last);
    // The set is compared from the "." reading.
    QCOMPARE(QString::fromStdString(solver::readExercise(typed.toStdString(), ".").set), set);
}

// Checks 3000 generated inequalities: every end is a root, closed as the relation says, and the
// relation holds inside each piece and fails inside each gap.
void TestSolver::inequalitySetsHoldWhereTheyShould() {
    // Thousands of generated inequalities: every end of the set is a root, included as the
    // relation says; the relation holds at a rational point inside each piece and fails inside
    // each gap.
    std::mt19937 random(31);
    const auto integer = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // The six spellings cycled by i % 6; "<=" and "≤" mean the same relation.
    static const char* const kRelations[] = {"<", ">", "<=", ">=", "≤", "≥"};
    // The general form's value at x, in Horner form: (a·x + b)·x + c.
    const auto valueAt = [](const std::array<mpq_class, 3>& g, const mpq_class& x) {
        return mpq_class((g[0] * x + g[1]) * x + g[2]);
    };
    // Called only with the relations from kMeant, so anything that is not <, > or ≤ is ≥.
    const auto holds = [](const mpq_class& value, const std::string& relation) {
        return relation == "<"   ? value < 0
               : relation == ">" ? value > 0
               : relation == "≤" ? value <= 0
                                 : value >= 0;
    };
    // A point strictly inside (low, high), from the ends' nearest doubles.
    const auto inside = [](double low, double high) {
        // A piece or gap with both ends infinite contains 0.
        if (std::isinf(low) && std::isinf(high))
            return mpq_class(0);
        // One infinite end: step 1 inward from the finite end.
        if (std::isinf(low))
            return mpq_class(mpq_class(high) - 1);
        if (std::isinf(high))
            return mpq_class(mpq_class(low) + 1);
        // Both finite: the midpoint, exact in rationals.
        return mpq_class((mpq_class(low) + mpq_class(high)) / 2);
    };
    for (int i = 0; i < 3000; ++i) {
        // a(x − p)(x − q)/d against k·x: roots often rational, double or close.
        const std::string typed =
            std::to_string(integer(-4, 4)) + "(x - " + std::to_string(integer(-9, 9)) + ")(x - " +
            std::to_string(integer(-9, 9)) + ")/" + std::to_string(integer(1, 4)) + " " +
            kRelations[i % 6] + " " + std::to_string(integer(-3, 3)) + "x";
        // Read in a "." window, so the set uses "." decimals.
        const solver::Exercise exercise = solver::readExercise(typed, ".");
        QVERIFY2(exercise.kind == solver::Exercise::Kind::Inequality, typed.c_str());
        // The third argument is passed as true for an inequality.
        QVERIFY2(oracle::sameEquation(typed, exercise.general, true), typed.c_str());
        const std::array<mpq_class, 3>& g = exercise.general;
        // What each spelling of kRelations means: "<=" is ≤ and ">=" is ≥.
        static const char* const kMeant[] = {"<", ">", "≤", "≥", "≤", "≥"};
        const std::string relation = kMeant[i % 6];
        QCOMPARE(std::string(solver::symbol(exercise.relation)), relation);
        // Non-strict relations include their ends.
        const bool closed = relation == "≤" || relation == "≥";
        // The first gap starts at −∞.
        double from = -HUGE_VAL;
        std::vector<std::pair<double, double>> gaps;
        // Each piece adds the gap before it and checks a point inside itself.
        for (const solver::Piece& piece : exercise.pieces) {
            // An empty end is infinite and has no root to check.
            for (const auto& [end, isClosed] :
                 {std::pair{piece.low, piece.lowClosed}, {piece.high, piece.highClosed}})
                if (end) {
                    // u + c√w makes a·x² + b·x + c = A + B√w, zero where A and B are.
                    const mpq_class &u = end->rational, &c = end->coefficient;
                    // The radicand as a rational, for the exact sums below.
                    const mpq_class w(end->radicand);
                    // a(u + c√w)² + b(u + c√w) + c expands to A + B√w with A = a(u² + c²w) + bu +
                    // c.
                    const mpq_class A = g[0] * (u * u + c * c * w) + g[1] * u + g[2];
                    // B = 2auc + bc, the coefficient of √w in that expansion.
                    const mpq_class B = 2 * g[0] * u * c + g[1] * c;
                    // A root makes both parts 0, and its end is closed exactly when the relation
                    // is ≤ or ≥.
                    QVERIFY2(A == 0 && B == 0 && isClosed == closed, typed.c_str());
                }
            // A rational point inside the piece must satisfy the relation.
            QVERIFY2(holds(valueAt(g, inside(piece.lowValue, piece.highValue)), relation),
                     typed.c_str());
            // The gap runs from the previous piece's high end to this piece's low end.
            gaps.push_back({from, piece.lowValue});
            from = piece.highValue;
        }
        // The last gap runs to +∞.
        gaps.push_back({from, HUGE_VAL});
        // Each non-empty gap must fail the relation at its inner point.
        for (const auto& [low, high] : gaps)
            if (low < high) // not two pieces that meet, nor a piece reaching an infinity
                QVERIFY2(!holds(valueAt(g, inside(low, high)), relation), typed.c_str());
    }
}

// Checks 600 sign studies on extreme inputs: one test point per interval, each strictly between
// its neighbouring roots, and the slowest call under two seconds.
void TestSolver::signStudyOfExtremeRoots() {
    // Inequalities whose roots are far out, tiny or closer than any double tells apart, rational
    // and irrational: each study ends, and well within the fuzzer's two seconds an input (a hang
    // guard, not a speed target); each number tried lies strictly inside its interval.
    std::mt19937 random(38);
    const auto integer = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // 10^exponent as an exact rational: power(−3) is 1/1000.
    const auto power = [](int exponent) {
        mpz_class ten;
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
        return exponent >= 0 ? mpq_class(ten) : mpq_class(1, ten);
    };
    using solver::Relation;
    // One of the four relations is chosen for each case.
    static const Relation kRelations[] = {Relation::Less, Relation::Greater, Relation::LessOrEqual,
                                          Relation::GreaterOrEqual};
    const solver::Writing writing(false, ",", "x");
    // The longest single studySigns call, in seconds.
    double slowest = 0;
    for (int i = 0; i < 600; ++i) {
        // r and r + gap, or r ∓ gap·√2, for r up to 10^±300 and gaps down to 10⁻¹²⁰⁰; or a
        // coefficient past 10^±200.
        const mpq_class r = integer(-9, 9) * power(integer(-300, 300));
        // Now and then a gap whose square is too long to search for square factors in.
        const mpq_class gap = power(-integer(0, i % 10 ? 330 : 1200));
        // The three coefficients a, b and c of the generated equation.
        std::array<mpq_class, 3> general;
        switch (i % 3) {
        case 0: // (x − r)(x − r − gap)
            // (x − r)(x − r − gap) = x² − (2r + gap)x + r(r + gap): rational roots gap apart.
            general = {1, -(2 * r + gap), r * (r + gap)};
            break;
        case 1: // (x − r)² − 2·gap²
            // (x − r)² − 2gap² = x² − 2rx + r² − 2gap²: roots r ± gap√2.
            general = {1, -2 * r, r * r - 2 * gap * gap};
            break;
        default: // x² ± 10ⁿx + 1, 10ⁿx² − x + 1
            // Either x² ± r·x + 1, with r up to 10^±300, or 10ⁿx² − x + 1.
            general = i % 2 ? std::array<mpq_class, 3>{1, integer(0, 1) ? r : -r, 1}
                            : std::array<mpq_class, 3>{power(integer(-300, 300)), -1, 1};
        }
        // Scaling by ±1 to ±5 changes no root, but the negative factors flip the sign that the
        // relation tests.
        const mpq_class factor = integer(1, 5) * (integer(0, 1) ? 1 : -1);
        for (mpq_class& c : general)
            c *= factor;
        // One of the four relations, uniformly.
        const Relation relation = kRelations[integer(0, 3)];
        const auto started = std::chrono::steady_clock::now();
        // Timed alone, so the slowest figure covers the study and nothing else.
        const solver::SignStudy study = solver::studySigns(writing, general, relation, 2);
        slowest = std::max(
            slowest,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        // The real roots, ordered as study.points interleaves them.
        const std::vector<solver::Radical> roots = solver::realRoots(general);
        // n real roots give n + 1 intervals and so n + 1 points; with none, no point at all.
        QCOMPARE(study.points.size(), roots.empty() ? 0 : roots.size() + 1);
        // Point k lies above root k − 1 and below root k, where they exist.
        for (std::size_t k = 0; k < study.points.size(); ++k) {
            const mpq_class& x = study.points[k];
            QVERIFY2((k == 0 || solver::compare(x, roots[k - 1]) > 0) &&
                         (k == roots.size() || solver::compare(x, roots[k]) < 0),
                     (general[1].get_str() + " at " + x.get_str()).c_str());
        }
        // Each root's rational part must be stored in lowest terms.
        for (const solver::Radical& root : roots) {
            // A reduced copy, compared with the stored value below.
            mpq_class lowest = root.rational;
            lowest.canonicalize();
            QVERIFY(lowest == root.rational); // fractions in lowest terms, as GMP's == needs
        }
    }
    // Two seconds is for the slowest single study, not for the loop.
    QVERIFY2(slowest < 2, qPrintable(QString::number(slowest)));
}

// Checks 2000 biquadratics: every solution is a root at t = x² with t ≥ 0, the count matches an
// independent count, and the table satisfies y = a·x⁴ + b·x² + c.
void TestSolver::biquadraticSolutionsAreAllTheRoots() {
    // a(t − t₁)(t − t₂) in t = x², t₁ and t₂ whole, halves or negative, or p ± q√d surds of
    // either sign: every solution written makes a·t² + b·t + c zero exactly at its t = x², with
    // t ≥ 0, and there are as many as the factors have real roots, counted apart from the
    // solver: two for t > 0, one for t = 0. Its table of values is y = a·x⁴ + b·x² + c.
    std::mt19937 random(4);
    const auto integer = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const solver::Writing writing(false, ",", "x");
    for (int i = 0; i < 2000; ++i) {
        // a is nonzero, from −5 to 5.
        const int a = integer(1, 5) * (integer(0, 1) ? 1 : -1);
        // p and q are n/1 or n/2 for n from −9 to 9.
        mpq_class p(integer(-9, 9), integer(1, 2)), q(integer(-9, 9), integer(1, 2));
        // Reduces, so 4/2 becomes 2 before p and q are compared or used.
        p.canonicalize();
        q.canonicalize();
        // Odd i gives d = 1, rational t's p and q; even i gives d = 2 or 5, t = p ± q√d.
        const int d = i % 2 ? 1 : 2 + integer(0, 1) * 3; // t₁, t₂ = p ± q√d, or p and q
        // d = 1: a(t − p)(t − q) = at² − a(p + q)t + apq; otherwise a(t − p)² − aq²d = at² − 2apt
        // + a(p² − q²d).
        const std::array<mpq_class, 3> general =
            d == 1 ? std::array<mpq_class, 3>{a, -a * (p + q), a * p * q}
                   : std::array<mpq_class, 3>{a, -2 * a * p, a * (p * p - q * q * d)};
        // A t > 0 gives two x, t = 0 gives x = 0 once, and t < 0 gives none.
        const auto roots = [](double t) { return t > 0 ? 2u : t == 0 ? 1u : 0u; };
        const double root = q.get_d() * std::sqrt(double(d));
        // A double t, q = p or q = 0, is counted once: p = 4 and q = 1 give 2 + 2 = 4 solutions, p
        // = 0 and q = −3 give 1 + 0.
        const std::size_t expected =
            d == 1 ? roots(p.get_d()) + (q != p ? roots(q.get_d()) : 0)
                   : roots(p.get_d() + root) + (q != 0 ? roots(p.get_d() - root) : 0);
        // Only the solutions are filled, as graphOf below needs them.
        solver::Biquadratic solved;
        solved.solutions = solver::solutionsOf(writing, general);
        const std::string name =
            std::to_string(a) + "·t² + " + general[1].get_str() + "·t + " + general[2].get_str();
        QVERIFY2(solved.solutions.size() == expected, name.c_str());
        for (const solver::Biquadratic::Solution& x : solved.solutions) {
            // Each solution's t is u + c√w.
            const mpq_class &u = x.t.rational, &c = x.t.coefficient;
            const mpq_class w(x.t.radicand);
            // t = u + c√w: a·t² + b·t + c = A + B√w.
            const mpq_class A = general[0] * (u * u + c * c * w) + general[1] * u + general[2];
            const mpq_class B = 2 * general[0] * u * c + general[1] * c;
            // t must be a root, A = B = 0, and t ≥ 0.
            QVERIFY2(A == 0 && B == 0 && solver::compare(0, x.t) <= 0, name.c_str());
        }
        // Table rows at 2 decimals; valueOf gives nullopt past the doubles, which fails the check.
        for (const solver::Graph::Value& value :
             solver::graphOf(writing, general, solved, 2).table) {
            // Both coordinates must be exact and satisfy (a·x² + b)·x² + c.
            const std::optional<mpq_class> x = valueOf(value.x), y = valueOf(value.y);
            QVERIFY2(x && y && *y == (general[0] * *x * *x + general[1]) * *x * *x + general[2],
                     (name + ": " + value.x + " → " + value.y).c_str());
        }
    }
}

// Checks 500 products of third or fourth degree: a cubic is always refused, and a quartic is taken
// as biquadratic only when no odd power remains.
void TestSolver::higherDegreesRefused() {
    // Products that reach the third or fourth degree: refused by their degree where an odd power
    // is left, a biquadratic only where none is.
    std::mt19937 random(39);
    const auto integer = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int i = 0; i < 500; ++i) {
        // k is 0 on every third i, otherwise from −3 to 3, where 0 may come again.
        const int p = integer(1, 9), q = integer(-9, 9), k = i % 3 ? integer(-3, 3) : 0;
        // Odd i gives a cubic, even i a quartic.
        const bool cubic = i % 2;
        // x(x − p)(x + q) = k is always of degree 3; (x² − p)(x² + q) = kx has an odd term unless
        // k = 0, e.g. k = 2 leaves −2x.
        const std::string typed = cubic ? "x(x - " + std::to_string(p) + ")(x + " +
                                              std::to_string(q) + ") = " + std::to_string(k)
                                        : "(x² - " + std::to_string(p) + ")(x² + " +
                                              std::to_string(q) + ") = " + std::to_string(k) + "x";
        const solver::Exercise exercise = solver::readExercise(typed, ",");
        using Kind = solver::Exercise::Kind;
        // A quartic with k = 0 is biquadratic.
        if (!cubic && k == 0) {
            QVERIFY2(exercise.kind == Kind::Biquadratic, typed.c_str());
            // The fourth argument is passed as true for a biquadratic.
            QVERIFY2(oracle::sameEquation(typed, exercise.general, false, true), typed.c_str());
        } else {
            // Any other case must fail with a message starting with its degree.
            QVERIFY2(exercise.kind == Kind::Error &&
                         exercise.message.starts_with(cubic ? "Es de grado 3" : "Es de grado 4"),
                     typed.c_str());
        }
    }
}

// Runs every private slot of TestSolver without creating a QApplication.
QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"
