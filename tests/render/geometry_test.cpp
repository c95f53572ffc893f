/*
 * Pins down the rounding, angle and point arithmetic on integer screen coordinates. Angles are in
 * radians and count counterclockwise as seen on the screen, although y grows downwards, so
 * SegmentAngle and OffsetPoint have to agree on the flipped y axis.
 */
#include "render/geometry.h"

#include "tests/render/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace pelvar {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(Geometry, RoundsHalvesToEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(-2.6), -3);
    EXPECT_EQ(RoundHalfEven(0.49), 0);
}

TEST(Geometry, RoundingStaysWithinIntegersForFarOffValues) {
    // The bounds fix sign and magnitude but not the exact result; NaN has to land on the negative
    // side.
    EXPECT_GT(RoundHalfEven(1e30), 1000000000);
    EXPECT_LT(RoundHalfEven(-1e30), -1000000000);
    EXPECT_GT(RoundHalfEven(INFINITY), 1000000000);
    EXPECT_LT(RoundHalfEven(NAN), 0);
}

TEST(Geometry, SegmentAngleCountsCounterClockwiseWithYUp) {
    const QPoint o(10, 10);
    EXPECT_FLOAT_EQ(SegmentAngle(o, {20, 10}), 0);
    EXPECT_FLOAT_EQ(SegmentAngle(o, {20, 0}), kPi / 4); // up and right on the screen
    EXPECT_FLOAT_EQ(SegmentAngle(o, {0, 10}), kPi);
    // Down and right is an eighth turn clockwise, reported as 7/8 of a turn instead of a negative
    // angle.
    EXPECT_FLOAT_EQ(SegmentAngle(o, {20, 20}), 7 * kPi / 4);
    EXPECT_FLOAT_EQ(SegmentAngle(o, {10, 0}), 1.5707964f);
    EXPECT_FLOAT_EQ(SegmentAngle(o, {10, 20}), 3 * 1.5707964f);
    EXPECT_FLOAT_EQ(SegmentAngle(o, o), 1.5707964f); // no length counts as upwards
}

TEST(Geometry, OffsetPointMovesAlongTheAngleAndRoundsHalvesToEven) {
    EXPECT_EQ(OffsetPoint({10, 10}, 5, 0), QPoint(15, 10));
    EXPECT_EQ(OffsetPoint({10, 10}, 5, kPi / 2), QPoint(10, 5));
    EXPECT_EQ(OffsetPoint({10, 10}, 5, kPi), QPoint(5, 10));
    // Both shifts are 7.07 in size and round to 7; y gets the minus sign because the angle points
    // up.
    EXPECT_EQ(OffsetPoint({0, 0}, 10, kPi / 4), QPoint(7, -7));
    EXPECT_EQ(OffsetPoint({0, 0}, 10, 5 * kPi / 4), QPoint(-7, 7));
}

TEST(Geometry, PointDistanceIsEuclidean) {
    EXPECT_FLOAT_EQ(PointDistance({0, 0}, {3, 4}), 5);
    EXPECT_FLOAT_EQ(PointDistance({3, 4}, {0, 0}), 5);
    EXPECT_FLOAT_EQ(PointDistance({7, 7}, {7, 7}), 0);
}

TEST(Geometry, InterpolatePointKeepsAgreeingCoordinatesAndRoundsTheRest) {
    EXPECT_EQ(InterpolatePoint({0, 5}, {10, 5}, 0.25f), QPoint(2, 5));   // 2.5 to 2
    EXPECT_EQ(InterpolatePoint({0, 5}, {4, 5}, 0.375f), QPoint(2, 5));   // 1.5 to 2
    EXPECT_EQ(InterpolatePoint({0, 5}, {10, 5}, 2.0f), QPoint(20, 5));   // beyond the end
    // Zero times INFINITY is NaN, so equal coordinates must be taken over without calculating.
    EXPECT_EQ(InterpolatePoint({3, 3}, {3, 3}, INFINITY), QPoint(3, 3)); // a zero-length piece
    EXPECT_EQ(InterpolatePoint({10, 0}, {0, 10}, 0.5f), QPoint(5, 5));
}

} // namespace
} // namespace pelvar
