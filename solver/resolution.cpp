// SPDX-License-Identifier: MIT
#include "solver/resolution.h"

#include "runtime/texts.h"
#include "solver/formula.h"
#include "solver/integer_equation.h"
#include "solver/notation.h"
#include "solver/page.h"
#include "solver/quadratic.h"
#include "solver/student.h"

#include <mpfr.h>

#include <cmath>
#include <optional>

namespace solver {
namespace {

namespace texts = runtime::texts;
using notation::RootParts;

// Places a rational on the plot: the value goes through its Surd form to the same rounding the
// boxes use, and the double nearest it is taken. The axis, the vertex and the y-intercept are
// placed this way.
double nearestOf(const mpq_class& value) {
    return rounded(surdOf(value)).nearest;
}

// ln |value|, for any value a box accepts.
double logMagnitude(const mpq_class& value) {
    // 64 bits of precision carry a double's logarithm. Going through MPFR, not through a double,
    // keeps the result finite for any magnitude within MPFR's wide exponent range. The value must
    // not be 0, whose logarithm is −∞. The graph calls this with a, which a Resolution holds
    // nonzero.
    mpfr_t x;
    mpfr_init2(x, 64);
    mpfr_set_q(x, value.get_mpq_t(), MPFR_RNDN);
    mpfr_abs(x, x, MPFR_RNDN);
    mpfr_log(x, x, MPFR_RNDN);
    const double logarithm = mpfr_get_d(x, MPFR_RNDN);
    // Releases the MPFR number's storage; each mpfr_init2 needs its mpfr_clear.
    mpfr_clear(x);
    return logarithm;
}

// A value as the graph labels it where its decimals are long: to a few significant digits, rounded
// half away from zero from its 15 (a value within 10⁻¹⁵ of a tie may round the other way).
Rounded fewerDigits(Rounded value, std::size_t kept) {
    // digits holds the significant digits, the first standing at 10^exponent. A value with no more
    // than kept digits comes back unchanged.
    if (value.digits.size() <= kept)
        return value;
    std::string digits = value.digits.substr(0, kept);
    // Rounds half up on the first dropped digit only. With digits "61728394" and kept 4, the '8'
    // turns "6172" into "6173".
    if (value.digits[kept] >= '5') {
        std::size_t i = kept;
        // A carry runs back through trailing nines. "99995" kept to 4 becomes "9999" and then
        // "0000". With no digit left to raise, a leading 1 is put in, the extra digit is dropped
        // and the exponent goes up, so 9.9995·10ⁿ becomes 1·10ⁿ⁺¹.
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++value.exponent;
        } else {
            ++digits[i - 1];
        }
    }
    // Zeros at the end carry no value. At least one digit stays, so "1000" ends as "1".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    value.digits = digits;
    return value;
}

} // namespace

// Everything a Resolution answers from, held const behind one pointer. The solved equation is
// shared; the rest is moved in at construction.
struct Resolution::Worked {
    std::shared_ptr<const Quadratic> equation;
    std::array<Coefficient, 3> coefficients;
    std::string separator;
    ExactForms forms;
};

Resolution::Resolution(std::shared_ptr<const Quadratic> equation,
                       std::array<Coefficient, 3> coefficients, std::string decimalSeparator,
                       ExactForms forms)
    : m_worked(
          std::make_unique<const Worked>(Worked{std::move(equation), std::move(coefficients),
                                                std::move(decimalSeparator), std::move(forms)})) {}

// Defaulted here, where Worked is complete, because the unique_ptr's deleter needs its full type.
Resolution::~Resolution() = default;

// The single source of every rendering: lines() and latex() each convert these same trees, so the
// plain, typeset and LaTeX forms of a line agree.
std::vector<Math> Resolution::typeset(int places) const {
    const Worked& worked = *m_worked;
    return pageLines(*worked.equation, worked.coefficients, worked.separator, worked.forms, places);
}

