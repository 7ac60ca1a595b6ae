// SPDX-License-Identifier: MIT
// The whole resolution of an equation: its lines and its graph.
#include "solver/equation/resolution.h"

#include "runtime/texts.h"
#include "solver/equation/formula.h"
#include "solver/equation/quadratic.h"
#include "solver/equation/resolution_lines.h"
#include "solver/equation/student.h"
#include "solver/graph/labels.h"
#include "solver/numbers/approximation.h"
#include "solver/numbers/integer_equation.h"
#include "solver/numbers/notation.h"

#include <mpfr.h>

#include <cmath>
#include <optional>

namespace solver {
namespace {

namespace texts = runtime::texts;
using notation::RootParts;

double nearestOf(const mpq_class& value) {
    return rounded(surdOf(value)).nearest;
}

// ln |value|, for any value a box accepts.
double logMagnitude(const mpq_class& value) {
    // Works at 64 bits in MPFR from the exact rational, so a coefficient too large or too small
    // for a double still gives a finite logarithm.
    mpfr_t x;
    mpfr_init2(x, 64);
    mpfr_set_q(x, value.get_mpq_t(), MPFR_RNDN);
    mpfr_abs(x, x, MPFR_RNDN);
    mpfr_log(x, x, MPFR_RNDN);
    const double logarithm = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    return logarithm;
}

// A number as the equation's page writes it, or nothing where it is too long to write.
std::optional<Math> exactly(const Student& student, const mpq_class& value) {
    // A value whose notation throws TooLong comes back empty, and the label then relies on the
    // surd alone.
    try {
        return student.number(value);
    } catch (const notation::TooLong&) {
        return std::nullopt;
    }
}

} // namespace

// Everything a resolution needs, gathered once and kept read-only behind one pointer; every
// accessor reads the equation, coefficients, separator and forms from here.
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

// Defaulted here, where Worked is a complete type, so the unique_ptr can destroy it.
Resolution::~Resolution() = default;

// The full page is built in the default unknown x, with complex roots shown.
std::vector<Math> Resolution::typeset(int places) const {
    const Worked& worked = *m_worked;
    return pageLines(*worked.equation, worked.coefficients, worked.separator, worked.forms, places);
}

// Only the lines after the equation itself, for a caller that names its own unknown and decides
// whether complex roots appear.
std::vector<Math> Resolution::solving(int places, const std::string& unknown, bool complex) const {
    const Worked& worked = *m_worked;
    return solvingLines(*worked.equation, worked.coefficients, worked.separator, worked.forms,
                        places, unknown, complex);
}

// A Student is built just for the coefficients as typed, so the equation reads as the user entered
// it.
Math Resolution::equation() const {
    const Student student(m_worked->coefficients, m_worked->separator);
    return formula::polynomial(student.typed) + " = 0";
}

const ExactForms& Resolution::forms() const {
    return m_worked->forms;
}

Math Resolution::working(ResultBox box) const {
    const Worked& worked = *m_worked;
    return workingOf(box, *worked.equation, worked.coefficients, worked.separator, worked.forms);
}

// Each call rebuilds the typeset page and flattens every line to plain text.
std::vector<std::string> Resolution::lines(int places) const {
    std::vector<std::string> lines;
    for (const Math& line : typeset(places))
        lines.push_back(line.plain());
    return lines;
}

// Same page as lines(), each line rendered as LaTeX instead.
std::vector<std::string> Resolution::latex(int places) const {
    std::vector<std::string> lines;
    for (const Math& line : typeset(places))
        lines.push_back(line.latex());
    return lines;
}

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
    // With complex roots, first and second carry the real part and the imaginary part's magnitude
    // instead of two real roots.
    graph.curve.real = !roots.complex;
    graph.curve.sign = sgn(a);
    // The view choice gets the opening's size as a logarithm, so an extreme a stays within range.
    graph.curve.logMagnitude = logMagnitude(a);
    graph.curve.first = roots.complex ? roots.re.nearest : roots.first.nearest;
    graph.curve.second = roots.complex ? std::fabs(roots.im.nearest) : roots.second.nearest;
    graph.axis = nearestOf(vertexX);

    const Labels labels(separator, places);
    const auto rational = [&](const mpq_class& value) {
        return labels.coordinate(exactly(student, value), surdOf(value));
    };
    // Root points are marked only where the parabola meets the x-axis; otherwise a note says it
    // never crosses.
    if (!roots.complex) {
        const std::array<Surd, 2> surds = rootSurds(integers);
        // A zero discriminant gives a double root, so only the first point is added and it is not
        // labelled twice.
        const bool twice = integers.discriminant == 0;
        for (const bool first : {true, false}) {
            if (twice && !first)
                break;
            // The label uses the exact form computed for the result boxes and falls back on the
            // surd's decimal value.
            const Coordinate root = labels.coordinate(
                first ? worked.forms.first : worked.forms.second, surds[first ? 0 : 1]);
            graph.points.push_back({MarkedPoint::Kind::Root,
                                    {first ? roots.first.nearest : roots.second.nearest, 0},
                                    labels.point("", root, rational(0))});
        }
    } else {
        graph.noCrossing = std::string(texts::kNoCrossing);
    }
    graph.points.push_back({MarkedPoint::Kind::Vertex,
                            {graph.axis, nearestOf(vertexY)},
                            labels.point("V", rational(vertexX), rational(vertexY))});
    graph.points.push_back({MarkedPoint::Kind::YIntercept,
                            {0, nearestOf(c)},
                            labels.point("", rational(0), rational(c))});

    // The view is chosen so that every marked point, including the roots, vertex and y-intercept,
    // lies in it.
    std::vector<PlotPoint> at;
    for (const MarkedPoint& point : graph.points)
        at.push_back(point.at);
    graph.chosen = chooseView(graph.curve, graph.axis, at);

    // The table of values: the vertex's x and three either side, a step apart (the step of the
    // view's ticks, at least 1 where the vertex is whole).
    const Ticks across = ticks(graph.chosen.view.x, separator);
    // The step is the tick spacing of the chosen x view. For example, ticks of 0.5 with vertex x =
    // 2 raise the step to 1, so the rows stay at whole x values.
    mpq_class step = scaled(mpq_class(across.mantissa), across.exponent);
    if (vertexX.get_den() == 1 && step < 1)
        step = 1;
    graph.table = labels.table(
        vertexX, step, [&](const mpq_class& x) { return mpq_class((a * x + student.b) * x + c); },
        [&](const mpq_class& value) { return exactly(student, value); });
    // The note is computed last, from the finished graph with its view and points in place.
    graph.outside = outsideNote(graph);
    return graph;
}

} // namespace solver
