// SPDX-License-Identifier: MIT
// The graph laid out before it is drawn: axes, numbers, curve, labels.
#include "windows/graph/graph_layout.h"

#include "runtime/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace windows {
namespace {

using solver::MarkedPoint;

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRgb colourOf(MarkedPoint::Kind kind) {
    switch (kind) {
    case MarkedPoint::Kind::Root:
        return kRootColour;
    case MarkedPoint::Kind::Vertex:
        return kVertexColour;
    case MarkedPoint::Kind::YIntercept:
        return kYInterceptColour;
    }
    return kAxesColour;
}

constexpr double kTickGap = 3;  // between an axis and its numbers
constexpr double kArrow = 8;    // an arrowhead's length
constexpr double kLabelGap = 3; // between a marker and its label, at the least

// The curve, a point for every pixel across and one at the vertex, as polylines broken where
// it has no value; a point far above or below the plot is kept only where the curve crosses
// the plot's edge next to it, so that no segment runs long outside the plot.
std::vector<QPolygonF> curveOf(const solver::Graph& graph, const solver::View& view,
                               const QRectF& plot, const Mapping& toPixel) {
    const int samples = std::max(1, static_cast<int>(std::ceil(plot.width())));
    std::vector<double> xs;
    xs.reserve(static_cast<std::size_t>(samples) + 2);
    for (int i = 0; i <= samples; ++i)
        xs.push_back(view.x.low + (view.x.high - view.x.low) * i / samples);
    if (view.x.contains(graph.axis))
        xs.insert(std::upper_bound(xs.begin(), xs.end(), graph.axis), graph.axis);
    std::vector<std::optional<QPointF>> pixels;
    pixels.reserve(xs.size());
    constexpr double kFar = 1e5; // pixels beyond the plot that still draw true in floats
    for (const double x : xs) {
        const double y = graph.curve.at(x);
        if (std::isnan(y)) {
            pixels.emplace_back();
            continue;
        }
        const double height = std::isfinite(y) ? toPixel(x, y).y() : (y > 0 ? -kFar : kFar);
        pixels.emplace_back(QPointF(toPixel(x, 0).x(),
                                    std::clamp(height, plot.top() - kFar, plot.bottom() + kFar)));
    }
    const auto outside = [&](std::size_t i, int side) {
        return i < pixels.size() && pixels[i] &&
               (side < 0 ? pixels[i]->y() < plot.top() : pixels[i]->y() > plot.bottom());
    };
    std::vector<QPolygonF> lines;
    QPolygonF line;
    for (std::size_t i = 0; i <= pixels.size(); ++i) {
        const bool hidden =
            i < pixels.size() && pixels[i] &&
            ((outside(i, -1) && i > 0 && outside(i - 1, -1) && outside(i + 1, -1)) ||
             (outside(i, 1) && i > 0 && outside(i - 1, 1) && outside(i + 1, 1)));
        if (i < pixels.size() && pixels[i] && !hidden) {
            line << *pixels[i];
            continue;
        }
        if (line.size() > 1)
            lines.push_back(line);
        line.clear();
    }
    return lines;
}

// The step of an axis's ticks, and how many steps from 0 a tick is.
double stepOf(const solver::Ticks& ticks) {
    return ticks.mantissa * std::pow(10.0, ticks.exponent);
}

// Of the numbers along an axis, every k-th step's, for the smallest k of 1, 2, 5, 10, 20…
// that keeps them apart by spacing pixels: numbers that would touch are never drawn.
std::vector<GraphText> apart(std::vector<GraphText> numbers, const std::vector<double>& units,
                             bool across, double spacing) {
    const auto touching = [&](const std::vector<GraphText>& kept) {
        for (std::size_t i = 1; i < kept.size(); ++i) {
            const QRectF& a = kept[i - 1].rect;
            const QRectF& b = kept[i].rect;
            if (across ? std::max(a.left(), b.left()) - std::min(a.right(), b.right()) < spacing
                       : std::max(a.top(), b.top()) - std::min(a.bottom(), b.bottom()) < spacing)
                return true;
        }
        return false;
    };
    for (double k = 1;; k *= 10)
        for (const double every : {k, 2 * k, 5 * k}) {
            std::vector<GraphText> kept;
            for (std::size_t i = 0; i < numbers.size(); ++i)
                if (std::fmod(std::fabs(units[i]), every) == 0)
                    kept.push_back(numbers[i]);
            if (kept.size() <= 1 || !touching(kept))
                return kept;
        }
}

// The places tried for a point's label, nearest first: up and to the right of the point, up
// and to the left, down and to the right, down and to the left; straight above and below it;
// beside it just above and just below a level line through it (an axis), and level with it;
// each further out in turn.
constexpr std::size_t kPlacesInRing = 12;
std::vector<QRectF> placesAround(QPointF at, QSizeF size) {
    std::vector<QRectF> places;
    const double w = size.width(), h = size.height(), level = kLabelClearance + 1;
    for (const double out : {0.0, 6.0, 14.0, 28.0, 50.0, 80.0, 120.0, 170.0}) {
        const double d = kMarkerRadius + kLabelGap + out;
        for (const QPointF corner :
             {QPointF(d, -d - h), QPointF(-d - w, -d - h), QPointF(d, d), QPointF(-d - w, d),
              QPointF(-w / 2, -d - h), QPointF(-w / 2, d), QPointF(d, -h - level),
              QPointF(-d - w, -h - level), QPointF(d, level), QPointF(-d - w, level),
              QPointF(d, -h / 2), QPointF(-d - w, -h / 2)})
            places.emplace_back(at + corner, size);
    }
    return places;
}

// The curve cut into runs of a few segments, each with the rectangle around it, so that most
// of the curve is ruled out at once.
struct Run {
    QRectF box;
    QPolygonF points;
};

std::vector<Run> runsOf(const std::vector<QPolygonF>& curve) {
    constexpr qsizetype kRun = 16;
    std::vector<Run> runs;
    for (const QPolygonF& line : curve)
        for (qsizetype from = 0; from + 1 < line.size(); from += kRun) {
            Run run;
            run.points = line.mid(from, kRun + 1);
            // Half a pixel wider, so that a level run still has an area to meet.
            run.box = run.points.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
            runs.push_back(std::move(run));
        }
    return runs;
}

} // namespace

