#pragma once

#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace pelvar {

// What painting one object covered on the surface: its area or lines, its label's letters, its
// arrow, each as it was painted.
using Coverage = std::vector<QPainterPath>;

// One object of the map page as a redraw painted it.
struct DrawnObject {
    size_t row = 0; // in MapScene()
    Coverage parts;

    bool Covers(QPointF point) const;
    bool Touches(const QRectF& area) const;
};

// The objects of one redraw in drawing order, each later one painted over the earlier.
using DrawnObjects = std::vector<DrawnObject>;

// The object the user sees at point: the last painted that covers it. Where none does, the last
// one painted within reach pixels of it, so that a line one pixel wide can be pointed at. Null
// when no object is that near.
const DrawnObject* ObjectAt(const DrawnObjects& objects, QPointF point, double reach);

} // namespace pelvar
