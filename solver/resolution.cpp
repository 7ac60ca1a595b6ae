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

double nearestOf(const mpq_class& value) {
    return rounded(surdOf(value)).nearest;
}

// ln |value|, for any value a box accepts.
double logMagnitude(const mpq_class& value) {
    mpfr_t x;
    mpfr_init2(x, 64);
    mpfr_set_q(x, value.get_mpq_t(), MPFR_RNDN);
    mpfr_abs(x, x, MPFR_RNDN);
    mpfr_log(x, x, MPFR_RNDN);
    const double logarithm = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    return logarithm;
}

} // namespace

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

Resolution::~Resolution() = default;

std::vector<Math> Resolution::typeset(int places) const {
    const Worked& worked = *m_worked;
    return pageLines(*worked.equation, worked.coefficients, worked.separator, worked.forms, places);
}

Math Resolution::equation() const {
    const Student student(m_worked->coefficients, m_worked->separator);
    return formula::polynomial(student.typed) + " = 0";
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
    graph.curve.real = !roots.complex;
    graph.curve.sign = sgn(a);
    graph.curve.logMagnitude = logMagnitude(a);
    graph.curve.first = roots.complex ? roots.re.nearest : roots.first.nearest;
    graph.curve.second = roots.complex ? std::fabs(roots.im.nearest) : roots.second.nearest;
    graph.axis = nearestOf(vertexX);

    const auto shortly = [&](const Surd& x) { return approximately(x, places, separator); };
    const auto pointLabel = [&](const std::string& name, const mpq_class& x, const mpq_class& y) {
        const Approximation across = shortly(surdOf(x)), up = shortly(surdOf(y));
        const std::string point = student.point(across.math, up.math).plain();
        const bool exact = across.exact && up.exact;
        if (name.empty()) // a point alone: "(0; 1)", "≈ (0; 0,33)"
            return exact ? point : "≈ " + point;
        return name + (exact ? " = " : " ≈ ") + point;
    };
    if (!roots.complex) {
        const std::array<Surd, 2> surds = rootSurds(integers);
        const bool twice = integers.discriminant == 0;
        for (const bool first : {true, false}) {
            if (twice && !first)
                break;
            const Approximation root = shortly(surds[first ? 0 : 1]);
            const std::string name = twice ? "x₁ = x₂" : first ? "x₁" : "x₂";
            graph.points.push_back({MarkedPoint::Kind::Root,
                                    {first ? roots.first.nearest : roots.second.nearest, 0},
                                    name + (root.exact ? " = " : " ≈ ") + root.text});
        }
    } else {
        graph.noCrossing = std::string(texts::kNoCrossing);
    }
    graph.points.push_back({MarkedPoint::Kind::Vertex,
                            {graph.axis, nearestOf(vertexY)},
                            pointLabel("V", vertexX, vertexY)});
    graph.points.push_back(
        {MarkedPoint::Kind::YIntercept, {0, nearestOf(c)}, pointLabel("", 0, c)});

    std::vector<PlotPoint> at;
    for (const MarkedPoint& point : graph.points)
        at.push_back(point.at);
    graph.chosen = chooseView(graph.curve, graph.axis, at);
    std::string outside;
    for (const std::size_t index : graph.chosen.outside)
        outside += (outside.empty() ? "" : "; ") + graph.points[index].label;
    if (!outside.empty())
        graph.outside = texts::filled(texts::kOutsideView, outside);
    return graph;
}

} // namespace solver
