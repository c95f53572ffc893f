/*
 * Draws the satellite and route pages into off-screen images and compares single pixels or pixel
 * counts with the expected colours. Page makes a surface from the state and draws one page on it,
 * and DialogColors supplies a state whose two parameters become the ends of the satellite
 * gradient. The last test calls the two colour readers directly, since they differ in what they
 * give for text that is no colour.
 */
#include "render/drawing_color.h"
#include "render/preview_pages.h"
#include "tests/render/render_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelvar {
namespace {

using namespace render_test;

// Each component within one step of the expected colour.
::testing::AssertionResult Near(const QColor& actual, const QColor& expected) {
    // One step of slack absorbs rounding: halfway from FF to 20 is 143.5, and both 8F (143) and 90
    // (144) pass against 8F.
    if (std::abs(actual.red() - expected.red()) <= 1 &&
        std::abs(actual.green() - expected.green()) <= 1 &&
        std::abs(actual.blue() - expected.blue()) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual.name().toStdString() << " is not near " << expected.name().toStdString();
}

QImage Page(const EditorState& state, PreviewPage page) {
    QImage surface = NewSurface(state);
    DrawPreviewPage(state, page, {}, surface);
    return surface;
}

// The colours go in as raw text, so a test can also pass one that does not read.
EditorState DialogColors(bool vga, const std::string& center, const std::string& outer) {
    return SceneState(13, vga, {Param("DlgBgColor1", center), Param("DlgBgColor2", outer)});
}

TEST(SatellitePage, GradientRunsFromTheCentreColorToTheRimColor) {
    const QImage vga = Page(DialogColors(true, "FFFFFF", "204060"), PreviewPage::Satellites);
    EXPECT_EQ(Pixel(vga, 240, 320), QColor(0xFF, 0xFF, 0xFF));
    // (0,0) lies 400 pixels out on the circle of radius 401.
    EXPECT_TRUE(Near(Pixel(vga, 0, 0), QColor(0x20, 0x40, 0x60)));
    // This corner is 239 right and 319 down from the centre, about 398.6 pixels out, so red comes
    // to about 33 against 32.
    EXPECT_TRUE(Near(Pixel(vga, 479, 639), QColor(0x20, 0x40, 0x60)));
    // Halfway out the colour is halfway between.
    EXPECT_TRUE(Near(Pixel(vga, 240, 320 - 200), QColor(0x8F, 0x9F, 0xAF)));

    const QImage qvga = Page(DialogColors(false, "black", "white"), PreviewPage::Satellites);
    EXPECT_EQ(qvga.size(), QSize(240, 320));
    EXPECT_EQ(Pixel(qvga, 120, 160), QColor(0, 0, 0));
    EXPECT_TRUE(Near(Pixel(qvga, 0, 0), QColor(0xFF, 0xFF, 0xFF)));
}

TEST(SatellitePage, AnInvalidCentreColorStillPaintsTheGradientWithFFForWhatDoesNotRead) {
    const QImage page = Page(DialogColors(true, "12ZZ56", "000000"), PreviewPage::Satellites);
    EXPECT_EQ(Pixel(page, 240, 320), QColor(0x12, 0xFF, 0x56));
    // With neither parameter in the state the centre is white, as if all three pairs failed to
    // read.
    const QImage missing = Page(SceneState(13, true, {}), PreviewPage::Satellites);
    EXPECT_EQ(Pixel(missing, 240, 320), QColor(0xFF, 0xFF, 0xFF));
}

TEST(RoutePage, ShowsTheMapBackgroundAlone) {
    const QImage route =
        Page(SceneState(13, true, {Param("BackgroundColor", "dkcyan")}), PreviewPage::Route);
    // The count covers all 307200 pixels, so a single line or label on the page would fail it.
    EXPECT_EQ(CountColor(route, QColor(0x00, 0x88, 0x88), route.rect()), 480 * 640);
    // Five digits are no colour here: the whole text is refused and the button face colour stands
    // in, with no pair read on its own.
    const QImage invalid =
        Page(SceneState(13, false, {Param("BackgroundColor", "FFFFF")}), PreviewPage::Route);
    EXPECT_EQ(Pixel(invalid, 10, 10), ButtonFaceColor());
}

TEST(DrawingColor, PairsThatAreMissingOrNoHexadecimalCountAsFF) {
    EXPECT_EQ(DrawingColor("12AB34"), QColor(0x12, 0xAB, 0x34));
    EXPECT_EQ(DrawingColor("12ZZ56"), QColor(0x12, 0xFF, 0x56));
    // The pairs are "FF", "F" and nothing: the lone digit reads as 0F and the absent pair counts
    // as FF.
    EXPECT_EQ(DrawingColor("FFF"), QColor(0xFF, 0x0F, 0xFF));
    EXPECT_EQ(DrawingColor("none"), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(DrawingColor(""), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(SurfaceColor("ltgray"), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(SurfaceColor("none"), ButtonFaceColor());
}

} // namespace
} // namespace pelvar