bool meets(const QLineF& segment, const QRectF& rect) {
    if (rect.contains(segment.p1()) || rect.contains(segment.p2()))
        return true;
    const std::array<QLineF, 4> sides = {
        QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
        QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())};
    return std::any_of(sides.begin(), sides.end(), [&](const QLineF& side) {
        return segment.intersects(side) == QLineF::BoundedIntersection;
    });
}

QRectF plotArea(const QRectF& area, const QFontMetricsF& metrics, const solver::View& view,
                const QString& separator) {
    double widest = 0;
    if (solver::drawable(view.y))
        for (const std::string& label : solver::ticks(view.y, separator.toStdString()).labels)
            widest = std::max(widest, metrics.horizontalAdvance(fromUtf8(label)));
    const double line = metrics.height();
    return area.adjusted(widest + 10, line + 8, -12, -(line + 8));
}

namespace {

// Whether the curve, in its runs, passes through rect.
bool runsThrough(const std::vector<Run>& runs, const QRectF& rect) {
    for (const Run& run : runs) {
        if (!run.box.intersects(rect))
            continue;
        for (qsizetype i = 1; i < run.points.size(); ++i)
            if (meets(QLineF(run.points[i - 1], run.points[i]), rect))
                return true;
    }
    return false;
}

// An offset placed at the first of places, else of the plot's corners, that is clear; at the
// first inside the widget where none is.
GraphText placedOffset(GraphText offset, std::vector<QPointF> places, const QRectF& plot,
                       const QRectF& area, const std::function<bool(const QRectF&)>& clear) {
    const QSizeF size = offset.rect.size();
    for (const QPointF& corner :
         {plot.topLeft(), plot.topRight(), plot.bottomLeft(), plot.bottomRight()})
        places.push_back(
            QPointF(std::clamp(corner.x(), plot.left(), plot.right() - size.width()),
                    std::clamp(corner.y(), plot.top(), plot.bottom() - size.height())));
    std::optional<QRectF> first;
    for (const QPointF& at : places) {
        QRectF rect = offset.rect;
        rect.moveTopLeft(at);
        if (!area.contains(rect))
            continue;
        if (!first)
            first = rect;
        if (clear(rect)) {
            first = rect;
            break;
        }
    }
    offset.rect = first.value_or(offset.rect.translated(plot.topLeft()));
    return offset;
}

// Where a marked point's label goes, among what the graph already shows.
class LabelPlaces {
public:
    LabelPlaces(const GraphLayout& layout, const std::vector<Run>& runs, const QRectF& area,
                const QFontMetricsF& metrics)
        : m_layout(layout), m_runs(runs), m_plot(layout.plot), m_area(area), m_metrics(metrics),
          m_line(metrics.height()) {}

