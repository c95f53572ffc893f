// What a redraw of the map page tells of each object it painted: the shapes account for every
// painted pixel, the object seen at a point is the one painted last there, and a drawing that
// stops keeps the objects painted before.
#include "core/model/errors.h"
#include "core/preview/map_scene.h"
#include "core/preview/preview_values.h"
#include "core/reading/open_skin.h"
#include "render/brush_patterns.h"
#include "render/drawing_color.h"
#include "render/drawn_objects.h"
#include "render/preview_pages.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/render/render_state.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace pelvar {
namespace {

using namespace render_test;

constexpr double kReach = 2;

EditorState Opened(const std::string& fixture, bool vga) {
    EditorState state;
    InitEditorState(state);
    state.DataDir = PELVAR_DATA_DIR;
    state.UseVGA = vga;
    testing::RecordingPrompts prompts(vga);
    EXPECT_TRUE(OpenSkinFile(state, prompts, std::string(PELVAR_FIXTURES_DIR "/") + fixture));
    return state;
}

struct Drawing {
    QImage image;
    DrawnObjects drawn;
};

Drawing Draw(const EditorState& state) {
    Drawing d{NewSurface(state), {}};
    DrawMapPage(state, StandardBrushImages(), d.image, &d.drawn);
    return d;
}

std::string KeyOf(const DrawnObject* object) {
    return object ? std::string(MapScene()[object->row].key) : "(none)";
}

QPointF Middle(int x, int y) {
    return {x + 0.5, y + 0.5};
}

// Every shape filled and widened by the reach: where the page can be pointed at.
QImage ReachMask(const Drawing& d) {
    QImage mask(d.image.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    const QPen reach(Qt::white, 2 * kReach);
    for (const DrawnObject& object : d.drawn)
        for (const QPainterPath& part : object.parts) {
            painter.fillPath(part, Qt::white);
            painter.strokePath(part, reach);
        }
    return mask;
}

struct Case {
    const char* fixture;
    bool vga;
    int scale;
};

class DrawnObjectsOfFixtures : public ::testing::TestWithParam<Case> {};

// No second geometry: what the hit test knows is what was painted, every painted pixel of it.
TEST_P(DrawnObjectsOfFixtures, EveryPaintedPixelLiesOnAShape) {
    EditorState state = Opened(GetParam().fixture, GetParam().vga);
    state.PreviewScale = GetParam().scale;
    const Drawing d = Draw(state);
    ASSERT_GT(d.drawn.size(), 10u);
    const QImage mask = ReachMask(d);
    const QColor background = SurfaceColor(GeneralValue(state, GeneralParameter::BackgroundColor));
    int painted = 0;
    for (int y = 0; y < d.image.height(); ++y)
        for (int x = 0; x < d.image.width(); ++x) {
            if (d.image.pixelColor(x, y) == background)
                continue;
            ++painted;
            ASSERT_EQ(mask.pixelColor(x, y), QColor(Qt::white)) << "pixel " << x << "," << y;
        }
    EXPECT_GT(painted, d.image.width() * d.image.height() / 20);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DrawnObjectsOfFixtures,
                         ::testing::Values(Case{"v12.skin", true, 1}, Case{"v13.skin", true, 1},
                                           Case{"v13.skin", false, 1}, Case{"v14.skin", true, 5},
                                           Case{"v11.skin", false, 1}));

TEST(ObjectAt, NamesThePolygonUnderThePointAndNothingOnTheBareBackground) {
    const EditorState state =
        SceneState(13, true,
                   {Param("BackgroundColor", "FFFFFF"), Param("HouseEdgeColor", "000000"),
                    PolygonEntry("6c", "-1 FF0000 000000 FFFFFF"),
                    PolylineEntry("4", "solid 1 0000FF 0 none small 000000 FFFFFF false none")});
    const Drawing d = Draw(state);
    const struct {
        QPointF point;
        const char* key;
    } cases[] = {
        {Middle(30, 50), "p6c"},    // inside the first house
        {Middle(49, 89), "p6c"},    // its last pixel inside the edge
        {Middle(30, 95), "(none)"}, // below it, out of reach
        {Middle(400, 500), "(none)"},
        {Middle(250, 110), "l4"}, // on the one-pixel line's middle point
        {Middle(250, 108), "l4"}, // two pixels off it: still within reach
        {Middle(250, 103), "(none)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyOf(ObjectAt(d.drawn, c.point, kReach)), c.key)
            << c.point.x() << "," << c.point.y();
}

// Where two objects cover the same pixel, the one painted later is the one the user sees: the
// blue line of row 10 ("l1") crosses the red one of row 8 ("l4") and is seen and named there.
TEST(ObjectAt, TheObjectPaintedLastWins) {
    const EditorState state =
        SceneState(13, true,
                   {Param("BackgroundColor", "FFFFFF"),
                    PolylineEntry("4", "solid 9 FF0000 0 none small 000000 FFFFFF false none"),
                    PolylineEntry("1", "solid 9 0000FF 0 none small 000000 FFFFFF false none")});
    const Drawing d = Draw(state);
    ASSERT_EQ(d.drawn.size(), 2u);
    int crossing = 0;
    for (int y = 90; y < 130; ++y)
        for (int x = 230; x < 270; ++x) {
            const QPointF p = Middle(x, y);
            if (!d.drawn[0].Covers(p) || !d.drawn[1].Covers(p))
                continue;
            ++crossing;
            EXPECT_EQ(d.image.pixelColor(x, y), QColor(0, 0, 255)) << x << "," << y;
            EXPECT_EQ(KeyOf(ObjectAt(d.drawn, p, kReach)), "l1") << x << "," << y;
        }
    EXPECT_GT(crossing, 20);
}

// An object whose word does not read stops the drawing there: the objects before it are known.
TEST(DrawnObjects, AStoppedDrawingKeepsTheObjectsPaintedBefore) {
    const EditorState state = SceneState(
        13, true,
        {Param("BackgroundColor", "FFFFFF"), PolygonEntry("6c", "-1 FF0000 000000 FFFFFF"),
         PolylineEntry("4", "solid 1O 0000FF 0 none small 000000 FFFFFF false none")});
    QImage surface = NewSurface(state);
    DrawnObjects drawn = {DrawnObject{99, {}}};
    EXPECT_THROW(DrawMapPage(state, StandardBrushImages(), surface, &drawn), PelvarError);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(KeyOf(&drawn[0]), "p6c");
}

TEST(DrawnObjects, TheOtherPagesShowNoObjects) {
    const EditorState state = Opened("v13.skin", true);
    for (PreviewPage page : {PreviewPage::Route, PreviewPage::Satellites}) {
        QImage surface = NewSurface(state);
        DrawnObjects drawn = {DrawnObject{0, {}}};
        DrawPreviewPage(state, page, StandardBrushImages(), surface, &drawn);
        EXPECT_TRUE(drawn.empty());
    }
}

} // namespace
} // namespace pelvar
