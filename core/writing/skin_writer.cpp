#include "core/writing/skin_writer.h"

#include "core/model/tables.h"
#include "core/writing/atomic_file.h"

#include <string_view>

namespace pelvar {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendItemLines(std::string& text, const Item& item, bool allValueTexts) {
    if (!item.parts || item.parts->size() < 2)
        return;
    const std::vector<std::string>& parts = *item.parts;
    const size_t last = allValueTexts ? parts.size() - 1 : 1;
    const std::string head = parts[0] == "-1" ? item.key + " " : item.key + " " + parts[0] + " ";
    for (size_t g = 1; g <= last; ++g)
        text.append(head).append(parts[g]).append(kLineEnd);
}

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
