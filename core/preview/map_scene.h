#pragma once

#include <string_view>
#include <vector>

namespace pelvar {

enum class SceneKind { Polygon, CurvedPolygon, Polyline, PolylineArrowAtStart };

// A point of the scene, in VGA pixels, x to the right and y downwards.
struct ScenePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScenePoint&, const ScenePoint&) = default;
};

// One object of the made-up piece of map.
struct SceneRow {
    std::string_view key;
    SceneKind kind;
    std::vector<ScenePoint> points;
    ScenePoint labelOffset; // polygons only
};

// The 28 objects in drawing order: six polygons (the first four houses), then 22 polylines.
const std::vector<SceneRow>& MapScene();

// Whether the row is an area object.
bool IsPolygonRow(const SceneRow& row);

// The rows of the houses, whose outline is the house edge colour: the first four.
inline constexpr size_t kHouseRows = 4;

} // namespace pelvar