    QRectF placeOf(const QString& text, QPointF at, const std::vector<QRectF>& taken) const {
        const QSizeF size(m_metrics.horizontalAdvance(text) + 2, m_line);
        QRectF best;
        int fewest = -1;
        // Ring by ring outwards: the best place of the nearest ring that has one clear of
        // everything but the axis of symmetry.
        const std::vector<QRectF> places = placesAround(at, size);
        for (std::size_t tried = 0; tried < places.size(); ++tried) {
            if (tried % kPlacesInRing == 0 && fewest >= 0 && fewest < kOver)
                break;
            if (!m_plot.contains(places[tried]))
                continue;
            const int count = touches(places[tried], taken);
            if (fewest < 0 || count < fewest) {
                best = places[tried];
                fewest = count;
            }
        }
        // Nothing free around the point (a crowded or a far zoomed view): the free place of the
        // widget nearest to it, the margins around the plot included, searched a few pixels at a
        // time.
        if (fewest < 0 || fewest >= kOver) {
            double nearest = HUGE_VAL;
            for (double y = m_area.top(); y + size.height() <= m_area.bottom(); y += 6)
                for (double x = m_area.left(); x + size.width() <= m_area.right(); x += 6) {
                    const QRectF place(QPointF(x, y), size);
                    const QPointF apart = place.center() - at;
                    const double distance = QPointF::dotProduct(apart, apart);
                    if (distance >= nearest)
                        continue;
                    if (const int count = touches(place, taken); count < kOver) {
                        best = place;
                        fewest = count;
                        nearest = distance;
                    }
                }
        }
        if (fewest < 0) // no place inside the plot: beside the point, inside the widget
            best = QRectF(at + QPointF(kMarkerRadius + kLabelGap, -m_line / 2), size);
        best.moveLeft(std::clamp(best.left(), m_area.left(), m_area.right() - best.width()));
        best.moveTop(std::clamp(best.top(), m_area.top(), m_area.bottom() - best.height()));
        return best;
    }

private:
    // How much a label at place touches: the curve, an axis, a number, a name, another point
    // or label; the dashed axis of symmetry may pass behind a label, which is drawn on a white
    // ground, where no other place is free.
    static constexpr int kBehind = 1, kOver = 100;
    int touches(const QRectF& place, const std::vector<QRectF>& taken) const {
        const QRectF clearance =
            place.adjusted(-kLabelClearance, -kLabelClearance, kLabelClearance, kLabelClearance);
        int count = runsThrough(m_runs, clearance) * kOver;
        for (const std::optional<QLineF>& axis : {m_layout.xAxis, m_layout.yAxis})
            count += axis && meets(*axis, clearance) ? kOver : 0;
        for (const QRectF& other : taken)
            count += other.intersects(place) * kOver;
        if (m_layout.symmetry && meets(*m_layout.symmetry, clearance))
            count += kBehind;
        return count;
    }

    const GraphLayout& m_layout;
    const std::vector<Run>& m_runs;
    QRectF m_plot, m_area;
    const QFontMetricsF& m_metrics;
    double m_line;
};

// The graph laid out, one part after another: each part keeps clear of what is already placed.
class Layouter {
public:
    Layouter(const solver::Graph& graph, const solver::View& view, const QRectF& area,
             const QFontMetricsF& metrics, const QString& separator)
        : m_graph(graph), m_view(view), m_area(area), m_metrics(metrics),
          m_separator(separator.toStdString()), m_plot(plotArea(area, metrics, view, separator)),
          m_toPixel(view, m_plot), m_line(metrics.height()), m_xAxis(view.y.contains(0)),
          m_yAxis(view.x.contains(0)) {
        const QPointF origin = m_toPixel(0, 0);
        m_xRow = m_xAxis ? origin.y() : m_plot.bottom();
        m_yColumn = m_yAxis ? origin.x() : m_plot.left();
        m_layout.plot = m_plot;
    }

