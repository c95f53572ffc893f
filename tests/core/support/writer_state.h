// Editor states for the tests of saving and conversion: file lines and catalogue written out in
// the test, split into section lists and bound as the open command leaves them.
#pragma once

#include "core/model/screen_variants.h"
#include "core/model/text.h"
#include "core/model/text_file.h"
#include "core/reading/binding.h"
#include "tests/core/support/state_builder.h"

#include <string>
#include <vector>

namespace pelvar::testing {

// The four section lists over SkinLines, sharing each item's parts.
inline void ShareSectionLists(EditorState& state) {
    CreateSectionLists(state);
    ItemList* list = &state.ParamsList;
    for (const Item& item : state.SkinLines) {
        const std::string upper = UpperCase(item.Key());
        if (upper == "POLYGONS")
            list = &state.PolygonsList;
        else if (upper == "POLYLINES")
            list = &state.PolylinesList;
        else if (upper == "POINTS")
            list = &state.PointsList;
        list->push_back(item);
    }
}

struct StateOptions {
    int version = 12;
    bool vga = true;
    std::string separator = " ";
};

inline EditorState BoundState(const std::vector<TRecItem>& catalogue,
                              const std::vector<SkinLine>& lines,
                              const StateOptions& options = {}) {
    EditorState state;
    InitEditorState(state);
    state.SkinVersion = options.version;
    state.UseVGA = options.vga;
    state.ParamSeparator = options.separator;
    SetCatalogue(state, catalogue);
    SetSkinLines(state, lines);
    ShareSectionLists(state);
    SelectDefaults(state);
    if (options.version == 11)
        ClearTwoVariantFlags(state);
    BindGenericEntries(state);
    BindPolygonEntries(state);
    BindPolylineEntries(state);
    state.FileLoaded = true;
    return state;
}

inline TRecItem& EntryOf(EditorState& state, const std::string& key) {
    return state.ItemsForEditing[static_cast<size_t>(FindEntryByKey(state, key))];
}

// What an edit in a panel leaves behind.
inline void Edit(EditorState& state, const std::string& key, const std::string& value, int k = 1) {
    TRecItem& entry = EntryOf(state, key);
    entry.Values[static_cast<size_t>(k)] = value;
    entry.Edited = true;
    state.FileModified = true;
}

inline TRecItem WithDefault(TRecItem entry, const std::string& vga, const std::string& qvga) {
    entry.DefaultValueVGA = vga;
    entry.DefaultValueQVGA = qvga;
    return entry;
}

// The lines a save-as command writes for the items, without the header comment.
inline std::vector<std::string> WrittenLines(const ItemList& list) {
    std::vector<std::string> lines;
    for (const Item& item : list) {
        if (item.PartCount() < 2)
            continue;
        const std::string end(item.Part(0));
        lines.push_back(std::string(item.Key()) + " " + (end == "-1" ? "" : end + " ") +
                        std::string(item.Part(1)));
    }
    return lines;
}

// The lines of a file's bytes without their CR LF ends.
inline std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = bytes.find("\r\n"); end != std::string::npos;
         start = end + 2, end = bytes.find("\r\n", start))
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// The file's lines without their CR LF ends.
inline std::vector<std::string> FileLines(const std::string& path) {
    return LinesOf(ReadFileBytes(path).value_or(""));
}

// The keys of the items, in order.
inline std::vector<std::string> KeysOf(const ItemList& list) {
    std::vector<std::string> keys;
    for (const Item& item : list)
        keys.emplace_back(item.Key());
    return keys;
}

} // namespace pelvar::testing
