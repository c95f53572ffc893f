/*
 * Tells which items of an edited model are the ones its file was traced with. The constructor
 * stores the line origins next to a copy of the item list, and ItemsOf later looks up the state's
 * current items in that copy by identity, so the returned numbers index the traced list, not the
 * current one.
 */
#include "core/checking/traced_lines.h"

#include "core/model/errors.h"
#include "core/reading/skin_reader.h"

#include <unordered_map>
#include <utility>

namespace pelvar {

TracedLines::TracedLines(const EditorState& state, LineOrigins origins) {
    // A file that reads into other items than the model's tells nothing about them.
    if (origins.itemLines.size() != state.SkinLines.size())
        return;
    origins_ = std::make_shared<const LineOrigins>(std::move(origins));
    items_ = state.SkinLines;
}

TracedLines TracedLines::OfFile(const EditorState& state, const std::string& path) {
    try {
        return TracedLines(state, TraceLineOrigins(state, ReadSkinBytes(path)));
    } catch (const PelvarError&) {
        return {};
    }
}

std::vector<int> TracedLines::ItemsOf(const EditorState& state) const {
    const ItemList& lines = state.SkinLines;
    bool same = lines.size() == items_.size();
    for (size_t i = 0; same && i < lines.size(); ++i)
        same = lines[i].SameItem(items_[i]);
    if (same)
        return {};
    std::unordered_map<const void*, int> traced;
    traced.reserve(items_.size());
    for (size_t i = 0; i < items_.size(); ++i)
        traced.emplace(items_[i].Identity(), static_cast<int>(i));
    // With A, B, C traced and X since inserted after A, the result is 0, -1, 1, 2.
    std::vector<int> items(lines.size(), -1);
    for (size_t i = 0; i < lines.size(); ++i)
        if (const auto found = traced.find(lines[i].Identity()); found != traced.end())
            items[i] = found->second;
    return items;
}

} // namespace pelvar
