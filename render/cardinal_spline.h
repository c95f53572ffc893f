#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QPointF>

#include <vector>

namespace pelvar {

// One cubic Bezier segment of a spline.
struct CubicSegment {
    QPointF start, control1, control2, end;
};

// The cardinal spline of tension 0.5 through the points as Bezier segments: open from the first
// point to the last, or closed back to the first point.
std::vector<CubicSegment> CardinalSpline(const std::vector<QPoint>& points, bool closed);

QPainterPath SplinePath(const std::vector<CubicSegment>& segments, bool closed);

// The segments as a polyline whose distance from the curve stays within flatness, its vertices
// rounded to integer points.
std::vector<QPoint> FlattenSpline(const std::vector<CubicSegment>& segments, double flatness);

} // namespace pelvar
