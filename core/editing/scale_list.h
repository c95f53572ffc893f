#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"

#include <array>
#include <string_view>

namespace pelvar {

// The rows of the scale list CheckListBox1 (UTF-8, as the list shows them).
inline constexpr std::array<std::string_view, kScaleRows> ScaleRowNames = {
    "до 5 м",    "до 8 м",    "до 12 м",   "до  20 м",   "до 30 м",    "до 50 м",
    "до 80 м",   "до 120 м",  "до 200 м",  "до 300 м",   "до 500 м",   "до 800 м",
    "до 1.2 км", "до 2 км",   "до 3 км",   "до 5 км",    "до 8 км",    "до 12 км",
    "до 20 км",  "до 30 км",  "до 50 км",  "до 80 км",   "до 120 км",  "до 200 км",
    "до 300 км", "до 500 км", "до 800 км", "до 1200 км", "до 2000 км", "по умолчанию"};

// The list selected row selectedRow. Returns whether the preview must be redrawn.
bool CheckListBox1Click(EditorState& state, int currentItem, PanelStates& panels, int selectedRow);

// The user toggled row toggledRow to checked (true) or unchecked. Checking copies a definition
// from another checked row, or the first file line, and is no edit yet: the row's next apply
// stores it. Unchecking empties the row at once, an edit of the entry.
void CheckListBox1ClickCheck(EditorState& state, int currentItem, Panel9State& panel,
                             int toggledRow, bool checked);

} // namespace pelvar
