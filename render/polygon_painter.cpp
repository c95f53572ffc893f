/*
 * Paints an area object from a closed path. The two entry points build that path, straight or
 * curved, and hand it to PaintArea, which lays down fill, outline and label in that order, each
 * over the one before. The first point anchors the label, so an empty list returns before anything
 * is painted or covered changes.
 */
#include "render/polygon_painter.h"

#include "render/brush_patterns.h"
#include "render/cardinal_spline.h"
#include "render/drawing_color.h"
#include "render/label_font.h"

#include <QPainterPath>
#include <QPolygon>

namespace pelvar {

namespace {

void FillByBrush(QPainter& painter, const QPainterPath& path, const TPaintPolygon& look,
                 const std::vector<QImage>& brushImages) {
    // From -2 down the area stays unfilled, -1 gives the plain colour, and from 0 a picture lies
    // over the colour: brush 3 takes brushImages[4]. An index beyond the pictures leaves just the
    // colour.
    if (look.brush <= -2)
        return;
    painter.fillPath(path, DrawingColor(look.fillColor));
    const size_t picture = size_t(look.brush) + 1;
    if (look.brush >= 0 && picture < brushImages.size())
        painter.fillPath(path, QBrush(WithoutKeyColor(brushImages[picture])));
}

QPainterPath PaintLabel(QPainter& painter, QPoint origin, int size, const TPaintPolygon& look) {
    painter.setPen(QPen(DrawingColor(look.labelEdge), 1));
    painter.setBrush(DrawingColor(look.labelFill));
    // translated makes a copy, so the outline that TextOutline keeps for later calls stays at the
    // origin.
    QPainterPath letters = TextOutline(look.text, size).translated(origin);
    painter.drawPath(letters);
    return letters;
}

void PaintArea(QPainter& painter, const QPainterPath& path, QPoint first, const TPaintPolygon& look,
               const std::vector<QImage>& brushImages, Coverage* covered) {
    // PaintLabel changes the pen and brush; restore gives the caller's back.
    painter.save();
    FillByBrush(painter, path, look, brushImages);
    painter.strokePath(path, QPen(DrawingColor(look.edgeColor), 1));
    QPainterPath letters = PaintLabel(painter, first + look.labelOffset, look.fontSize, look);
    painter.restore();
    // Replaces what covered held, where the line painter appends.
    if (covered)
        *covered = {path, std::move(letters)};
}

} // namespace

void PaintPolygon(QPainter& painter, const std::vector<QPoint>& points, const TPaintPolygon& look,
                  const std::vector<QImage>& brushImages, Coverage* covered) {
    if (points.empty())
        return;
    QPainterPath path;
    path.addPolygon(QPolygon(QList<QPoint>(points.begin(), points.end())));
    // addPolygon leaves the subpath open; without this the outline would lack the edge from the
    // last point to the first.
    path.closeSubpath();
    PaintArea(painter, path, points.front(), look, brushImages, covered);
}

void PaintCurvedPolygon(QPainter& painter, const std::vector<QPoint>& points,
                        const TPaintPolygon& look, const std::vector<QImage>& brushImages,
                        Coverage* covered) {
    if (points.empty())
        return;
    const QPainterPath path =
        SplinePath(CardinalSpline(points, SplineShape::Closed), SplineShape::Closed);
    PaintArea(painter, path, points.front(), look, brushImages, covered);
}

} // namespace pelvar
