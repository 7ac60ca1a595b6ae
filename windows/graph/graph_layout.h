// SPDX-License-Identifier: MIT
// The graph of a parabola laid out as a book draws it, before anything is painted: the plot and
// its grid, the axes with their arrowheads and names and their numbers along them, the curve as
// polylines, the marked points, each label where it touches nothing else, and the function
// written above the plot. Pure geometry in pixels, so that what the graph means can be checked
// without looking at pixels; ParabolaView paints it on the screen, in the PNG and in the PDF.
#pragma once

#include "solver/equation/resolution.h"

#include <QColor>
#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>
#include <vector>

namespace windows {

// The plane to the pixels of a plot: one QTransform, applied to coordinates measured from the
// view's corner first (a coordinate of 1e300 scaled whole would leave nothing of the pixels
// once the corner is taken off).
class Mapping {
public:
    Mapping(const solver::View& view, const QRectF& plot)
        : m_view(view), m_toPlot(QTransform::fromTranslate(plot.left(), plot.bottom())
                                     .scale(plot.width(), -plot.height())) {}
    QPointF operator()(double x, double y) const {
        return m_toPlot.map(QPointF((x - m_view.x.low) / (m_view.x.high - m_view.x.low),
                                    (y - m_view.y.low) / (m_view.y.high - m_view.y.low)));
    }

private:
    solver::View m_view;
    QTransform m_toPlot;
};

// A text of the graph and the rectangle it is drawn in, centred.
struct GraphText {
    QRectF rect;
    QString text;
    QRgb colour = 0;
};

struct GraphLayout {
    QRectF plot;
    std::vector<QLineF> grid;
    std::vector<GraphText> ticks; // the numbers of both axes
    std::optional<QLineF> xAxis, yAxis, symmetry;
    std::vector<QPolygonF> arrows; // the axes' arrowheads
    std::vector<GraphText> axisNames;
    std::vector<QPolygonF> curve; // broken where the curve has no value
    struct Marker {
        QPointF at;
        QRgb colour = 0;
    };
    std::vector<Marker> markers;
    std::vector<GraphText> labels; // of the marked points, in their order, where they are shown
    // Where an inequality holds, on the x axis, and the ends of it in view.
    std::vector<QLineF> solution;
    struct End {
        QPointF at;
        bool taken = false;
    };
    std::vector<End> solutionEnds;
    GraphText function;            // "y = x² − 5x + 6", above the plot
    std::optional<GraphText> note; // what the view leaves out, on a white ground
};

// Where the plot lies in area: room above it for the function, on the left and below for the
// numbers of an axis that is out of view, which then run along the frame.
QRectF plotArea(const QRectF& area, const QFontMetricsF& metrics, const solver::View& view,
                const QString& separator);

// The graph laid out in area, in metrics' font, its numbers written with separator.
GraphLayout layOutGraph(const solver::Graph& graph, const solver::View& view, const QRectF& area,
                        const QFontMetricsF& metrics, const QString& separator);

// Whether the segment meets the rectangle (touches it, crosses it or lies inside it).
bool meets(const QLineF& segment, const QRectF& rect);

inline constexpr QRgb kCurveColour = 0x0050C8;
inline constexpr QRgb kRootColour = 0xC81E1E;
inline constexpr QRgb kSolutionColour = 0xB4009E; // where an inequality holds
inline constexpr QRgb kVertexColour = 0x00823C;
inline constexpr QRgb kYInterceptColour = 0xAA5A00;
inline constexpr QRgb kAxesColour = 0x282828;
inline constexpr QRgb kTextColour = 0x3C3C3C;

inline constexpr double kMarkerRadius = 4.5;
// How far a point's label keeps from every line of the graph, in pixels: the curve's pen is 2
// wide, the axes' 1.2.
inline constexpr double kLabelClearance = 2;

} // namespace windows
