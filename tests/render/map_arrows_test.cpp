// The direction arrows of the map page's line objects as drawn: where each stands along its line,
// and the widths of its shaft and head.
#include "core/preview/map_scene.h"
#include "tests/render/render_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace pelvar {
namespace {

using namespace render_test;

const QColor kMagenta(0xFF, 0x00, 0xFF);

// The lines of one key drawn without their lines: only the black label and the magenta arrow.
EditorState ArrowScene(const std::string& key, bool vga, const std::string& caption) {
    TRecItem line =
        PolylineEntry(key.substr(1), "none 2 black 0 none medium black black false FF00FF");
    line.NAME = caption;
    return SceneState(13, vga, {Param("BackgroundColor", "white"), line});
}

// How near to the point the nearest pixel of the colour lies.
double NearestDistance(const QImage& image, const QColor& color, QPoint point) {
    double nearest = 1e9;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Pixel(image, x, y) == color)
                nearest = std::min(nearest, std::hypot(x - point.x(), y - point.y()));
    return nearest;
}

// A line of more than two points that does not come back to its start.
bool Bends(const SceneRow& row) {
    return row.points.size() > 2 && row.points.front() != row.points.back();
}

// Row 13 ("l43") carries its arrow at the start of its line; every other row after its label, so
// on a line that bends on its way the arrow stands well away from the start.
TEST(MapArrows, EveryRowButRow13CarriesItsArrowAfterItsLabel) {
    std::set<std::string> keys;
    for (const SceneRow& row : MapScene())
        if (row.key.front() == 'l' && row.key != "l43" && Bends(row))
            keys.insert(std::string(row.key));
    ASSERT_GT(keys.size(), 10u);
    for (const std::string& key : keys) {
        const QImage map = MapPage(ArrowScene(key, true, "WWW"));
        for (const SceneRow& row : MapScene())
            if (row.key == key && Bends(row))
                EXPECT_GT(NearestDistance(map, kMagenta,
                                          QPoint(row.points.front().x, row.points.front().y)),
                          20)
                    << key;
    }
}

// Row 21 ("lb") runs nearly level from (202,211) to (267,214) in one straight piece: its arrow
// stands on the piece under the label, from the first point towards the second.
struct ArrowCase {
    bool vga;
    QPoint start;
    double length; // L
    double shaft;  // A
    double head;   // B
};

// The height of the arrow's pixels in each column, from its back to its tip.
std::vector<int> ColumnHeights(const QImage& map, const QRect& arrow) {
    std::vector<int> heights;
    for (int x = arrow.left(); x <= arrow.right(); ++x)
        heights.push_back(CountColor(map, kMagenta, QRect(x, arrow.top(), 1, arrow.height())));
    return heights;
}

TEST(MapArrows, ArrowOnANearlyLevelRowHasItsShaftThenItsHeadAlongTheLine) {
    const ArrowCase cases[] = {{true, QPoint(202, 211), 24, 4, 8},
                               {false, QPoint(101, 105), 12, 2, 4}};
    for (const ArrowCase& c : cases) {
        const QImage map = MapPage(ArrowScene("lb", c.vga, "b"));
        // Rows 22 and 23 carry their own arrows to the right of this one.
        const QRect around(c.start - QPoint(c.length, c.length),
                           c.start + QPoint(c.length * 1.5, c.length));
        const QRect arrow = ColorBounds(map, kMagenta, around);
        ASSERT_FALSE(arrow.isEmpty()) << "no arrow at the first point, vga " << c.vga;
        // The outline adds half a pixel all round.
        EXPECT_NEAR(arrow.left(), c.start.x(), 1.5) << "vga " << c.vga;
        EXPECT_NEAR(arrow.right(), c.start.x() + c.length, 1.5) << "vga " << c.vga;
        EXPECT_NEAR((arrow.top() + arrow.bottom()) / 2.0, c.start.y() + 0.5, 1.5)
            << "vga " << c.vga;
        const std::vector<int> heights = ColumnHeights(map, arrow);
        // The first half of the shaft, and the widest column, which stands where the head begins.
        const std::vector<int> shaft(heights.begin() + 1, heights.begin() + int(c.length / 3));
        for (int h : shaft)
            EXPECT_NEAR(h, c.shaft + 1, 1) << "shaft, vga " << c.vga;
        const auto widest = std::max_element(heights.begin(), heights.end());
        EXPECT_NEAR(*widest, c.head + 1, 1) << "head, vga " << c.vga;
        EXPECT_NEAR(widest - heights.begin(), 2 * c.length / 3, 2) << "vga " << c.vga;
    }
}

} // namespace
} // namespace pelvar
