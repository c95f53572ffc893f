#include "core/model/editor_state.h"

#include "core/model/text.h"

#include <unordered_map>

namespace pelvar {

void InitEditorState(EditorState& state) {
    state.OpenFileDir.clear();
    state.OpenFileName.clear();
    state.SaveFileName.clear();
    state.OpenFileShortName.clear();
    state.FileModified = false;
    state.SkinLines.clear();
    state.FileLoaded = false;
    state.UseVGA = true;
    state.ParamSeparator = " ";
    state.StandardBrushes = true;
    state.BrushesFileName.clear();
    state.ShowPreview = true;
    state.PreviewScale = 1;
    CreateSectionLists(state);
}

void DoneEditorState(EditorState& state) {
    state.SkinLines.clear();
    FreeSectionLists(state);
}

void CreateSectionLists(EditorState& state) {
    state.PolygonsList.clear();
    state.PointsList.clear();
    state.PolylinesList.clear();
    state.ParamsList.clear();
}

void FreeSectionLists(EditorState& state) {
    // An item goes with the last list that holds it.
    state.ParamsList.clear();
    state.PolylinesList.clear();
    state.PointsList.clear();
    state.PolygonsList.clear();
}

void ResetCatalogue(EditorState& state) {
    // Cleared first, so every entry is made in place instead of copied from an empty one.
    state.ItemsForEditing.clear();
    state.ItemsForEditing.resize(kCatalogueSize + 1);
}

int CatalogueCount(const EditorState& state) {
    int count = 0;
    while (count < kCatalogueSize && !state.ItemsForEditing[count + 1].NAME.empty())
        ++count;
    return count;
}

int FindEntryByKey(const EditorState& state, const std::string& key) {
    // Every preview redraw looks up dozens of keys: compare in place, without upper-case copies.
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        if (SameText(state.ItemsForEditing[i].NAMECFG, key))
            return i;
    return 0;
}

std::vector<int> FindEntriesByKeys(const EditorState& state, const std::vector<std::string>& keys) {
    std::unordered_map<std::string, int> first; // upper-cased NAMECFG: its first entry
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        first.emplace(UpperCase(state.ItemsForEditing[i].NAMECFG), i);
    std::vector<int> entries;
    entries.reserve(keys.size());
    for (const std::string& key : keys) {
        const auto found = first.find(UpperCase(key));
        entries.push_back(found == first.end() ? 0 : found->second);
    }
    return entries;
}

} // namespace pelvar
