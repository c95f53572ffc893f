/*
 * Checks that keying out the bottom-left colour makes that colour transparent throughout a
 * picture, and that it costs the standard patterns no opaque pixel.
 */
#include "render/brush_patterns.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
    return count;
}

// The preview keys out each picture's bottom-left colour: no standard motif may lose a colour.
TEST(BrushPatterns, EveryStandardPatternKeepsItsWholeMotifInThePreview) {
    const std::vector<QImage> pictures = StandardBrushImages();
    // Picture 0 is left out, so picture k is reported as pattern k - 1. The corner must already be
    // transparent; an equal count then shows that keying removed nothing visible.
    for (size_t k = 1; k < pictures.size(); ++k) {
        EXPECT_EQ(qAlpha(pictures[k].pixel(0, 31)), 0) << "pattern " << k - 1;
        EXPECT_EQ(OpaquePixels(WithoutKeyColor(pictures[k])), OpaquePixels(pictures[k]))
            << "pattern " << k - 1;
    }
}

TEST(BrushPatterns, TheBottomLeftColorBecomesTransparentEverywhere) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(0xFF, 0x00, 0xFF));
    picture.setPixelColor(1, 1, QColor(0x00, 0x00, 0xFF));
    // Of the 16 pixels, 15 share the corner's colour, so just the blue one stays opaque.
    const QImage keyed = WithoutKeyColor(picture);
    EXPECT_EQ(OpaquePixels(keyed), 1);
    EXPECT_EQ(keyed.pixelColor(1, 1), QColor(0x00, 0x00, 0xFF));
    EXPECT_TRUE(WithoutKeyColor(QImage()).isNull());
}

} // namespace
} // namespace pelvar
