#pragma once

#include "core/preview/polyline_record.h"
#include "render/drawn_objects.h"

#include <QPainter>
#include <QPoint>

#include <vector>

namespace pelvar {

// The line object through the points: its two lines along the open cardinal spline, its label
// along the line and its arrow; arrows and label sizes for VGA or QVGA. Throws the conversion
// error of a font size that is no integer. When covered is given, the lines' strokes, the letters
// and the arrow go there as painted.
void PaintPolyline(QPainter& painter, const std::vector<QPoint>& points, const TPaintPolyline& r,
                   bool vga, Coverage* covered = nullptr);

} // namespace pelvar
