// Pixels of the map page that no font decides: background, polygon fills, edges and patterns,
// line widths and styles, the arrow at the start of row 13.
#include "core/model/errors.h"
#include "render/brush_patterns.h"
#include "render/brush_strip.h"
#include "render/drawing_color.h"
#include "render/preview_pages.h"
#include "tests/render/brush_strips.h"
#include "tests/render/render_state.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace pelvar {
namespace {

using namespace render_test;

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
// The word green in the definitions must give the full 00FF00, not the darker 008000 that the name
// means in HTML.
const QColor kGreen(0x00, 0xFF, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kMagenta(0xFF, 0x00, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);

// An error in the drawing passes through and the surface is lost with it, so tests that look at a
// stopped drawing call DrawMapPage on a surface of their own.
QImage MapOf(const EditorState& state, const std::vector<QImage>& brushes = StandardBrushImages()) {
    QImage surface = NewSurface(state);
    DrawMapPage(state, brushes, surface);
    return surface;
}

// The first house (row 1) with a blue edge and a small label, on white.
EditorState HouseState(bool vga, const std::string& house, int version = 12) {
    // Tests that change the state afterwards rely on this order, counted from 1:
    // ItemsForEditing[3] is the label font and [4] the house, so further objects go to [5] and
    // [6]. Inserting a parameter here would shift them all.
    return SceneState(version, vga,
                      {Param("BackgroundColor", "white"), Param("HouseEdgeColor", "0000FF"),
                       Param("PolygonLabelFont", "8 true"), PolygonEntry("6c", house)});
}

TEST(MapPage, KeysTheCatalogueLacksDrawNothingOnTheBackground) {
    for (bool vga : {true, false}) {
        const QImage map = MapOf(SceneState(13, vga, {Param("BackgroundColor", "12AB34")}));
        EXPECT_EQ(map.size(), vga ? QSize(480, 640) : QSize(240, 320));
        // The count must equal the whole area, so a single stray pixel of a line, label or edge
        // fails the test.
        EXPECT_EQ(CountColor(map, QColor(0x12, 0xAB, 0x34), map.rect()),
                  map.width() * map.height());
    }
}

TEST(MapPage, AnInvalidBackgroundGivesTheButtonFace) {
    // The word 12345G has the right length for a colour but ends in a letter that is no
    // hexadecimal digit.
    for (const char* invalid : {"none", "12345G", ""}) {
        const QImage map = MapOf(SceneState(13, true, {Param("BackgroundColor", invalid)}));
        EXPECT_EQ(Pixel(map, 240, 320), ButtonFaceColor()) << invalid;
    }
}

TEST(MapPage, HouseHasItsFillInsideAOnePixelEdge) {
    const QImage map = MapOf(HouseState(true, "-1 green black white"));
    for (const QPoint edge : {QPoint(10, 50), QPoint(50, 50), QPoint(30, 10), QPoint(30, 90)})
        EXPECT_EQ(Pixel(map, edge.x(), edge.y()), kBlue) << edge.x() << "," << edge.y();
    // The samples keep clear of the label in the upper part of the house, hence (30,60) and no
    // point just under the top edge.
    for (const QPoint fill : {QPoint(11, 50), QPoint(49, 50), QPoint(30, 89), QPoint(30, 60)})
        EXPECT_EQ(Pixel(map, fill.x(), fill.y()), kGreen) << fill.x() << "," << fill.y();
    for (const QPoint out : {QPoint(9, 50), QPoint(51, 50), QPoint(30, 91)})
        EXPECT_EQ(Pixel(map, out.x(), out.y()), kWhite) << out.x() << "," << out.y();
}

TEST(MapPage, QvgaShowsTheHouseAtHalfSize) {
    // The corners are halved, 10 to 5, 50 to 25 and 90 to 45, but the edge stays one pixel wide: x
    // = 4 is still background and x = 6 is already fill.
    const QImage map = MapOf(HouseState(false, "-1 green black white"));
    // The first house covers (5,5) to (25,45).
    for (const QPoint edge : {QPoint(5, 30), QPoint(25, 30), QPoint(15, 5), QPoint(15, 45)})
        EXPECT_EQ(Pixel(map, edge.x(), edge.y()), kBlue) << edge.x() << "," << edge.y();
    for (const QPoint fill : {QPoint(6, 30), QPoint(24, 30), QPoint(15, 44)})
        EXPECT_EQ(Pixel(map, fill.x(), fill.y()), kGreen) << fill.x() << "," << fill.y();
    for (const QPoint out : {QPoint(4, 30), QPoint(26, 30), QPoint(15, 46)})
        EXPECT_EQ(Pixel(map, out.x(), out.y()), kWhite) << out.x() << "," << out.y();
}

TEST(MapPage, BrushMinusTwoDrawsOnlyTheEdgeAndTheLabel) {
    EditorState state = HouseState(true, "-2 green red red");
    state.ItemsForEditing[3].Values[1] = "27 true"; // PolygonLabelFont
    const QImage map = MapOf(state);
    EXPECT_EQ(Pixel(map, 30, 70), kWhite);
    EXPECT_EQ(Pixel(map, 10, 70), kBlue);
    // The definition names green, yet brush -2 must leave it unused everywhere, not only at the
    // sampled point.
    EXPECT_EQ(CountColor(map, kGreen, map.rect()), 0);
    EXPECT_GT(CountColor(map, kRed, QRect(11, 12, 40, 35)), 20) << "the label";
}

// The rows in which the red letters of the first house's label lie.
int LabelHeight(bool vga) {
    // Brush -2 leaves out the fill and the edge is blue, so the label is the only red on the page.
    EditorState state = HouseState(vga, "-2 green red red");
    state.ItemsForEditing[3].Values[1] = "27 true"; // PolygonLabelFont
    const QImage map = MapOf(state);
    int top = map.height();
    int bottom = -1;
    // The top left quarter in each direction is enough: 120 x 160 pixels hold the house that ends
    // at (50,90), and 60 x 80 hold the halved one.
    for (int y = 0; y < map.height() / 4; ++y)
        if (CountColor(map, kRed, QRect(0, y, map.width() / 4, 1)) > 0) {
            top = std::min(top, y);
            bottom = y;
        }
    // Without any red pixel this is negative, on the large page -1 - 640 + 1 = -640, so a missing
    // label fails the caller's lower bound.
    return bottom - top + 1;
}

TEST(MapPage, QvgaWritesThePolygonLabelAtHalfItsSize) {
    const int vga = LabelHeight(true);
    EXPECT_GT(vga, 15);
    EXPECT_NEAR(LabelHeight(false), vga / 2, 2);
}

TEST(MapPage, BrushMinusOneFillsWithThePolygonColor) {
    const QImage map = MapOf(HouseState(true, "-1 FF8000 black white"));
    // The three channels differ, so a swap of red and blue would show as 0080FF.
    EXPECT_EQ(Pixel(map, 30, 70), QColor(0xFF, 0x80, 0x00));
}

// Picture 1 (brush 0): its left half has the colour of its bottom-left pixel, the right half blue.
std::vector<QImage> HalfBluePattern() {
    std::vector<QImage> brushes = StandardBrushImages();
    QImage picture(32, 32, QImage::Format_ARGB32);
    // Magenta occurs nowhere else in the house scene, so any magenta left on the map means the key
    // colour was painted instead of being left out.
    picture.fill(kMagenta);
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            picture.setPixelColor(x, y, kBlue);
    brushes[1] = picture;
    return brushes;
}

TEST(MapPage, PatternLiesOverTheFillWithItsKeyColorTransparent) {
    const QImage map = MapOf(HouseState(true, "0 green black white"), HalfBluePattern());
    // Tiled from the surface's origin: x 16..31 of every 32 is blue, the rest shows the fill.
    EXPECT_EQ(Pixel(map, 20, 70), kBlue);
    // The two samples also fix the origin of the tiling: x = 20 lies in the blue half of the first
    // tile, and x = 40 is column 8 of the second. Tiles starting at the house's left edge, x = 10,
    // would give columns 10 and 30, and the colours would change places.
    EXPECT_EQ(Pixel(map, 40, 70), kGreen);
    EXPECT_EQ(CountColor(map, kMagenta, map.rect()), 0);
}

TEST(MapPage, StandardCheckerboardPatternShowsTheFillBetweenItsCells) {
    const QImage map = MapOf(HouseState(true, "3 green black white")); // yellow 2 x 2 cells
    const QRect inside(20, 50, 20, 30);
    const int yellow = CountColor(map, kYellow, inside);
    const int green = CountColor(map, kGreen, inside);
    // No third colour may appear, neither the pattern's key colour nor a blend of yellow and
    // green.
    EXPECT_EQ(yellow + green, inside.width() * inside.height());
    // Of the 600 pixels about 300 belong to each colour; the allowed difference of 60 covers cells
    // cut by the rectangle's border.
    EXPECT_NEAR(yellow, green, inside.width() * inside.height() / 10);
}

// Tile 1 of a strip of 16-pixel tiles: its top-left 8 x 8 in the tile colour, the rest white.
TEST(MapPage, StripTileLiesOverTheFillWithItsWhiteTransparent) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brushes.png"));
    // The strip is written to a real file because ReadBrushStrip takes a path; the temporary
    // folder goes away with dir at the end of the test.
    ASSERT_TRUE(strip_test::WriteFile(path, strip_test::StripPng(3, 16)));
    const std::optional<std::vector<QImage>> strip = ReadBrushStrip(path);
    ASSERT_TRUE(strip.has_value());
    const QImage map = MapOf(HouseState(true, "1 green black white"), *strip);
    const QColor tile(strip_test::TileColor(1));
    // Tiled from the surface's origin, inside the house from (11,11) to (49,89), below its label.
    EXPECT_EQ(Pixel(map, 33, 33), tile);
    // Counted in tiles of 16, (39,71) is pixel (7,7), the last coloured one, while 41 gives 9 and
    // so falls in the white part that lets the fill through.
    EXPECT_EQ(Pixel(map, 39, 71), tile);
    EXPECT_EQ(Pixel(map, 41, 33), kGreen);
    EXPECT_EQ(Pixel(map, 33, 41), kGreen);
    // It starts on a tile border and holds exactly three whole tiles, so the counts are exact: 768
    // pixels, 192 of the tile colour and 576 of the fill.
    const QRect inside(32, 32, 16, 48);
    EXPECT_EQ(CountColor(map, tile, inside), inside.width() * inside.height() / 4);
    EXPECT_EQ(CountColor(map, kGreen, inside), inside.width() * inside.height() * 3 / 4);
}

TEST(MapPage, BrushWithoutPictureFillsWithTheColorOnly) {
    const QImage map = MapOf(HouseState(true, "27 green black white"));
    // A brush number without a picture is no error: the house is filled as with brush -1.
    EXPECT_EQ(CountColor(map, kGreen, QRect(20, 50, 20, 30)), 20 * 30);
}

// Row 18 ("l7") runs level from (0,297) to (95,297): its column at x = 30 shows the line's width.
EditorState LineState(int version, const std::string& definition) {
    // The definition must have the form of the given version: up to 12 two full lines, underlay
    // first, and from 13 one line followed by its outline's width and colour.
    return SceneState(version, true,
                      {Param("BackgroundColor", "white"), Param("SmallPolylineFont", "6 false"),
                       PolylineEntry("7", definition)});
}

std::vector<int> ColumnRows(const QImage& map, int x, const QColor& color) {
    std::vector<int> rows;
    // The window reaches 17 rows to either side of the line at 297, wide enough for the widths
    // used here.
    for (int y = 280; y < 315; ++y)
        if (Pixel(map, x, y) == color)
            rows.push_back(y);
    return rows;
}

TEST(MapPage, OutlineOfVersion13LiesUnderTheFillWithTwiceItsWidthAdded) {
    // The outline is 5 + 2 * 2 = 9 pixels wide and is painted first; the fill then covers its
    // middle 5 and leaves two blue rows on each side.
    const QImage map = MapOf(LineState(13, "solid 5 red 2 blue small black white false none"));
    const std::vector<int> red = ColumnRows(map, 30, kRed);
    const std::vector<int> blue = ColumnRows(map, 30, kBlue);
    ASSERT_EQ(red.size(), 5u);
    ASSERT_EQ(blue.size(), 4u); // 9 pixels in all, the fill's 5 over them
    // The rows come from top to bottom, so blue[1] is the last one above the fill and blue[2] the
    // first below it. The sizes are asserted first because these indexes need them.
    EXPECT_EQ(blue[1] + 1, red.front());
    EXPECT_EQ(red.back() + 1, blue[2]);
}

TEST(MapPage, OutlineColorNoneDrawsOneLineOnly) {
    const QImage map = MapOf(LineState(13, "solid 5 red 2 none small black white false none"));
    EXPECT_EQ(ColumnRows(map, 30, kRed).size(), 5u);
    // The outline's width of 2 must have no effect without a colour: the other 30 pixels of the
    // column are plain background.
    EXPECT_EQ(CountColor(map, QColor(0xFF, 0xFF, 0xFF), QRect(30, 280, 1, 35)), 35 - 5);
}

TEST(MapPage, VersionsBefore13DrawTheLineOverItsUnderlay) {
    // Here the underlay's 9 is its whole width, not an addition on each side, so again 9 - 5 = 4
    // blue rows remain.
    const QImage map = MapOf(LineState(12, "solid 9 blue solid 5 red small black white false"));
    EXPECT_EQ(ColumnRows(map, 30, kRed).size(), 5u);
    EXPECT_EQ(ColumnRows(map, 30, kBlue).size(), 4u);
}

TEST(MapPage, DashAndDotLinesHaveGapsAlongTheLine) {
    auto gaps = [](const std::string& style) {
        const QImage map =
            MapOf(LineState(13, style + " 3 red 0 none small black white false none"));
        // Counts the background pixels on the line's own row from x = 20 to 79, which is 0 for an
        // unbroken line and 60 for no line at all.
        return CountColor(map, kWhite, QRect(20, 297, 60, 1));
    };
    EXPECT_EQ(gaps("solid"), 0);
    // A dash repeats every 12 pixels, so 60 pixels hold five gaps of 3, 15 in all; dots repeat
    // every 6 and leave about 30. The bounds stay a little lower to allow for soft ends.
    EXPECT_GT(gaps("dash"), 10); // 9 pixels on, 3 off
    EXPECT_GT(gaps("dot"), 25);  // 3 on, 3 off
    EXPECT_EQ(gaps("null"), 60);
}

TEST(MapPage, Version14DrawsTheDefinitionFoundForThePreviewScale) {
    TRecItem line = PolylineEntry("7", "");
    line.Values[1] = "solid 5 red 0 none small black white false none 1";
    line.Values[5] = "solid 5 blue 0 none small black white false none 5";
    EditorState state = SceneState(14, true, {Param("BackgroundColor", "white"), line});
    // Scale 3 lies between the two definitions and takes the one ending in 5, not the one ending
    // in 1; 29 is beyond both and takes the one ending in 5 too.
    for (const auto& [scale, color] : {std::pair{1, kRed}, {3, kBlue}, {5, kBlue}, {29, kBlue}}) {
        state.PreviewScale = scale;
        EXPECT_EQ(Pixel(MapOf(state), 30, 297), color) << "scale " << scale;
    }
}

// Row 13 ("l43") carries its arrow at the start of its line, (372,358), L pixels long.
double ArrowReach(bool vga) {
    const EditorState state =
        SceneState(13, vga,
                   {Param("BackgroundColor", "white"),
                    PolylineEntry("43", "none 2 black 0 none small black black false magenta")});
    // The line's style is none and its label black, so magenta can come only from the arrow.
    const QImage map = MapOf(state);
    const QPoint start = vga ? QPoint(372, 358) : QPoint(186, 179);
    // The farthest magenta pixel is the arrow's tip if the arrow begins at the start point. An
    // arrow further along the line would give a larger reach and a missing one 0, so one number
    // checks both place and length.
    double reach = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (Pixel(map, x, y) == kMagenta)
                reach = std::max(reach, std::hypot(x - start.x(), y - start.y()));
    return reach;
}

TEST(MapPage, ArrowOfRow13StandsAtTheStartOfTheLine) {
    EXPECT_NEAR(ArrowReach(true), 24, 1.5);
    EXPECT_NEAR(ArrowReach(false), 12, 1.5);
}

// Widths and sizes at the ends of 32 bits neither overflow nor grow without bound: row 18's line
// ("l7") is as wide as the page, below its flat end at (114,216) it covers the whole page, above
// that end the page stays as the earlier objects left it.
TEST(MapPage, HostileNumbersDrawALineAsWideAsThePage) {
    // The last word is the first number in hexadecimal, so that way of writing is tried at the
    // limit too. An outline adding twice such a width to the line, 3 * 2147483647, no longer fits
    // in 32 bits.
    for (const std::string n : {"2147483647", "2000000000", "$7FFFFFFF"})
        for (bool vga : {true, false}) {
            const EditorState state = SceneState(
                13, vga,
                {Param("BackgroundColor", "white"), Param("PolygonLabelFont", n + " true"),
                 Param("MediumPolylineFont", n + " false"),
                 PolygonEntry("6c", n + " green red red"),
                 PolygonEntry("6d", "-2147483648 green red red"),
                 PolylineEntry("7", "solid " + n + " red " + n + " blue medium red red false")});
            const QImage map = MapOf(state);
            // This is a divisor, 1 or 2, that brings the large page's coordinates to the small
            // one.
            const int half = vga ? 1 : 2;
            const QRect below(0, 260 / half, map.width(), map.height() - 260 / half);
            EXPECT_EQ(CountColor(map, kRed, below), below.width() * below.height()) << n;
            // A huge brush number has no picture and must fall back to the plain fill, and the
            // huge label size must not cover the house in red.
            EXPECT_EQ(Pixel(map, 30 / half, 50 / half), kGreen) << n;
            EXPECT_EQ(Pixel(map, 470 / half, 120 / half), kWhite) << n;
        }
}

TEST(MapPage, AWordThatDoesNotReadStopsTheDrawingAtItsObject) {
    // The house is sound and is painted first, the second polygon has the unreadable brush word,
    // and the line comes after it: one object on each side of the stop and one at it.
    EditorState state = HouseState(true, "-1 green black white");
    state.ItemsForEditing[5] = PolygonEntry("6d", "x red black white");
    state.ItemsForEditing[6] = PolylineEntry("7", "solid 5 red 0 none small black white false");
    QImage map = NewSurface(state);
    try {
        DrawMapPage(state, StandardBrushImages(), map);
        // Reached only if nothing was thrown; it ends the test, so the pixels below are not judged
        // then.
        FAIL() << "the brush word x does not read";
    } catch (const PelvarError& error) {
        // The message must quote the offending word, so that a user can find it in the definition.
        EXPECT_NE(std::string(error.what()).find("\"x\""), std::string::npos) << error.what();
    }
    // The surface belongs to the test and outlives the exception, so what was painted up to the
    // stop can still be read.
    EXPECT_EQ(Pixel(map, 30, 70), kGreen) << "drawn before the error";
    EXPECT_EQ(Pixel(map, 450, 50), kWhite) << "the object of the error";
    EXPECT_EQ(Pixel(map, 30, 297), kWhite) << "after the error";
}

TEST(MapPage, PolygonLabelSizeThatIsNoIntegerStopsTheDrawing) {
    for (bool vga : {true, false}) {
        EditorState state = HouseState(vga, "-1 green black white");
        // Only the size word is replaced and the second word stays valid, so the error can come
        // from nothing but the size.
        state.ItemsForEditing[3].Values[1] = "large true";
        QImage map = NewSurface(state);
        EXPECT_THROW(DrawMapPage(state, StandardBrushImages(), map), PelvarError);
    }
}

} // namespace
} // namespace pelvar