// Built from the coefficients as typed, through a Student, so the numbers appear as the user wrote
// them rather than as the solved equation holds them.
Math Resolution::equation() const {
    const Student student(m_worked->coefficients, m_worked->separator);
    return formula::polynomial(student.typed) + " = 0";
}

const ExactForms& Resolution::forms() const {
    return m_worked->forms;
}

// The working behind one result box, made from the same stored equation, coefficients, separator
// and forms as the page lines.
Math Resolution::working(ResultBox box) const {
    const Worked& worked = *m_worked;
    return workingOf(box, *worked.equation, worked.coefficients, worked.separator, worked.forms);
}

std::vector<std::string> Resolution::lines(int places) const {
    std::vector<std::string> lines;
    for (const Math& line : typeset(places))
        lines.push_back(line.plain());
    return lines;
}

std::vector<std::string> Resolution::latex(int places) const {
    std::vector<std::string> lines;
    for (const Math& line : typeset(places))
        lines.push_back(line.latex());
    return lines;
}

// Fills in the curve from the computed roots and marks the roots, the vertex and the y-intercept.
// It then picks a view that holds them, builds the table of values around the vertex, and names
// any marked point left outside the view.
Graph Resolution::graph(int places) const {
    const Worked& worked = *m_worked;
    const std::string& separator = worked.separator;
    const Student student(worked.coefficients, separator);
    const mpq_class &a = student.a, &c = student.c;
    const mpq_class &vertexX = student.vertexX, &vertexY = student.vertexY;
    const IntegerEquation& integers = worked.equation->integerEquation();
    const Roots roots = worked.equation->roots();

    Graph graph;
    graph.function = "y = " + formula::polynomial(student.typed).plain();
    // For complex roots, first and second hold the real part and the magnitude of the imaginary
    // part instead of two roots.
    graph.curve.real = !roots.complex;
    graph.curve.sign = sgn(a);
    graph.curve.logMagnitude = logMagnitude(a);
    graph.curve.first = roots.complex ? roots.re.nearest : roots.first.nearest;
    graph.curve.second = roots.complex ? std::fabs(roots.im.nearest) : roots.second.nearest;
    graph.axis = nearestOf(vertexX);

    // A coordinate as the point's label writes it: its exact form where that is short, "5/2",
    // otherwise its value at the decimals asked for, "2,62" (rounded: the label says "≈").
    struct Coordinate {
        Math math;
        bool rounded = false;
    };
    // Three tries, in order. First the exact form, if its plain text has at most longest
    // characters. Then the decimals at places, if their text fits kLongLabelValue. Last, four
    // significant digits with a power of ten.
    const auto coordinate = [&](const std::optional<Math>& exact, const Surd& value,
                                std::size_t longest = kShortLabelValue) {
        if (exact && notation::characters(exact->plain()) <= longest)
            return Coordinate{*exact, false};
        const Approximation shown = approximately(value, places, separator);
        if (notation::characters(shown.text) <= kLongLabelValue)
            return Coordinate{shown.math, !shown.exact};
        // m·10ⁿ with four significant digits at most: "≈ 6,173·10⁷", "10¹⁴".
        const Rounded shorter = fewerDigits(rounded(value), 4);
        const std::string& digits = shorter.digits;
        // The shortened value as sign, mantissa with separator, and E with the exponent. Digits
        // "6173", exponent 7 and separator "," give "6,173E7".
        const std::string text = std::string(shorter.negative ? "-" : "") + digits.substr(0, 1) +
                                 (digits.size() > 1 ? separator + digits.substr(1) : "") + "E" +
                                 std::to_string(shorter.exponent);
        // The number that text stands for: its digits as an integer, scaled by 10^(exponent + 1 −
        // digit count). For "6,173E7" that is 6173 scaled by 10⁴. The label shows "≈" only where
        // this differs from the value.
        const mpq_class written = scaled(mpq_class(mpz_class(digits) * (shorter.negative ? -1 : 1)),
                                         shorter.exponent + 1 - static_cast<long>(digits.size()));
        return Coordinate{notation::number(text), !equals(value, written)};
    };
    // A rational coordinate. Its exact form comes from the Student; where that throws TooLong
    // there is none, and coordinate goes straight to the decimals.
    const auto rational = [&](const mpq_class& value, std::size_t longest = kShortLabelValue) {
        std::optional<Math> exact;
        try {
            exact = student.number(value);
        } catch (const notation::TooLong&) {
            // far too long to be short
        }
        return coordinate(exact, surdOf(value), longest);
    };
    // "(3; 0)", "≈ (2,62; 0)", "V = (5/2; −1/4)", "V ≈ (0,71; −2,12)".
    const auto pointLabel = [&](const std::string& name, const Coordinate& x, const Coordinate& y) {
        const std::string point = student.point(x.math, y.math).plain();
        // One rounded coordinate puts "≈" on the whole point.
        const bool rounded = x.rounded || y.rounded;
        if (name.empty())
            return rounded ? "≈ " + point : point;
        return name + (rounded ? " ≈ " : " = ") + point;
    };
    if (!roots.complex) {
        const std::array<Surd, 2> surds = rootSurds(integers);
        // With a zero discriminant both roots are one point, so only the first is marked.
        const bool twice = integers.discriminant == 0;
        for (const bool first : {true, false}) {
            if (twice && !first)
                break;
            const Coordinate root =
                coordinate(first ? worked.forms.first : worked.forms.second, surds[first ? 0 : 1]);
            graph.points.push_back({MarkedPoint::Kind::Root,
                                    {first ? roots.first.nearest : roots.second.nearest, 0},
                                    pointLabel("", root, rational(0))});
        }
    } else {
        graph.noCrossing = std::string(texts::kNoCrossing);
    }
    // The vertex is marked whether the roots are real or complex, at the axis already computed.
    graph.points.push_back({MarkedPoint::Kind::Vertex,
                            {graph.axis, nearestOf(vertexY)},
                            pointLabel("V", rational(vertexX), rational(vertexY))});
    graph.points.push_back({MarkedPoint::Kind::YIntercept,
                            {0, nearestOf(c)},
                            pointLabel("", rational(0), rational(c))});

    std::vector<PlotPoint> at;
    for (const MarkedPoint& point : graph.points)
        at.push_back(point.at);
    // The view is chosen from the curve and the position of each marked point. chosen.outside
    // lists indexes into graph.points.
    graph.chosen = chooseView(graph.curve, graph.axis, at);

    // The table of values: the vertex's x and three either side, a step apart (the step of the
    // view's ticks, at least 1 where the vertex is whole), each with its y worked out exactly.
    const Ticks across = ticks(graph.chosen.view.x, separator);
    // The step is the ticks' mantissa times a power of ten. Where the vertex's x is whole, a step
    // below 1 becomes 1: a vertex at 2 with ticks 0.5 apart gives x from −1 to 5, all whole.
    mpq_class step = scaled(mpq_class(across.mantissa), across.exponent);
    if (vertexX.get_den() == 1 && step < 1)
        step = 1;
    for (int k = -kTableSide; k <= kTableSide; ++k) {
        const mpq_class x = vertexX + k * step;
        // y is worked out in Horner's form on exact rationals, so each table value is exact before
        // it is shown.
        const mpq_class y = (a * x + student.b) * x + c;
        const Coordinate shownX = rational(x, kLongestTableValue);
        const Coordinate shownY = rational(y, kLongestTableValue);
        graph.table.push_back({(shownX.rounded ? "≈ " : "") + shownX.math.plain(),
                               (shownY.rounded ? "≈ " : "") + shownY.math.plain()});
    }
    std::string outside;
    // The labels of the points outside the view, joined with "; ". With none, outside stays empty
    // and no sentence is set.
    for (const std::size_t index : graph.chosen.outside)
        outside += (outside.empty() ? "" : "; ") + graph.points[index].label;
    if (!outside.empty())
        graph.outside = texts::filled(texts::kOutsideView, outside);
    return graph;
}

} // namespace solver