    GraphLayout done() {
        functionAndAxes();
        markers();
        m_layout.curve = curveOf(m_graph, m_view, m_plot, m_toPixel);
        m_runs = runsOf(m_layout.curve);
        for (const GraphText& name : m_layout.axisNames)
            m_kept.push_back(name.rect);
        for (const QPolygonF& arrow : m_layout.arrows)
            m_kept.push_back(arrow.boundingRect().adjusted(-1, -1, 1, 1));
        numbers();
        notes();
        solution();
        labels();
        return std::move(m_layout);
    }

private:
    GraphText textAt(const QString& text, QPointF topLeft, QRgb colour) const {
        return GraphText{QRectF(topLeft, QSizeF(m_metrics.horizontalAdvance(text) + 2, m_line)),
                         text, colour};
    }

    bool onTheCurve(const QRectF& rect) const { return runsThrough(m_runs, rect); }

    bool clear(const QRectF& rect) const {
        return !onTheCurve(rect) &&
               std::none_of(m_kept.begin(), m_kept.end(),
                            [&](const QRectF& other) { return other.intersects(rect); });
    }

    // The function, above the plot: shortened with "…" where the widget is narrower. The axes,
    // where they are in view, with an arrowhead and a name at their far ends.
    void functionAndAxes() {
        const QString function =
            m_metrics.elidedText(fromUtf8(m_graph.function), Qt::ElideRight, m_area.width() - 8);
        m_layout.function = textAt(function, QPointF(m_plot.left(), m_area.top() + 4), kTextColour);
        m_layout.function.rect = m_layout.function.rect.intersected(m_area);
        const QRectF& plot = m_plot;
        if (m_xAxis) {
            m_layout.xAxis = QLineF(plot.left(), m_xRow, plot.right(), m_xRow);
            m_layout.arrows.push_back(QPolygonF(
                {QPointF(plot.right(), m_xRow), QPointF(plot.right() - kArrow, m_xRow - kArrow / 2),
                 QPointF(plot.right() - kArrow, m_xRow + kArrow / 2)}));
            GraphText name = textAt(QStringLiteral("x"), QPointF(), kAxesColour);
            name.rect.moveBottomRight(QPointF(plot.right() - 2, m_xRow - kArrow / 2 - 2));
            if (name.rect.top() < plot.top())
                name.rect.moveTopRight(QPointF(plot.right() - 2, m_xRow + kArrow / 2 + 2));
            m_layout.axisNames.push_back(name);
        }
        if (m_yAxis) {
            m_layout.yAxis = QLineF(m_yColumn, plot.bottom(), m_yColumn, plot.top());
            m_layout.arrows.push_back(
                QPolygonF({QPointF(m_yColumn, plot.top()),
                           QPointF(m_yColumn - kArrow / 2, plot.top() + kArrow),
                           QPointF(m_yColumn + kArrow / 2, plot.top() + kArrow)}));
            GraphText name = textAt(QStringLiteral("y"), QPointF(), kAxesColour);
            name.rect.moveTopLeft(QPointF(m_yColumn + kArrow / 2 + 3, plot.top()));
            if (name.rect.right() > plot.right())
                name.rect.moveTopRight(QPointF(m_yColumn - kArrow / 2 - 3, plot.top()));
            m_layout.axisNames.push_back(name);
        }
        if (m_view.x.contains(m_graph.axis)) {
            const double x = m_toPixel(m_graph.axis, 0).x();
            m_layout.symmetry = QLineF(x, plot.top(), x, plot.bottom());
        }
    }

