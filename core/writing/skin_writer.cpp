#include "core/writing/skin_writer.h"

#include "core/model/item_text.h"
#include "core/model/tables.h"
#include "core/writing/atomic_file.h"

#include <string_view>

namespace pelvar {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Copies the section to the end of lines and compacts it there.
void AppendCompacted(ItemList& lines, const ItemList& section, bool dropScaleLines) {
    const size_t start = lines.size();
    lines.insert(lines.end(), section.begin(), section.end());
    if (dropScaleLines)
        DropRedundantScaleLines(lines, start);
    MergeCodeRuns(lines, start);
}

// The lines to write: runs joined and (1.4) redundant scale lines dropped. The items the
// compaction leaves alone share their parts with the working lists.
ItemList CompactedLines(EditorState& state) {
    ApplyEntriesToLines(state);
    ItemList lines;
    lines.reserve(state.ParamsList.size() + state.PolygonsList.size() + state.PolylinesList.size() +
                  state.PointsList.size());
    lines.insert(lines.end(), state.ParamsList.begin(), state.ParamsList.end());
    AppendCompacted(lines, state.PolygonsList, false);
    AppendCompacted(lines, state.PolylinesList, state.SkinVersion >= 14);
    AppendCompacted(lines, state.PointsList, false);
    return lines;
}

} // namespace

void SaveSkinFile(EditorState& state) {
    WriteFileAtomically(state.SaveFileName, SkinFileText(state));
}

std::string SkinFileText(EditorState& state) {
    return SkinLinesText(CompactedLines(state), true);
}

ItemList PrepareSkinLines(EditorState& state) {
    return DeepCopy(CompactedLines(state));
}

void WriteSkinLines(const ItemList& list, bool allValueTexts, const std::string& path) {
    WriteFileAtomically(path, SkinLinesText(list, allValueTexts));
}

std::string SkinLinesText(const ItemList& list, bool allValueTexts) {
    size_t size = list.size() > 1 ? HeaderComment.size() + kLineEnd.size() : 0;
    for (const Item& item : list)
        size += ItemLinesSize(item, allValueTexts);
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i == 1)
            text.append(HeaderComment).append(kLineEnd);
        AppendItemLines(text, list[i], allValueTexts);
    }
    return text;
}

} // namespace pelvar
