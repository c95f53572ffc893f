// The map page: background, the six area objects and the 22 line objects of the scene.
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "render/drawing_colour.h"
#include "render/map_scene.h"
#include "render/polygon_painter.h"
#include "render/polyline_painter.h"
#include "render/preview_pages.h"
#include "render/preview_values.h"

#include <QPainter>

namespace pelvar {

namespace {

constexpr int kHouseRows = 4;

// The scene is laid out for VGA; QVGA shows it at half size, remainders dropped.
std::vector<QPoint> ScenePoints(const SceneRow& row, bool vga) {
    std::vector<QPoint> points = row.points;
    if (!vga)
        for (QPoint& p : points)
            p = QPoint(p.x() / 2, p.y() / 2);
    return points;
}

void DrawPolygonRow(QPainter& painter, const EditorState& state, const SceneRow& row, bool house,
                    const std::vector<QImage>& brushImages) {
    const int index = FindEntryByKey(state, std::string(row.key));
    if (index == 0)
        return;
    const TRecItem& entry = state.ItemsForEditing[size_t(index)];
    TPaintPolygon look;
    look.fontSize = ParameterPixels(state, "PolygonLabelFont", 27);
    look.labelOffset = row.labelOffset;
    if (!state.UseVGA) {
        look.labelOffset = QPoint(look.labelOffset.x() / 2, look.labelOffset.y() / 2);
        look.fontSize /= 2;
    }
    if (house)
        look.edgeColor = ColorToHex(GeneralValue(state, "HouseEdgeColor"));
    const TDefPolygon12 def = ParsePolygon12("0 " + entry.Values[1]);
    look.brush = ReadEntryWords(index, 1, [&def] { return ToInteger(def.field[1]); });
    look.fillColor = ColorToHex(def.field[2]);
    look.labelFill = ColorToHex(def.field[3]);
    look.labelEdge = ColorToHex(def.field[4]);
    if (!house)
        look.edgeColor = look.fillColor;
    look.text = entry.NAME;
    const std::vector<QPoint> points = ScenePoints(row, state.UseVGA);
    if (row.kind == SceneKind::CurvedPolygon)
        PaintCurvedPolygon(painter, points, look, brushImages);
    else
        PaintPolygon(painter, points, look, brushImages);
}

void DrawPolylineRow(QPainter& painter, const EditorState& state, const SceneRow& row) {
    std::optional<TPaintPolyline> record = FillPaintPolyline(state, std::string(row.key));
    if (!record)
        return;
    if (row.kind == SceneKind::PolylineArrowAtStart)
        record->ArrowAfterLabel = false;
    PaintPolyline(painter, ScenePoints(row, state.UseVGA), *record, state.UseVGA);
}

} // namespace

void DrawMapPage(const EditorState& state, const std::vector<QImage>& brushImages,
                 QImage& surface) {
    surface.fill(SurfaceColor(GeneralValue(state, "BackgroundColor")));
    QPainter painter(&surface);
    const std::vector<SceneRow>& scene = MapScene();
    for (size_t row = 0; row < scene.size(); ++row) {
        const SceneRow& object = scene[row];
        if (object.kind == SceneKind::Polygon || object.kind == SceneKind::CurvedPolygon)
            DrawPolygonRow(painter, state, object, row < kHouseRows, brushImages);
        else
            DrawPolylineRow(painter, state, object);
    }
}

} // namespace pelvar
