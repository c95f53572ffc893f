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

// Whether a spline runs from the first point to the last (a line) or back to the first (an area).
enum class SplineShape { Open, Closed };

// The cardinal spline of tension 0.5 through the points as Bezier segments.
std::vector<CubicSegment> CardinalSpline(const std::vector<QPoint>& points, SplineShape shape);

// The segments as a path, its subpath closed for a closed spline.
QPainterPath SplinePath(const std::vector<CubicSegment>& segments, SplineShape shape);

// The segments as a polyline whose distance from the curve stays within flatness, its vertices
// rounded to integer points.
std::vector<QPoint> FlattenSpline(const std::vector<CubicSegment>& segments, double flatness);

} // namespace pelvar
