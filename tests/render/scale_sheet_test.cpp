// The sheet of the map page at every scale: its layout, its tiles against the single pages and
// the label strips that name each tile's scale.
#include "core/preview/preview_values.h"
#include "render/brush_patterns.h"
#include "render/preview_pages.h"
#include "render/scale_sheet.h"
#include "tests/render/render_state.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using namespace render_test;

constexpr int kScales = 29;

// A 1.4 line with definitions in rows 1, 5 and 20: scale 1 draws row 1, scales 2 to 5 row 5 and
// scales 6 to 29 row 20 (the next row up that has one, else the next one down).
EditorState ThreeDefinitions(bool vga) {
    TRecItem line = PolylineEntry("7", "");
    line.Values[1] = "solid 5 red 0 none small black white false none 1";
    line.Values[5] = "solid 5 blue 0 none small black white false none 5";
    line.Values[20] = "solid 5 green 0 none small black white false none 20";
    return SceneState(14, vga, {Param("BackgroundColor", "white"), line});
}

QImage SinglePage(EditorState state, int scale) {
    state.PreviewScale = scale;
    QImage page = NewSurface(state);
    DrawMapPage(state, StandardBrushImages(), page);
    return page;
}

TEST(ScaleSheet, HasSixColumnsOfFiveRowsEachTileALabelAboveThePage) {
    // Six columns of a page and a 4-pixel gap between them; five rows of a 24-pixel strip and a
    // page.
    for (const auto& [vga, size] :
         {std::pair{true, QSize(2900, 3320)}, {false, QSize(1460, 1720)}}) {
        EXPECT_EQ(ScaleSheetSize(vga), size) << "vga " << vga;
        EditorState state = ThreeDefinitions(vga);
        EXPECT_EQ(DrawScaleSheet(state, StandardBrushImages()).size(), size) << "vga " << vga;
        EXPECT_EQ(SheetLabelRect(vga, 1).topLeft(), QPoint(0, 0));
        EXPECT_EQ(SheetPageRect(vga, 1).topLeft(), QPoint(0, 24));
        EXPECT_EQ(SheetPageRect(vga, 29).bottom(), size.height() - 1);
        EXPECT_EQ(SheetPageRect(vga, 6).right(), size.width() - 1);
    }
}

TEST(ScaleSheet, EveryTileIsTheSinglePageOfItsScale) {
    for (const bool vga : {true, false}) {
        EditorState state = ThreeDefinitions(vga);
        state.PreviewScale = 7;
        const QImage sheet = DrawScaleSheet(state, StandardBrushImages());
        EXPECT_EQ(state.PreviewScale, 7) << "the caller's scale stays";
        QRegion covered;
        for (int scale = 1; scale <= kScales; ++scale) {
            const QRect place = SheetPageRect(vga, scale);
            EXPECT_TRUE(sheet.rect().contains(place)) << scale;
            EXPECT_FALSE(covered.intersects(place)) << scale;
            EXPECT_FALSE(covered.intersects(SheetLabelRect(vga, scale))) << scale;
            covered += place;
            covered += SheetLabelRect(vga, scale);
            EXPECT_EQ(sheet.copy(place), SinglePage(state, scale))
                << "vga " << vga << " scale " << scale;
        }
        const auto tile = [&sheet, vga](int scale) {
            return sheet.copy(SheetPageRect(vga, scale));
        };
        EXPECT_NE(tile(1), tile(2));
        EXPECT_EQ(tile(2), tile(5));
        EXPECT_NE(tile(5), tile(6));
        EXPECT_EQ(tile(6), tile(29));
    }
}

TEST(ScaleSheet, EachLabelStripNamesItsOwnScale) {
    EditorState state = ThreeDefinitions(true);
    const QImage sheet = DrawScaleSheet(state, StandardBrushImages());
    const QColor strip = sheet.pixelColor(SheetLabelRect(true, 1).bottomRight());
    std::vector<QImage> labels;
    for (int scale = 1; scale <= kScales; ++scale) {
        const QRect place = SheetLabelRect(true, scale);
        EXPECT_LT(CountColor(sheet, strip, place), place.width() * place.height())
            << "scale " << scale << " has a text";
        labels.push_back(sheet.copy(place));
    }
    // Every name differs from every other ("8м", "80м", "800м" and "8км" among them).
    for (size_t a = 0; a < labels.size(); ++a)
        for (size_t b = a + 1; b < labels.size(); ++b)
            EXPECT_NE(labels[a], labels[b]) << "scales " << a + 1 << " and " << b + 1;
    // The sixth row holds scales 25 to 29 and then one empty cell.
    const QRect rest(SheetLabelRect(true, 29).topRight() + QPoint(1, 0),
                     sheet.rect().bottomRight());
    EXPECT_EQ(CountColor(sheet, strip, rest), rest.width() * rest.height());
}

TEST(ScaleSheet, AWordThatDoesNotReadAtOneScaleStopsTheSheetWithItsRow) {
    EditorState state = ThreeDefinitions(true);
    state.ItemsForEditing[2].Values[20] = "solid 5 green 0 none small black white maybe none 20";
    state.PreviewScale = 3;
    try {
        DrawScaleSheet(state, StandardBrushImages());
        ADD_FAILURE() << "the sheet was drawn";
    } catch (const PreviewValueError& error) {
        EXPECT_EQ(error.entry, 2);
        EXPECT_EQ(error.row, 20);
    }
    EXPECT_EQ(state.PreviewScale, 3);
}

} // namespace
} // namespace pelvar
