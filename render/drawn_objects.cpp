/*
 * Finds the painted object at a point by walking a redraw's list from its end, first for a real
 * hit and then for a near one.
 */
#include "render/drawn_objects.h"

#include <algorithm>

namespace pelvar {

bool DrawnObject::Covers(QPointF point) const {
    return std::ranges::any_of(parts, [point](const QPainterPath& p) { return p.contains(point); });
}

bool DrawnObject::Touches(const QRectF& area) const {
    return std::ranges::any_of(parts,
                               [&area](const QPainterPath& p) { return p.intersects(area); });
}

const DrawnObject* ObjectAt(const DrawnObjects& objects, QPointF point, double reach) {
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
        if (object->Covers(point))
            return &*object;
    // Reached only when nothing covers the point, so an area under the point wins over a line
    // painted later beside it.
    const QRectF near(point.x() - reach, point.y() - reach, 2 * reach, 2 * reach);
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
        if (object->Touches(near))
            return &*object;
    return nullptr;
}

} // namespace pelvar
