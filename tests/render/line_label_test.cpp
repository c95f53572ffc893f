/*
 * Paints a caption in red along a straight guide line on a white image and judges it by where red
 * pixels lie, so no expectation depends on exact letter shapes. Labelled makes the picture and
 * RedSpan reduces it to the first and last red row or column, which the tests compare with the
 * line's fixed coordinate of 150. The remaining tests leave painting aside and compare the
 * measures that letter tables give, both a fresh table and the one kept for a size.
 */
#include "render/line_label.h"

#include "render/cardinal_spline.h"
#include "tests/render/render_state.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using namespace render_test;

const QColor kRed(0xFF, 0x00, 0x00);

// The letters' pixels (red) of a caption written along a straight guide line.
QImage Labelled(QPoint from, QPoint to, std::string_view caption, bool centred) {
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    const GuideLine guide(FlattenSpline(CardinalSpline({from, to}, SplineShape::Open), 0.25));
    const LetterMetrics& metrics = LetterMetrics::OfSize(20);
    // The raise is cut to whole pixels: a line height of 24 would give 12 for a centred caption
    // and 16 for one standing on the line.
    const int raise = centred ? int(0.5 * metrics.LineHeight()) : int(metrics.LineHeight() * 2 / 3);
    QPainter painter(&image);
    painter.setBrush(kRed);
    painter.setPen(QPen(kRed, 1));
    PaintLineLabel(painter, guide, metrics, {caption, 20, raise});
    return image;
}

// The rows (or columns) in which red pixels lie.
std::pair<int, int> RedSpan(const QImage& image, bool rows) {
    // Both start outside any image, so the first red pixel sets them; without one the result is
    // {1048576, -1}.
    int low = 1 << 20;
    int high = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Pixel(image, x, y) == kRed) {
                low = std::min(low, rows ? y : x);
                high = std::max(high, rows ? y : x);
            }
    return {low, high};
}

TEST(LineLabel, StandsAboveALineRunningToTheRight) {
    // The check of the top also catches a label that was not painted, since RedSpan then gives a
    // top far beyond 150.
    const auto [top, bottom] = RedSpan(Labelled({20, 150}, {280, 150}, "AB", false), true);
    EXPECT_LT(top, 150);
    EXPECT_LT(bottom, 150);
}

TEST(LineLabel, CentredLabelStraddlesTheLine) {
    const auto [top, bottom] = RedSpan(Labelled({20, 150}, {280, 150}, "AB", true), true);
    EXPECT_LT(top, 150);
    EXPECT_GT(bottom, 150);
}

TEST(LineLabel, StandsLeftOfALineRunningUpwards) {
    // Seen along the line's direction, left of an upward line is the same side as above a line
    // running to the right, so the label must turn with the line.
    const auto [left, right] = RedSpan(Labelled({150, 280}, {150, 20}, "AB", false), false);
    EXPECT_LT(right, 150);
    EXPECT_GT(left, 100);
}

TEST(LineLabel, LettersFollowTheLineFromItsStart) {
    const QImage image = Labelled({20, 150}, {280, 150}, "WWWW", false);
    const auto [left, right] = RedSpan(image, false);
    EXPECT_GE(left, 18);
    EXPECT_LT(left, 30);
    // Letters painted on top of one another would span about one letter's width and fail here.
    EXPECT_GT(right - left, 3 * 15) << "four letters side by side";
}

TEST(LineLabel, EmptyCaptionDrawsNothing) {
    const QImage image = Labelled({20, 150}, {280, 150}, "", false);
    EXPECT_EQ(CountColor(image, kRed, image.rect()), 0);
}

TEST(LetterMetrics, SingleLettersAndWholeTextsAreMeasuredWithTheirMargins) {
    const LetterMetrics& metrics = LetterMetrics::OfSize(20);
    EXPECT_EQ(metrics.Width(10), 0);
    EXPECT_GT(metrics.Width('W'), metrics.Width('i'));
    EXPECT_EQ(metrics.TextWidth(""), 0);
    // A whole text holds its margins once, each single letter its own.
    EXPECT_LT(metrics.TextWidth("WW"), 2 * metrics.Width('W'));
    EXPECT_EQ(LetterMetrics::OfSize(0).TextWidth("W"), 0);
}

// The table kept per size measures as a fresh one does, also once more sizes were asked for than
// the cache keeps.
TEST(LetterMetrics, TheTableOfASizeMeasuresAsAFreshOne) {
    // An ASSERT inside the lambda leaves only the lambda: the rest of that size is skipped, but
    // the test goes on with the next one.
    const auto expectSame = [](int size) {
        const LetterMetrics fresh(size);
        const LetterMetrics& kept = LetterMetrics::OfSize(size);
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(kept.Width(static_cast<unsigned char>(c)),
                      fresh.Width(static_cast<unsigned char>(c)))
                << "size " << size << ", character " << c;
        EXPECT_EQ(kept.TextWidth("Hg 12"), fresh.TextWidth("Hg 12")) << size;
        EXPECT_EQ(kept.LineHeight(), fresh.LineHeight()) << size;
    };
    for (int size : {20, 7, 20})
        expectSame(size);
    // Taken as a number before size 7 is asked for, so the comparison does not rest on a table
    // still being held.
    const int wide = LetterMetrics::OfSize(20).Width('W');
    EXPECT_GT(wide, LetterMetrics::OfSize(7).Width('W'));
    for (int size = 1; size <= 100; ++size)
        LetterMetrics::OfSize(size);
    // Size 20 had eighty other sizes asked for after it, while size 100 was the latest: both an
    // old and a recent request must measure alike.
    expectSame(20);
    expectSame(100);
}

} // namespace
} // namespace pelvar
