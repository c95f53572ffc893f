#include "core/writing/skin_writer.h"

#include "core/model/item_text.h"
#include "core/model/tables.h"
#include "core/writing/atomic_file.h"

#include <string_view>

namespace pelvar {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendCopy(ItemList& lines, ItemList section) {
    lines.insert(lines.end(), std::make_move_iterator(section.begin()),
                 std::make_move_iterator(section.end()));
}

} // namespace

void SaveSkinFile(EditorState& state) {
    WriteSkinLines(PrepareSkinLines(state), true, state.SaveFileName);
}

ItemList PrepareSkinLines(EditorState& state) {
    ApplyEntriesToLines(state);
    ItemList points = DeepCopy(state.PointsList);
    MergeCodeRuns(points);
    ItemList polygons = DeepCopy(state.PolygonsList);
    MergeCodeRuns(polygons);
    ItemList polylines = DeepCopy(state.PolylinesList);
    if (state.SkinVersion >= 14)
        DropRedundantScaleLines(polylines);
    MergeCodeRuns(polylines);
    ItemList lines = DeepCopy(state.ParamsList);
    AppendCopy(lines, std::move(polygons));
    AppendCopy(lines, std::move(polylines));
    AppendCopy(lines, std::move(points));
    return lines;
}

void WriteSkinLines(const ItemList& list, bool allValueTexts, const std::string& path) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i == 1)
            text.append(HeaderComment).append(kLineEnd);
        AppendItemLines(text, list[i], allValueTexts);
    }
    WriteFileAtomically(path, text);
}

} // namespace pelvar
