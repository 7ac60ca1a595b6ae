// SPDX-License-Identifier: MIT
#include "windows/graph_layout.h"

#include "runtime/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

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

GraphLayout layOutGraph(const solver::Graph& graph, const solver::View& view, const QRectF& area,
                        const QFontMetricsF& metrics, const QString& separator) {
    GraphLayout layout;
    const QRectF plot = plotArea(area, metrics, view, separator);
    layout.plot = plot;
    const Mapping toPixel(view, plot);
    const double line = metrics.height();
    const auto textAt = [&](const QString& text, QPointF topLeft, QRgb colour) {
        return GraphText{QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text) + 2, line)), text,
                         colour};
    };

    // The function, above the plot: shortened with "…" where the widget is narrower.
    const QString function =
        metrics.elidedText(fromUtf8(graph.function), Qt::ElideRight, area.width() - 8);
    layout.function = textAt(function, QPointF(plot.left(), area.top() + 4), kTextColour);
    layout.function.rect = layout.function.rect.intersected(area);

    // The axes, where they are in view, with an arrowhead and a name at their far ends.
    const bool xAxis = view.y.contains(0), yAxis = view.x.contains(0);
    const QPointF origin = toPixel(0, 0);
    const double xRow = xAxis ? origin.y() : plot.bottom();
    const double yColumn = yAxis ? origin.x() : plot.left();
    if (xAxis) {
        layout.xAxis = QLineF(plot.left(), xRow, plot.right(), xRow);
        layout.arrows.push_back(QPolygonF({QPointF(plot.right(), xRow),
                                           QPointF(plot.right() - kArrow, xRow - kArrow / 2),
                                           QPointF(plot.right() - kArrow, xRow + kArrow / 2)}));
        GraphText name = textAt(QStringLiteral("x"), QPointF(), kAxesColour);
        name.rect.moveBottomRight(QPointF(plot.right() - 2, xRow - kArrow / 2 - 2));
        if (name.rect.top() < plot.top())
            name.rect.moveTopRight(QPointF(plot.right() - 2, xRow + kArrow / 2 + 2));
        layout.axisNames.push_back(name);
    }
    if (yAxis) {
        layout.yAxis = QLineF(yColumn, plot.bottom(), yColumn, plot.top());
        layout.arrows.push_back(QPolygonF({QPointF(yColumn, plot.top()),
                                           QPointF(yColumn - kArrow / 2, plot.top() + kArrow),
                                           QPointF(yColumn + kArrow / 2, plot.top() + kArrow)}));
        GraphText name = textAt(QStringLiteral("y"), QPointF(), kAxesColour);
        name.rect.moveTopLeft(QPointF(yColumn + kArrow / 2 + 3, plot.top()));
        if (name.rect.right() > plot.right())
            name.rect.moveTopRight(QPointF(yColumn - kArrow / 2 - 3, plot.top()));
        layout.axisNames.push_back(name);
    }
    if (view.x.contains(graph.axis)) {
        const double x = toPixel(graph.axis, 0).x();
        layout.symmetry = QLineF(x, plot.top(), x, plot.bottom());
    }

    // The grid, and the numbers along the axes (along the frame where an axis is out of view),
    // 0 once, at the origin; none over another, an arrowhead or an axis's name.
    const std::string written = separator.toStdString();
    const solver::Ticks across = solver::ticks(view.x, written);
    const solver::Ticks up = solver::ticks(view.y, written);
    std::vector<GraphText> xNumbers, yNumbers;
    std::vector<double> xUnits, yUnits;
    for (std::size_t i = 0; i < across.at.size(); ++i) {
        const double x = toPixel(across.at[i], 0).x();
        layout.grid.emplace_back(x, plot.top(), x, plot.bottom());
        GraphText number = textAt(fromUtf8(across.labels[i]), QPointF(), kTextColour);
        const double width = number.rect.width();
        if (xAxis && yAxis && across.at[i] == 0)
            number.rect.moveTopRight(QPointF(yColumn - kTickGap, xRow + kTickGap));
        else
            number.rect.moveTopLeft(QPointF(x - width / 2, xRow + kTickGap));
        if (xAxis && number.rect.bottom() > plot.bottom())
            number.rect.moveBottom(xRow - kTickGap);
        number.rect.moveLeft(
            std::clamp(number.rect.left(), area.left(), area.right() - number.rect.width()));
        xNumbers.push_back(number);
        xUnits.push_back(std::round(across.at[i] / stepOf(across)));
    }
    for (std::size_t i = 0; i < up.at.size(); ++i) {
        const double y = toPixel(0, up.at[i]).y();
        layout.grid.emplace_back(plot.left(), y, plot.right(), y);
        if (xAxis && yAxis && up.at[i] == 0)
            continue; // the origin's 0 is the x axis's
        GraphText number = textAt(fromUtf8(up.labels[i]), QPointF(), kTextColour);
        number.rect.moveCenter(QPointF(0, y));
        number.rect.moveRight(yColumn - kTickGap - 1);
        if (yAxis && number.rect.left() < area.left())
            number.rect.moveLeft(yColumn + kTickGap + 1);
        yNumbers.push_back(number);
        yUnits.push_back(std::round(up.at[i] / stepOf(up)));
    }
    xNumbers = apart(std::move(xNumbers), xUnits, true, 6);
    yNumbers = apart(std::move(yNumbers), yUnits, false, 2);
    // The marked points in view: no number is written over one.
    std::vector<const MarkedPoint*> shown;
    std::vector<QRectF> kept;
    for (const MarkedPoint& point : graph.points)
        if (view.x.contains(point.at.x) && view.y.contains(point.at.y)) {
            const QPointF at = toPixel(point.at.x, point.at.y);
            layout.markers.push_back({at, colourOf(point.kind)});
            const double r = kMarkerRadius + 1;
            kept.push_back(QRectF(at - QPointF(r, r), at + QPointF(r, r)));
            shown.push_back(&point);
        }
    // A number the curve runs through is left out: "−4" struck through may read as "4".
    layout.curve = curveOf(graph, view, plot, toPixel);
    const std::vector<Run> runs = runsOf(layout.curve);
    const auto onTheCurve = [&runs](const QRectF& rect) {
        for (const Run& run : runs) {
            if (!run.box.intersects(rect))
                continue;
            for (qsizetype i = 1; i < run.points.size(); ++i)
                if (meets(QLineF(run.points[i - 1], run.points[i]), rect))
                    return true;
        }
        return false;
    };
    for (const GraphText& name : layout.axisNames)
        kept.push_back(name.rect);
    for (const QPolygonF& arrow : layout.arrows)
        kept.push_back(arrow.boundingRect().adjusted(-1, -1, 1, 1));
    // An offset the numbers are written from, once, upright as the numbers: at an end of its
    // axis, else in a corner of the plot, the first place clear of the curve and the names.
    std::vector<GraphText> offsets;
    const auto placeOffset = [&](const std::string& text, std::initializer_list<QPointF> places) {
        GraphText offset = textAt(fromUtf8(text), QPointF(), kTextColour);
        std::vector<QPointF> all(places);
        const QSizeF size = offset.rect.size();
        for (const QPointF& corner :
             {plot.topLeft(), plot.topRight(), plot.bottomLeft(), plot.bottomRight()})
            all.push_back(
                QPointF(std::clamp(corner.x(), plot.left(), plot.right() - size.width()),
                        std::clamp(corner.y(), plot.top(), plot.bottom() - size.height())));
        std::optional<QRectF> first;
        for (const QPointF& place : all) {
            QRectF rect = offset.rect;
            rect.moveTopLeft(place);
            if (!area.contains(rect))
                continue;
            if (!first)
                first = rect;
            if (!onTheCurve(rect) &&
                std::none_of(kept.begin(), kept.end(),
                             [&](const QRectF& other) { return other.intersects(rect); })) {
                first = rect;
                break;
            }
        }
        offset.rect = first.value_or(offset.rect.translated(plot.topLeft()));
        offsets.push_back(offset);
        kept.push_back(offset.rect);
    };
    if (!across.offset.empty()) {
        const QSizeF size = textAt(fromUtf8(across.offset), {}, 0).rect.size();
        const double below = xRow + kTickGap + line, above = xRow - kTickGap - line - size.height();
        placeOffset(across.offset, {{plot.right() - size.width(), below},
                                    {plot.right() - size.width(), above},
                                    {plot.left(), below},
                                    {plot.left(), above}});
    }
    if (!up.offset.empty()) {
        const QSizeF size = textAt(fromUtf8(up.offset), {}, 0).rect.size();
        const double left = yColumn - kArrow - size.width(), right = yColumn + kArrow + 12;
        placeOffset(up.offset, {{left, plot.top()},
                                {right, plot.top()},
                                {left, plot.bottom() - size.height()},
                                {right, plot.bottom() - size.height()}});
    }
    for (std::vector<GraphText>* numbers : {&xNumbers, &yNumbers})
        for (const GraphText& number : *numbers)
            if (!onTheCurve(number.rect) &&
                std::none_of(kept.begin(), kept.end(),
                             [&](const QRectF& other) { return other.intersects(number.rect); })) {
                layout.ticks.push_back(number);
                kept.push_back(number.rect);
            }
    layout.ticks.insert(layout.ticks.end(), offsets.begin(), offsets.end());

    // What the view leaves out, and a parabola that does not meet the x axis, in words.
    QStringList notes;
    for (const std::string& note : {graph.noCrossing, graph.outside})
        if (!note.empty())
            notes << fromUtf8(note);
    if (!notes.isEmpty()) {
        const QString text = notes.join(QLatin1Char('\n'));
        const QRectF box = plot.adjusted(6, 4, -6, -4);
        const QRectF used =
            metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        layout.note = GraphText{used.adjusted(-3, -1, 3, 1), text, kTextColour};
    }

    // Where an inequality holds, on the x axis (along the frame's foot where the axis is out of
    // view); labels keep off it.
    for (const solver::Band& band : graph.solution) {
        const double low = std::max(band.low, view.x.low), high = std::min(band.high, view.x.high);
        if (!(low <= high))
            continue;
        layout.solution.emplace_back(toPixel(low, 0).x(), xRow, toPixel(high, 0).x(), xRow);
        kept.push_back(QRectF(QPointF(layout.solution.back().x1(), xRow - 3),
                              QPointF(layout.solution.back().x2(), xRow + 3)));
        for (const auto& [end, taken] :
             {std::pair{band.low, band.lowClosed}, {band.high, band.highClosed}})
            if (std::isfinite(end) && view.x.contains(end))
                layout.solutionEnds.push_back({QPointF(toPixel(end, 0).x(), xRow), taken});
    }

    // Each marked point's label where it touches no line of the graph (the axis of symmetry
    // too), no number, no name, no other point or label: the first such place around its
    // point, or else the place that touches the fewest.
    std::vector<QRectF> taken = kept;
    taken.push_back(layout.function.rect);
    if (layout.note)
        taken.push_back(layout.note->rect);
    std::vector<QLineF> lines;
    for (const std::optional<QLineF>& axis : {layout.xAxis, layout.yAxis})
        if (axis)
            lines.push_back(*axis);
    // The dashed axis of symmetry may pass behind a label, which is drawn on a white ground,
    // where no other place is free.
    constexpr int kBehind = 1, kOver = 100;
    const auto touches = [&](const QRectF& place) {
        const QRectF clear =
            place.adjusted(-kLabelClearance, -kLabelClearance, kLabelClearance, kLabelClearance);
        int count = onTheCurve(clear) * kOver;
        for (const QLineF& axis : lines)
            count += meets(axis, clear) * kOver;
        for (const QRectF& other : taken)
            count += other.intersects(place) * kOver;
        if (layout.symmetry && meets(*layout.symmetry, clear))
            count += kBehind;
        return count;
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const MarkedPoint& point = *shown[i];
        const QString text = fromUtf8(point.label);
        const QPointF at = layout.markers[i].at;
        // The same label at the same place (a root at the origin is also the y-intercept): once.
        const bool again = std::any_of(layout.labels.begin(), layout.labels.end(),
                                       [&](const GraphText& label) { return label.text == text; });
        if (again)
            continue;
        const QSizeF size(metrics.horizontalAdvance(text) + 2, line);
        QRectF best;
        int fewest = -1;
        // Ring by ring outwards: the best place of the nearest ring that has one clear of
        // everything but the axis of symmetry.
        const std::vector<QRectF> places = placesAround(at, size);
        for (std::size_t tried = 0; tried < places.size(); ++tried) {
            if (tried % kPlacesInRing == 0 && fewest >= 0 && fewest < kOver)
                break;
            if (!plot.contains(places[tried]))
                continue;
            const int count = touches(places[tried]);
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
            for (double y = area.top(); y + size.height() <= area.bottom(); y += 6)
                for (double x = area.left(); x + size.width() <= area.right(); x += 6) {
                    const QRectF place(QPointF(x, y), size);
                    const QPointF apart = place.center() - at;
                    const double distance = QPointF::dotProduct(apart, apart);
                    if (distance >= nearest)
                        continue;
                    if (const int count = touches(place); count < kOver) {
                        best = place;
                        fewest = count;
                        nearest = distance;
                    }
                }
        }
        if (fewest < 0) // no place inside the plot: beside the point, inside the widget
            best = QRectF(at + QPointF(kMarkerRadius + kLabelGap, -line / 2), size);
        best.moveLeft(std::clamp(best.left(), area.left(), area.right() - best.width()));
        best.moveTop(std::clamp(best.top(), area.top(), area.bottom() - best.height()));
        layout.labels.push_back({best, text, colourOf(point.kind)});
        taken.push_back(best);
    }
    return layout;
}

} // namespace windows
