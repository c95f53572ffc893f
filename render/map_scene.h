#pragma once

#include <QPoint>

#include <string_view>
#include <vector>

namespace pelvar {

enum class SceneKind { Polygon, CurvedPolygon, Polyline, PolylineArrowAtStart };

// One object of the made-up piece of map, in VGA pixels.
struct SceneRow {
    std::string_view key;
    SceneKind kind;
    std::vector<QPoint> points;
    QPoint labelOffset; // polygons only
};

// The 28 objects in drawing order: six polygons (the first four houses), then 22 polylines.
const std::vector<SceneRow>& MapScene();

} // namespace pelvar
