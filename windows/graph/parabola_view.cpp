// SPDX-License-Identifier: MIT
// The graph widget: drawing, zooming, moving, its description.
#include "windows/graph/parabola_view.h"

#include "runtime/number_text.h"
#include "runtime/qt/shown_text.h"
#include "runtime/texts.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace windows {
namespace {

constexpr QRgb kBackground = 0xFFFFFF;
constexpr QRgb kGrid = 0xE1E1E1;
constexpr QRgb kSymmetry = 0x787878;
constexpr double kZoomStep = 0.8; // one notch of the wheel, or + from the keyboard
constexpr double kMoveStep = 0.1; // of the view, for an arrow key

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Strong focus lets the keys reach keyPressEvent, and mouse tracking delivers mouseMoveEvent with
// no button held, so pointerMoved follows the pointer over the plot.
ParabolaView::ParabolaView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(240, 180);
    setAccessibleName(runtime::translated(runtime::texts::kGraphName));
}

void ParabolaView::setGraph(std::optional<solver::Graph> graph, const QString& decimalSeparator) {
    // The description is set before fit() so that it matches the new graph; fit() then replaces
    // the view with the one the solver chose.
    m_graph = std::move(graph);
    m_separator = decimalSeparator;
    describe();
    fit();
}

void ParabolaView::relabel(solver::Graph graph) {
    // Unlike setGraph, m_view is left untouched, so a zoom or a drag survives the new labels; only
    // the description and a repaint follow.
    m_graph = std::move(graph);
    describe();
    update();
}

// With no graph the view stays as it was, but the pointer's text is still refreshed and the widget
// repainted.
void ParabolaView::fit() {
    if (m_graph)
        m_view = m_sameScale ? equalized(m_graph->chosen.view, rect()) : m_graph->chosen.view;
    followPointer();
    update();
}

void ParabolaView::setSameScale(bool same) {
    m_sameScale = same;
    fit();
}

// Every span is halved before subtracting, so that lows and highs near the largest doubles do not
// overflow. Example: x and y both [0, 10] in a 200×100 plot give across 0.025 and up 0.05; x is
// widened to a half of 0.05·200 = 10 about 5, so x becomes [−5, 15], and both axes run at 0.1 per
// pixel.
solver::View ParabolaView::equalized(solver::View view, const QRectF& area) const {
    const auto widened = [](solver::Range range, double half) {
        const double centre = range.low / 2 + range.high / 2;
        return solver::Range{centre - half, centre + half};
    };
    solver::View same = view;
    // The plot's margins follow the numbers of the y axis, which follow the view: twice over,
    // the scales agree to a fraction of a pixel.
    for (int pass = 0; pass < 2; ++pass) {
        // The plot's margins depend on the view being laid out, so each pass measures with the
        // latest widened view, while the widening always starts from the original view.
        const QRectF plot = windows::plotArea(area, QFontMetricsF(font()), same, m_separator);
        if (!(plot.width() > 0 && plot.height() > 0))
            return view;
        const double across = (view.x.high / 2 - view.x.low / 2) / plot.width();
        const double up = (view.y.high / 2 - view.y.low / 2) / plot.height();
        same = view;
        if (across > up)
            same.y = widened(view.y, across * plot.height());
        else
            same.x = widened(view.x, up * plot.width());
    }
    // Beyond what the doubles can draw, the scales stay as they are.
    return solver::drawable(same.x) && solver::drawable(same.y) ? same : view;
}

void ParabolaView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The current view is widened again for the new size; a view already at one scale keeps its
    // centre.
    if (m_sameScale && m_graph)
        m_view = equalized(m_view, rect());
}

void ParabolaView::describe() {
    setAccessibleDescription(description());
}

// Marked points are joined with "; ", then each non-empty note follows in a fixed order, getting a
// full stop only when it has none.
QString ParabolaView::description() const {
    if (!m_graph)
        return runtime::translated(runtime::texts::kNothingSolved);
    std::string points;
    for (const solver::MarkedPoint& point : m_graph->points)
        points += (points.empty() ? "" : "; ") + point.label;
    std::string text =
        runtime::texts::filled(runtime::texts::kGraphDescription, {m_graph->function, points});
    for (const std::string& note : {m_graph->noCrossing, m_graph->outside, m_graph->solutionText})
        if (!note.empty())
            text += " " + note + (note.ends_with('.') ? "" : ".");
    return fromUtf8(text);
}

QRectF ParabolaView::plotArea(const QRectF& area) const {
    return windows::plotArea(area, QFontMetricsF(font()), m_view, m_separator);
}

GraphLayout ParabolaView::layOut(const QRectF& area) const {
    return layOutGraph(*m_graph, m_view, area, QFontMetricsF(font()), m_separator);
}

QPointF ParabolaView::pixelOf(QPointF point, const QRectF& area) const {
    return Mapping(m_view, plotArea(area))(point.x(), point.y());
}

