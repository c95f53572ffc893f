#pragma once

#include <QPoint>

namespace pelvar {

// Nearest integer, halves to the even neighbour.
int RoundHalfEven(double value);

// The direction from p to q in radians, in [0, 2 pi), counter-clockwise with y pointing up.
float SegmentAngle(QPoint p, QPoint q);

// p moved by the distance d in the direction a (as SegmentAngle gives it).
QPoint OffsetPoint(QPoint p, int d, float a);

float PointDistance(QPoint p, QPoint q);

// The point at t of the way from p to q; a coordinate in which p and q agree is q's.
QPoint InterpolatePoint(QPoint p, QPoint q, float t);

} // namespace pelvar