    // The marked points in view: no number is written over one.
    void markers() {
        for (const MarkedPoint& point : m_graph.points)
            if (m_view.x.contains(point.at.x) && m_view.y.contains(point.at.y)) {
                const QPointF at = m_toPixel(point.at.x, point.at.y);
                m_layout.markers.push_back({at, colourOf(point.kind)});
                const double r = kMarkerRadius + 1;
                m_kept.push_back(QRectF(at - QPointF(r, r), at + QPointF(r, r)));
                m_shown.push_back(&point);
            }
    }

    // The grid, and the numbers along the axes (along the frame where an axis is out of view),
    // 0 once, at the origin; none over another, an arrowhead, an axis's name, or where the
    // curve runs through it: "−4" struck through may read as "4".
    void numbers() {
        const solver::Ticks across = solver::ticks(m_view.x, m_separator);
        const solver::Ticks up = solver::ticks(m_view.y, m_separator);
        std::vector<GraphText> xNumbers, yNumbers;
        std::vector<double> xUnits, yUnits;
        for (std::size_t i = 0; i < across.at.size(); ++i) {
            const double x = m_toPixel(across.at[i], 0).x();
            m_layout.grid.emplace_back(x, m_plot.top(), x, m_plot.bottom());
            GraphText number = textAt(fromUtf8(across.labels[i]), QPointF(), kTextColour);
            const double width = number.rect.width();
            if (m_xAxis && m_yAxis && across.at[i] == 0)
                number.rect.moveTopRight(QPointF(m_yColumn - kTickGap, m_xRow + kTickGap));
            else
                number.rect.moveTopLeft(QPointF(x - width / 2, m_xRow + kTickGap));
            if (m_xAxis && number.rect.bottom() > m_plot.bottom())
                number.rect.moveBottom(m_xRow - kTickGap);
            number.rect.moveLeft(std::clamp(number.rect.left(), m_area.left(),
                                            m_area.right() - number.rect.width()));
            xNumbers.push_back(number);
            xUnits.push_back(std::round(across.at[i] / stepOf(across)));
        }
        for (std::size_t i = 0; i < up.at.size(); ++i) {
            const double y = m_toPixel(0, up.at[i]).y();
            m_layout.grid.emplace_back(m_plot.left(), y, m_plot.right(), y);
            if (m_xAxis && m_yAxis && up.at[i] == 0)
                continue; // the origin's 0 is the x axis's
            GraphText number = textAt(fromUtf8(up.labels[i]), QPointF(), kTextColour);
            number.rect.moveCenter(QPointF(0, y));
            number.rect.moveRight(m_yColumn - kTickGap - 1);
            if (m_yAxis && number.rect.left() < m_area.left())
                number.rect.moveLeft(m_yColumn + kTickGap + 1);
            yNumbers.push_back(number);
            yUnits.push_back(std::round(up.at[i] / stepOf(up)));
        }
        xNumbers = apart(std::move(xNumbers), xUnits, true, 6);
        yNumbers = apart(std::move(yNumbers), yUnits, false, 2);
        const std::vector<GraphText> offsets = offsetsOf(across, up);
        for (std::vector<GraphText>* numbers : {&xNumbers, &yNumbers})
            for (const GraphText& number : *numbers)
                if (clear(number.rect)) {
                    m_layout.ticks.push_back(number);
                    m_kept.push_back(number.rect);
                }
        m_layout.ticks.insert(m_layout.ticks.end(), offsets.begin(), offsets.end());
    }

    // An offset the numbers are written from, once, upright as the numbers: at an end of its
    // axis, else in a corner of the plot, the first place clear of the curve and the names.
    std::vector<GraphText> offsetsOf(const solver::Ticks& across, const solver::Ticks& up) {
        std::vector<GraphText> offsets;
        const QRectF& plot = m_plot;
        const auto place = [&](const std::string& text, std::initializer_list<QPointF> places) {
            const GraphText offset =
                placedOffset(textAt(fromUtf8(text), QPointF(), kTextColour), places, m_plot, m_area,
                             [this](const QRectF& rect) { return clear(rect); });
            offsets.push_back(offset);
            m_kept.push_back(offset.rect);
        };
        if (!across.offset.empty()) {
            const QSizeF size = textAt(fromUtf8(across.offset), {}, 0).rect.size();
            const double below = m_xRow + kTickGap + m_line,
                         above = m_xRow - kTickGap - m_line - size.height();
            place(across.offset, {{plot.right() - size.width(), below},
                                  {plot.right() - size.width(), above},
                                  {plot.left(), below},
                                  {plot.left(), above}});
        }
        if (!up.offset.empty()) {
            const QSizeF size = textAt(fromUtf8(up.offset), {}, 0).rect.size();
            const double left = m_yColumn - kArrow - size.width(), right = m_yColumn + kArrow + 12;
            place(up.offset, {{left, plot.top()},
                              {right, plot.top()},
                              {left, plot.bottom() - size.height()},
                              {right, plot.bottom() - size.height()}});
        }
        return offsets;
    }

