#pragma once

#include "core/preview/polygon_record.h"
#include "render/drawn_objects.h"

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <string>
#include <vector>

namespace pelvar {

// How one area object is painted: its values, and where its label stands.
struct TPaintPolygon : TPolygonRecord {
    QPoint labelOffset; // from the first point to the label's top left
};

// The polygon with straight edges, filled by its brush (pattern picture brush + 1 of
// brushImages), its 1-pixel outline, then its label. When covered is given, the area within the
// outline and the label's letters go there.
void PaintPolygon(QPainter& painter, const std::vector<QPoint>& points, const TPaintPolygon& look,
                  const std::vector<QImage>& brushImages, Coverage* covered = nullptr);

// The same with the closed cardinal spline through the points as its outline.
void PaintCurvedPolygon(QPainter& painter, const std::vector<QPoint>& points,
                        const TPaintPolygon& look, const std::vector<QImage>& brushImages,
                        Coverage* covered = nullptr);

} // namespace pelvar