// This is the inverse of Mapping: pixel y grows downward, so up is measured from the plot's bottom
// edge.
QPointF ParabolaView::pointOf(QPointF pixel, const QRectF& area) const {
    const QRectF plot = plotArea(area);
    const double across = (pixel.x() - plot.left()) / plot.width();
    const double up = (plot.bottom() - pixel.y()) / plot.height();
    return {m_view.x.low + across * (m_view.x.high - m_view.x.low),
            m_view.y.low + up * (m_view.y.high - m_view.y.low)};
}

// The outer save and restore, also taken on the early return, hand the painter back to the caller
// as it came, so the same call serves the screen, an image and a page.
void ParabolaView::paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    painter.fillRect(area, QColor(kBackground));
    if (!m_graph) {
        painter.setPen(QColor(kTextColour));
        painter.drawText(area, Qt::AlignCenter,
                         runtime::translated(runtime::texts::kNothingSolved));
        painter.restore();
        return;
    }
    // The metrics are those of the target device, so a page or image of another resolution is laid
    // out with its own text sizes.
    const QFontMetricsF metrics(font(), painter.device());
    // On a page or an image of another shape, the same scale on both axes still.
    const solver::View view = m_sameScale ? equalized(m_view, area) : m_view;
    const GraphLayout layout = layOutGraph(*m_graph, view, area, metrics, m_separator);
    const auto write = [&](const GraphText& text, int flags = Qt::AlignCenter) {
        painter.setPen(QColor(text.colour));
        painter.drawText(text.rect, flags, text.text);
    };

    painter.setPen(QPen(QColor(kGrid), 1));
    for (const QLineF& line : layout.grid)
        painter.drawLine(line);
    // Only the symmetry line, the axes, the arrowheads and the curve are clipped to the plot; the
    // numbers and names outside it are drawn after the clip is removed.
    painter.save();
    painter.setClipRect(layout.plot);
    if (layout.symmetry) {
        painter.setPen(QPen(QColor(kSymmetry), 1, Qt::DashLine));
        painter.drawLine(*layout.symmetry);
    }
    painter.setPen(QPen(QColor(kAxesColour), 1.2));
    for (const std::optional<QLineF>& axis : {layout.xAxis, layout.yAxis})
        if (axis)
            painter.drawLine(*axis);
    painter.setBrush(QColor(kAxesColour));
    for (const QPolygonF& arrow : layout.arrows)
        painter.drawPolygon(arrow);
    painter.setBrush(Qt::NoBrush);
    // Bevelled joins: between segments a pixel long they look as round ones, at two thirds of
    // the cost of drawing.
    painter.setPen(QPen(QColor(kCurveColour), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    for (const QPolygonF& line : layout.curve)
        painter.drawPolyline(line);
    painter.restore();

    for (const GraphText& number : layout.ticks)
        write(number);
    QFont italic = font();
    italic.setItalic(true);
    painter.setFont(italic);
    for (const GraphText& name : layout.axisNames)
        write(name);
    painter.setFont(font());
    // Where an inequality holds: thick on the x axis, its ends dots, filled where taken in.
    painter.setPen(QPen(QColor(kSolutionColour), 5, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& band : layout.solution)
        band.length() > 0 ? painter.drawLine(band) : painter.drawPoint(band.p1());
    for (const GraphLayout::End& end : layout.solutionEnds) {
        painter.setPen(QPen(QColor(kSolutionColour), 2));
        // A filled dot marks an end that is included; an end that is left out is hollow, filled
        // with the background colour.
        painter.setBrush(end.taken ? QColor(kSolutionColour) : QColor(kBackground));
        painter.drawEllipse(end.at, kMarkerRadius, kMarkerRadius);
    }
    painter.setBrush(Qt::NoBrush);
    // The marked points, hollow, so that the curve shows through them.
    for (const GraphLayout::Marker& marker : layout.markers) {
        painter.setPen(QPen(QColor(marker.colour), 2));
        painter.drawEllipse(marker.at, kMarkerRadius, kMarkerRadius);
    }
    for (const GraphText& label : layout.labels) {
        // The label's rectangle is filled with the background first, so lines beneath it do not
        // run through the text.
        painter.fillRect(label.rect, QColor(kBackground));
        write(label);
    }
    write(layout.function, Qt::AlignLeft | Qt::AlignVCenter);
    if (layout.note) {
        // This is white at alpha 220 of 255: the note stays readable while the graph still shows
        // faintly beneath it.
        painter.fillRect(layout.note->rect, QColor(255, 255, 255, 220));
        write(*layout.note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    }
    painter.restore();
}

void ParabolaView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // The half-pixel inset puts the 1-pixel dotted line on pixel centres, inside the widget's
        // edge.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void ParabolaView::setView(solver::View view) {
    // A rejected view leaves m_view, the pointer text and the picture unchanged.
    if (!solver::drawable(view.x) || !solver::drawable(view.y))
        return; // closer or farther than the doubles can draw: it stays as it is
    // One scale still, where the numbers of the y axis took another width of the plot.
    m_view = m_sameScale ? equalized(view, rect()) : view;
    followPointer();
    update();
}

// Each end keeps its distance from the centre scaled by factor, so the point under the pointer
// stays in place. Example: x [0, 10] about 2 with factor 0.8 gives [0.4, 8.4], and 2 sits at a
// fifth of the span before and after.
void ParabolaView::zoom(double factor, QPointF about) {
    const auto scaled = [factor](const solver::Range& range, double centre) {
        return solver::Range{centre + (range.low - centre) * factor,
                             centre + (range.high - centre) * factor};
    };
    setView({scaled(m_view.x, about.x()), scaled(m_view.y, about.y())});
}

// The shift is a fraction of the current span: with an arrow key's 0.1, x [0, 10] becomes [1, 11].
void ParabolaView::move(double across, double up) {
    const double dx = (m_view.x.high - m_view.x.low) * across;
    const double dy = (m_view.y.high - m_view.y.low) * up;
    setView({{m_view.x.low + dx, m_view.x.high + dx}, {m_view.y.low + dy, m_view.y.high + dy}});
}

void ParabolaView::wheelEvent(QWheelEvent* event) {
    if (!m_graph)
        return;
    // angleDelta is in eighths of a degree, 120 for one ordinary wheel notch; finer devices give
    // fractions of a notch, hence the fractional power. A notch forward gives a factor of 0.8
    // (closer), a notch back 1.25.
    const double notches = event->angleDelta().y() / 120.0;
    zoom(std::pow(kZoomStep, notches), pointOf(event->position(), rect()));
    event->accept();
}

void ParabolaView::mousePressEvent(QMouseEvent* event) {
    if (m_graph && event->button() == Qt::LeftButton)
        m_dragFrom = pointOf(event->position(), rect());
}

void ParabolaView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_graph)
        return;
    const QPointF at = pointOf(event->position(), rect());
    if (m_dragFrom) {
        // pointOf uses the current view, so shifting by the difference brings m_dragFrom back
        // under the pixel; each move corrects only the new displacement.
        const double dx = m_dragFrom->x() - at.x(), dy = m_dragFrom->y() - at.y();
        setView({{m_view.x.low + dx, m_view.x.high + dx}, {m_view.y.low + dy, m_view.y.high + dy}});
        return;
    }
    // Outside a drag the coordinates are shown directly; during a drag setView refreshes them
    // through followPointer.
    showPointer(event->position());
}

