/*
 * Checks the cubic segments that CardinalSpline builds from whole-pixel points, and the polyline
 * that FlattenSpline makes of them. Control points are compared with values worked out by hand.
 * The flattened line is measured against the exact curve, with BezierAt giving points on the curve
 * and DistanceToPolyline their distance from the line.
 */
#include "render/cardinal_spline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelvar {
namespace {

// Evaluates the cubic Bernstein form; t = 0 gives the start and t = 1 the end.
QPointF BezierAt(const CubicSegment& s, double t) {
    const double u = 1 - t;
    return u * u * u * s.start + 3 * u * u * t * s.control1 + 3 * u * t * t * s.control2 +
           t * t * t * s.end;
}

// Takes the smallest distance to any segment. With fewer than two points there is no segment and
// the result stays infinite, which fails an upper bound.
double DistanceToPolyline(QPointF p, const std::vector<QPoint>& line) {
    double best = INFINITY;
    for (size_t k = 1; k < line.size(); ++k) {
        const QPointF a = line[k - 1];
        const QPointF d = QPointF(line[k]) - a;
        const double length2 = d.x() * d.x() + d.y() * d.y();
        // The projection is clamped to the segment: for (0, 0) to (10, 0) and p = (12, 0), 120 /
        // 100 becomes 1 and the distance is 2. A segment of length zero takes t = 0, which avoids
        // dividing by zero.
        const double t =
            length2 == 0
                ? 0
                : std::clamp(((p - a).x() * d.x() + (p - a).y() * d.y()) / length2, 0.0, 1.0);
        const QPointF q = a + t * d - p;
        best = std::min(best, std::hypot(q.x(), q.y()));
    }
    return best;
}

TEST(CardinalSpline, OpenSplineRunsThroughEveryPointWithTensionOneHalf) {
    const std::vector<QPoint> points = {{0, 98}, {85, 95}, {150, 66}};
    const std::vector<CubicSegment> spline = CardinalSpline(points, SplineShape::Open);
    ASSERT_EQ(spline.size(), 2u);
    EXPECT_EQ(spline[0].start, QPointF(0, 98));
    EXPECT_EQ(spline[0].end, QPointF(85, 95));
    EXPECT_EQ(spline[1].end, QPointF(150, 66));
    // Each tangent is a sixth of the chord between the neighbours; the ends use their own point.
    EXPECT_EQ(spline[0].control1, QPointF(0 + 85 / 6.0, 98 - 3 / 6.0));
    // The neighbours of (85, 95) are (0, 98) and (150, 66), a chord of (150, -32). A sixth of it
    // is subtracted here and added for the next segment's control1, so the two segments join
    // smoothly.
    EXPECT_EQ(spline[0].control2, QPointF(85 - 150 / 6.0, 95 + 32 / 6.0));
    EXPECT_EQ(spline[1].control1, QPointF(85 + 150 / 6.0, 95 - 32 / 6.0));
    EXPECT_EQ(spline[1].control2, QPointF(150 - 65 / 6.0, 66 + 29 / 6.0));
}

TEST(CardinalSpline, ClosedSplineReturnsToItsFirstPoint) {
    const std::vector<QPoint> points = {{10, 110}, {60, 110}, {60, 150}, {10, 150}};
    const std::vector<CubicSegment> spline = CardinalSpline(points, SplineShape::Closed);
    ASSERT_EQ(spline.size(), 4u);
    EXPECT_EQ(spline.back().end, QPointF(10, 110));
    // The first point's neighbours wrap around: from (10, 150) to (60, 110) the chord is (50,
    // -40).
    EXPECT_EQ(spline[0].control1, QPointF(10 + 50 / 6.0, 110 - 40 / 6.0));
    const QPainterPath path = SplinePath(spline, SplineShape::Closed);
    EXPECT_TRUE(path.contains(QPointF(35, 130)));
    EXPECT_FALSE(path.contains(QPointF(100, 130)));
}

TEST(CardinalSpline, FewerThanTwoPointsMakeNoCurve) {
    EXPECT_TRUE(CardinalSpline({}, SplineShape::Open).empty());
    EXPECT_TRUE(CardinalSpline({{4, 4}}, SplineShape::Open).empty());
    EXPECT_TRUE(FlattenSpline({}, 0.25).empty());
}

TEST(CardinalSpline, FlatteningStaysCloseToTheCurveAndKeepsItsEnds) {
    const std::vector<CubicSegment> spline =
        CardinalSpline({{0, 212}, {114, 214}, {144, 190}, {108, 93}}, SplineShape::Open);
    // Rounding moves each coordinate by at most 0.5, so a vertex by at most the root of 0.5, about
    // 0.71, which is added to the flatness below.
    const std::vector<QPoint> vertices = FlattenSpline(spline, 0.25);
    EXPECT_EQ(vertices.front(), QPoint(0, 212));
    EXPECT_EQ(vertices.back(), QPoint(108, 93));
    EXPECT_GT(vertices.size(), 10u);
    // Within the flatness, plus the rounding of each vertex to whole pixels.
    for (const CubicSegment& s : spline)
        for (double t = 0; t <= 1; t += 0.01)
            EXPECT_LE(DistanceToPolyline(BezierAt(s, t), vertices), 0.25 + 0.71) << t;
}

TEST(CardinalSpline, StraightLineFlattensToItsEnds) {
    const std::vector<QPoint> vertices =
        FlattenSpline(CardinalSpline({{202, 211}, {267, 211}}, SplineShape::Open), 0.25);
    // A straight segment is already flat, so it gains no vertices between its ends.
    EXPECT_EQ(vertices, (std::vector<QPoint>{{202, 211}, {267, 211}}));
}

} // namespace
} // namespace pelvar
