// An editor state as a load leaves it, built directly for the panel tests: tree node k - 1 is a
// leaf that edits catalogue entry k.
#pragma once

#include "core/editing/panel_apply.h"
#include "core/editing/panel_show.h"
#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"
#include "core/model/text.h"

#include <string>
#include <vector>

namespace pelvar::testing {

inline std::string Cp(const std::string& utf8) {
    return Utf8ToCp1251(utf8);
}

inline TRecItem MakeEntry(const std::string& name, int kind, const std::string& value,
                          const std::string& defaultValue = "", const std::string& comment = "") {
    TRecItem entry;
    entry.NAME = name;
    entry.NAMECFG = name;
    entry.TYPEITEM = kind;
    entry.Values[1] = value;
    entry.DefaultValue = defaultValue;
    entry.Comment = comment;
    return entry;
}

struct PanelBench {
    EditorState state;
    PanelStates panels;

    PanelBench() {
        state.FileLoaded = true;
        state.SkinVersion = 12;
    }

    // Adds the entry with a leaf of its own; returns the leaf's node.
    int Add(const TRecItem& entry, const std::string& caption = "leaf") {
        const int index = CatalogueCount(state) + 1;
        state.ItemsForEditing[static_cast<size_t>(index)] = entry;
        const int node = static_cast<int>(state.TreeNodes.size());
        state.TreeNodes.push_back({caption, 1});
        state.TreeItemIndex[static_cast<size_t>(node)] = index;
        return node;
    }

    // Gives the entry of node a SkinLines item holding these file lines (rests after the name).
    void Bind(int node, const std::string& key, const std::vector<std::string>& rests) {
        std::vector<std::string> parts = {"-1"};
        parts.insert(parts.end(), rests.begin(), rests.end());
        Entry(node).LineIndex = static_cast<int>(state.SkinLines.size());
        state.SkinLines.push_back(Item(key, parts));
    }

    TRecItem& Entry(int node) {
        return state.ItemsForEditing[static_cast<size_t>(state.TreeItemIndex[node])];
    }

    void Show(int node, int brushItems = kStandardBrushItems) {
        ShowCurrentItem(state, node, panels, brushItems);
    }

    bool Apply(int node) { return ApplyPanelEdits(state, node, panels); }

    // The reaction of a control: apply, then the refreshed lines.
    bool React(int node) {
        const bool redraw = ApplyPanelEdits(state, node, panels);
        RefreshEditedLines(state, node, panels);
        return redraw;
    }
};

} // namespace pelvar::testing