    // What the view leaves out, and a parabola that does not meet the x axis, in words.
    void notes() {
        QStringList notes;
        for (const std::string& note : {m_graph.noCrossing, m_graph.outside})
            if (!note.empty())
                notes << fromUtf8(note);
        if (notes.isEmpty())
            return;
        const QString text = notes.join(QLatin1Char('\n'));
        const QRectF box = m_plot.adjusted(6, 4, -6, -4);
        const QRectF used =
            m_metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        m_layout.note = GraphText{used.adjusted(-3, -1, 3, 1), text, kTextColour};
    }

    // Where an inequality holds, on the x axis (along the frame's foot where the axis is out of
    // view); labels keep off it.
    void solution() {
        for (const solver::Band& band : m_graph.solution) {
            const double low = std::max(band.low, m_view.x.low),
                         high = std::min(band.high, m_view.x.high);
            if (!(low <= high))
                continue;
            const double from = m_toPixel(low, 0).x(), to = m_toPixel(high, 0).x();
            m_layout.solution.emplace_back(from, m_xRow, to, m_xRow);
            m_kept.push_back(QRectF(QPointF(from, m_xRow - 3), QPointF(to, m_xRow + 3)));
            for (const auto& [end, taken] :
                 {std::pair{band.low, band.lowClosed}, {band.high, band.highClosed}})
                if (std::isfinite(end) && m_view.x.contains(end))
                    m_layout.solutionEnds.push_back(
                        {QPointF(m_toPixel(end, 0).x(), m_xRow), taken});
        }
    }

    // Each marked point's label where it touches nothing: the first such place around its
    // point, or else the place that touches the fewest.
    void labels() {
        const LabelPlaces places(m_layout, m_runs, m_area, m_metrics);
        std::vector<QRectF> taken = m_kept;
        taken.push_back(m_layout.function.rect);
        if (m_layout.note)
            taken.push_back(m_layout.note->rect);
        for (std::size_t i = 0; i < m_shown.size(); ++i) {
            const MarkedPoint& point = *m_shown[i];
            // Two points at one place (a root at the origin is also the y-intercept): one label.
            const bool again = std::any_of(
                m_shown.begin(), m_shown.begin() + qsizetype(i), [&](const MarkedPoint* before) {
                    return before->at.x == point.at.x && before->at.y == point.at.y;
                });
            if (again)
                continue;
            const QString text = fromUtf8(point.label);
            const QRectF best = places.placeOf(text, m_layout.markers[i].at, taken);
            m_layout.labels.push_back({best, text, colourOf(point.kind)});
            taken.push_back(best);
        }
    }

    const solver::Graph& m_graph;
    const solver::View& m_view;
    QRectF m_area;
    const QFontMetricsF& m_metrics;
    std::string m_separator;
    QRectF m_plot;
    Mapping m_toPixel;
    double m_line;
    bool m_xAxis, m_yAxis;
    double m_xRow = 0, m_yColumn = 0; // where the axes are, or the frame's foot and left side
    GraphLayout m_layout;
    std::vector<Run> m_runs;                 // of the curve
    std::vector<QRectF> m_kept;              // what a number or a label keeps clear of
    std::vector<const MarkedPoint*> m_shown; // the marked points in view, as m_layout.markers
};

} // namespace

GraphLayout layOutGraph(const solver::Graph& graph, const solver::View& view, const QRectF& area,
                        const QFontMetricsF& metrics, const QString& separator) {
    return Layouter(graph, view, area, metrics, separator).done();
}

} // namespace windows
