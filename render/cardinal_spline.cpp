/*
 * Turns a list of points into a smooth curve through them and offers it as a painter path or as
 * whole-pixel vertices. CardinalSpline comes first; SplinePath and FlattenSpline both take its
 * segments. They read only the first segment's start, so each segment must begin where the one
 * before it ended.
 */
#include "render/cardinal_spline.h"

#include "render/geometry.h"

#include <algorithm>
#include <cmath>

namespace pelvar {

namespace {

// A tension of 0.5 puts each control point a sixth of the chord between the neighbours away.
constexpr double kTangentScale = 0.5 / 3;
// Segments longer than the surface many times over stop subdividing here.
constexpr int kMaxDepth = 16;

// Neighbours past the ends wrap round on a closed curve and repeat the end point on an open one:
// with four points, index -1 is point 3 or point 0. Adding n corrects the negative remainder. The
// list must not be empty.
QPointF At(const std::vector<QPoint>& points, int i, bool closed) {
    const int n = int(points.size());
    if (closed)
        return QPointF(points[size_t((i % n + n) % n)]);
    return QPointF(points[size_t(std::clamp(i, 0, n - 1))]);
}

double DistanceFromChord(QPointF point, QPointF a, QPointF b) {
    const QPointF chord = b - a;
    const double length = std::hypot(chord.x(), chord.y());
    const QPointF offset = point - a;
    // Coinciding ends give no line to measure from and would divide by zero, so the distance to
    // that one point is used.
    if (length == 0)
        return std::hypot(offset.x(), offset.y());
    return std::abs(chord.x() * offset.y() - chord.y() * offset.x()) / length;
}

// A cubic stays within the hull of its four points, so controls near the chord's line keep the
// curve near it too.
bool IsFlat(const CubicSegment& s, double flatness) {
    return DistanceFromChord(s.control1, s.start, s.end) <= flatness &&
           DistanceFromChord(s.control2, s.start, s.end) <= flatness;
}

// De Casteljau halving until each piece is flat; appends the end of every piece.
void Flatten(const CubicSegment& s, double flatness, int depth, std::vector<QPointF>& out) {
    // The depth limit caps one segment at 65536 pieces.
    if (depth >= kMaxDepth || IsFlat(s, flatness)) {
        out.push_back(s.end);
        return;
    }
    const QPointF ab = (s.start + s.control1) / 2;
    const QPointF bc = (s.control1 + s.control2) / 2;
    const QPointF cd = (s.control2 + s.end) / 2;
    const QPointF abc = (ab + bc) / 2;
    const QPointF bcd = (bc + cd) / 2;
    const QPointF middle = (abc + bcd) / 2;
    // The first half goes first, so vertices come out in order along the curve.
    Flatten({s.start, ab, abc, middle}, flatness, depth + 1, out);
    Flatten({middle, bcd, cd, s.end}, flatness, depth + 1, out);
}

} // namespace

std::vector<CubicSegment> CardinalSpline(const std::vector<QPoint>& points, SplineShape shape) {
    const bool closed = shape == SplineShape::Closed;
    std::vector<CubicSegment> segments;
    const int n = int(points.size());
    // A closed curve has one more segment, from the last point back to the first.
    const int count = closed ? n : n - 1;
    for (int i = 0; i < count && n > 1; ++i) {
        const QPointF p0 = At(points, i - 1, closed);
        const QPointF p1 = At(points, i, closed);
        const QPointF p2 = At(points, i + 1, closed);
        const QPointF p3 = At(points, i + 2, closed);
        // For x values 0, 6, 12, 18 the controls lie at 6 + 12/6 = 8 and 12 - 12/6 = 10.
        segments.push_back(
            {p1, p1 + (p2 - p0) * kTangentScale, p2 - (p3 - p1) * kTangentScale, p2});
    }
    return segments;
}

QPainterPath SplinePath(const std::vector<CubicSegment>& segments, SplineShape shape) {
    QPainterPath path;
    if (segments.empty())
        return path;
    path.moveTo(segments.front().start);
    for (const CubicSegment& s : segments)
        path.cubicTo(s.control1, s.control2, s.end);
    if (shape == SplineShape::Closed)
        path.closeSubpath();
    return path;
}

std::vector<QPoint> FlattenSpline(const std::vector<CubicSegment>& segments, double flatness) {
    if (segments.empty())
        return {};
    std::vector<QPointF> vertices{segments.front().start};
    for (const CubicSegment& s : segments)
        Flatten(s, flatness, 0, vertices);
    std::vector<QPoint> rounded;
    rounded.reserve(vertices.size());
    // Rounding waits until the halving is done, so its error does not build up. Neighbouring
    // vertices may land on the same pixel and are kept.
    for (const QPointF& v : vertices)
        rounded.emplace_back(RoundHalfEven(v.x()), RoundHalfEven(v.y()));
    return rounded;
}

} // namespace pelvar
