// SPDX-License-Identifier: MIT
// The graph of the parabola in the window "Resolución": the curve, the axes and their ticks, the
// axis of symmetry and the marked points, in the part of the plane the solver chose; the wheel
// and the keys zoom, dragging moves it, Home (or fit()) goes back.
#pragma once

#include "solver/equation/resolution.h"
#include "windows/graph/graph_layout.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace windows {

class ParabolaView : public QWidget {
    Q_OBJECT

public:
    static constexpr QRgb kCurve = kCurveColour;
    static constexpr QRgb kRoot = kRootColour;
    static constexpr QRgb kVertex = kVertexColour;
    static constexpr QRgb kYIntercept = kYInterceptColour;
    static constexpr QRgb kSolution = kSolutionColour;

    explicit ParabolaView(QWidget* parent = nullptr);

    // The graph to draw, with the window's decimal separator; nothing before an equation is
    // solved.
    void setGraph(std::optional<solver::Graph> graph, const QString& decimalSeparator);
    // The same equation's graph with other labels: the view stays as it is.
    void relabel(solver::Graph graph);
    const std::optional<solver::Graph>& graph() const { return m_graph; }
    // Back to the part of the plane the solver chose (widened to one scale where that is asked).
    void fit();
    // One unit as long on both axes: the view widened on one of them, about its centre, so
    // that everything in it stays; kept through zooming and resizing until it is turned off.
    void setSameScale(bool same);
    bool sameScale() const { return m_sameScale; }
    const solver::View& view() const { return m_view; }

    // Draws the graph into area of painter's device, as on the screen.
    void paint(QPainter& painter, const QRectF& area) const;
    // The graph laid out in area, in the widget's font, as paint() draws it on the screen.
    GraphLayout layOut(const QRectF& area) const;
    // Where the point of the plane (x, y) is drawn when the graph fills area.
    QPointF pixelOf(QPointF point, const QRectF& area) const;
    // The same sentence as the accessible description: the curve and its marked points.
    QString description() const;

Q_SIGNALS:
    // "x = 1,25; y = −0,5" while the pointer is over the plot, again whenever the view under it
    // changes; empty when it leaves, or when the view changes with the pointer elsewhere.
    void pointerMoved(const QString& where);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF plotArea(const QRectF& area) const;
    QPointF pointOf(QPointF pixel, const QRectF& area) const;
    // Zooms by factor (below 1: closer) about a point of the plane, or moves by a part of the
    // view's width and height; within what the doubles can still draw.
    void zoom(double factor, QPointF about);
    void move(double across, double up);
    void setView(solver::View view);
    // view widened on one axis to the same units per pixel as the other, drawn in area.
    solver::View equalized(solver::View view, const QRectF& area) const;
    void describe();
    // The pointer's coordinates at a pixel of the widget, or none outside the plot.
    void showPointer(QPointF pixel);
    // Shows them again after a change of view: where the pointer is over the widget, or none.
    void followPointer();

    std::optional<solver::Graph> m_graph;
    QString m_separator = QStringLiteral(",");
    solver::View m_view;
    std::optional<QPointF> m_dragFrom; // the point of the plane being dragged
    bool m_sameScale = false;
};

} // namespace windows
