// The map page: background, the six area objects and the 22 line objects of the scene.
#include "core/preview/general_parameters.h"
#include "core/preview/map_scene.h"
#include "core/preview/polygon_record.h"
#include "core/preview/polyline_record.h"
#include "core/preview/preview_values.h"
#include "render/drawing_color.h"
#include "render/polygon_painter.h"
#include "render/polyline_painter.h"
#include "render/preview_pages.h"

#include <QPainter>

namespace pelvar {

namespace {

// The division drops toward zero: -5 becomes -2, as 5 becomes 2.
QPoint OnSurface(ScenePoint p, bool vga) {
    // The scene is laid out for VGA; QVGA shows it at half size, remainders dropped.
    return vga ? QPoint(p.x, p.y) : QPoint(p.x / 2, p.y / 2);
}

std::vector<QPoint> ScenePoints(const SceneRow& row, bool vga) {
    std::vector<QPoint> points;
    points.reserve(row.points.size());
    for (const ScenePoint& p : row.points)
        points.push_back(OnSurface(p, vga));
    return points;
}

// A row whose key gives no record paints nothing and leaves covered empty, which DrawMapPage takes
// as not painted.
void DrawPolygonRow(QPainter& painter, const EditorState& state, const SceneRow& row, bool house,
                    const std::vector<QImage>& brushImages, Coverage* covered) {
    std::optional<TPolygonRecord> record = ReadPolygonRecord(state, std::string(row.key), house);
    if (!record)
        return;
    // The record is moved into the base part of look, so it must not be read after this.
    TPaintPolygon look{std::move(*record), OnSurface(row.labelOffset, state.UseVGA)};
    const std::vector<QPoint> points = ScenePoints(row, state.UseVGA);
    if (row.kind == SceneKind::CurvedPolygon)
        PaintCurvedPolygon(painter, points, look, brushImages, covered);
    else
        PaintPolygon(painter, points, look, brushImages, covered);
}

void DrawPolylineRow(QPainter& painter, const EditorState& state, const SceneRow& row,
                     Coverage* covered) {
    std::optional<TPaintPolyline> record = FillPaintPolyline(state, std::string(row.key));
    if (!record)
        return;
    // FillPaintPolyline sets the arrow after the label for every line; the kind of the scene row
    // overrides that here.
    if (row.kind == SceneKind::PolylineArrowAtStart)
        record->ArrowAfterLabel = false;
    PaintPolyline(painter, ScenePoints(row, state.UseVGA), *record, state.UseVGA, covered);
}

} // namespace

// Paints the rows in scene order over the background, and drawn receives them in that order for
// ObjectAt to search from the end. An error thrown by a row leaves the surface and drawn with the
// rows finished before it.
void DrawMapPage(const EditorState& state, const std::vector<QImage>& brushImages, QImage& surface,
                 DrawnObjects* drawn) {
    if (drawn)
        drawn->clear();
    surface.fill(SurfaceColor(GeneralValue(state, GeneralParameter::BackgroundColor)));
    QPainter painter(&surface);
    const std::vector<SceneRow>& scene = MapScene();
    for (size_t row = 0; row < scene.size(); ++row) {
        const SceneRow& object = scene[row];
        Coverage parts;
        Coverage* covered = drawn ? &parts : nullptr;
        // The index carries meaning: polygon rows below kHouseRows are read as houses.
        if (IsPolygonRow(object))
            DrawPolygonRow(painter, state, object, row < kHouseRows, brushImages, covered);
        else
            DrawPolylineRow(painter, state, object, covered);
        // Skipped rows leave no gap in drawn, so a position there is not a scene row: with only
        // row 2 skipped, drawn[2] holds row 3. The row is therefore stored with the parts.
        if (drawn && !parts.empty())
            drawn->push_back({row, std::move(parts)});
    }
}

} // namespace pelvar
