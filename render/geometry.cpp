/*
 * Integer point geometry for screen coordinates, where y grows downwards; angles are turned so
 * that y points up, and rounded results go through RoundHalfEven, which clamps before it converts.
 */
#include "render/geometry.h"

#include <cmath>
#include <limits>

namespace pelvar {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

int Interpolate(int from, int to, float t) {
    // A t from dividing by a zero length is infinite or NaN; times a difference of 0 it gives NaN,
    // which would shift the coordinate by kLimit.
    if (from == to)
        return to;
    return from + RoundHalfEven(double(to - from) * t);
}

} // namespace

int RoundHalfEven(double value) {
    // Far-off points (a line beyond the end of its guide) must not overflow the conversion.
    constexpr double kLimit = std::numeric_limits<int>::max() / 2;
    // Negated so that NaN, which fails the comparison, is caught here too.
    if (!(value > -kLimit))
        return -int(kLimit);
    if (!(value < kLimit))
        return int(kLimit);
    return int(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

float SegmentAngle(QPoint p, QPoint q) {
    const int dx = q.x() - p.x();
    const int dy = q.y() - p.y();
    // Equal points count as pointing up.
    if (dx == 0)
        return dy <= 0 ? kHalfPi : 3 * kHalfPi;
    const float angle = std::atan2(float(-dy), float(dx));
    return angle < 0 ? angle + kTwoPi : angle;
}

QPoint OffsetPoint(QPoint p, int d, float a) {
    return {p.x() + RoundHalfEven(d * std::cos(a)), p.y() - RoundHalfEven(d * std::sin(a))};
}

float PointDistance(QPoint p, QPoint q) {
    const float dx = float(p.x() - q.x());
    const float dy = float(p.y() - q.y());
    return std::sqrt(dx * dx + dy * dy);
}

QPoint InterpolatePoint(QPoint p, QPoint q, float t) {
    return {Interpolate(p.x(), q.x(), t), Interpolate(p.y(), q.y(), t)};
}

} // namespace pelvar