void ParabolaView::showPointer(QPointF pixel) {
    if (!m_graph || !plotArea(rect()).contains(pixel)) {
        Q_EMIT pointerMoved({});
        return;
    }
    const QPointF at = pointOf(pixel, rect());
    // To a tenth of the ticks' step: as many decimals as that needs.
    const auto coordinate = [this](double value, const solver::Range& range) {
        // The decimals come from the tick exponent less one, clamped at zero: an exponent of −1
        // gives 2 decimals.
        const int exponent = solver::ticks(range, m_separator.toStdString()).exponent - 1;
        // Huge values, or steps too small for fixed notation, fall back to six significant digits.
        const QString text = std::fabs(value) >= 1e15 || exponent < -15
                                 ? QString::number(value, 'g', 6)
                                 : QString::number(value, 'f', std::max(0, -exponent));
        // Typeset as the lines are: digits grouped, a power of ten in place of "e".
        return QString::fromStdString(
            runtime::typeset(QString(text).replace(QLatin1Char('.'), m_separator).toStdString()));
    };
    Q_EMIT pointerMoved(
        QStringLiteral("x = %1%2y = %3")
            .arg(coordinate(at.x(), m_view.x),
                 QString::fromUtf8(runtime::coordinateSeparator(m_separator.toStdString())),
                 coordinate(at.y(), m_view.y)));
}

void ParabolaView::mouseReleaseEvent(QMouseEvent*) {
    // Releasing any button ends a drag, even one that began with another button.
    m_dragFrom.reset();
}

void ParabolaView::followPointer() {
    // The cursor's global position is mapped into the widget, since no mouse event carries it
    // after a change made by a key or a call.
    if (underMouse())
        showPointer(mapFromGlobal(QCursor::pos()));
    else
        Q_EMIT pointerMoved({});
}

void ParabolaView::leaveEvent(QEvent*) {
    Q_EMIT pointerMoved({});
}

void ParabolaView::keyPressEvent(QKeyEvent* event) {
    // With nothing drawn, every key goes to QWidget, as keys this switch does not handle do.
    if (!m_graph) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Keyboard zooms keep the view's centre fixed, unlike the wheel, which keeps the point under
    // the pointer.
    const QPointF centre((m_view.x.low + m_view.x.high) / 2, (m_view.y.low + m_view.y.high) / 2);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoom(kZoomStep, centre);
        break;
    case Qt::Key_Minus:
        zoom(1 / kZoomStep, centre);
        break;
    case Qt::Key_Left:
        move(-kMoveStep, 0);
        break;
    case Qt::Key_Right:
        move(kMoveStep, 0);
        break;
    case Qt::Key_Up:
        move(0, kMoveStep);
        break;
    case Qt::Key_Down:
        move(0, -kMoveStep);
        break;
    case Qt::Key_Home:
        fit();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Only the handled keys are accepted; the default case returned after passing the key on.
    event->accept();
}

} // namespace windows
