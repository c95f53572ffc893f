#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"
#include "core/model/scale_rows.h"

#include <array>
#include <string_view>

namespace pelvar {

// The list selected row selectedRow. Returns whether the preview must be redrawn.
bool CheckListBox1Click(EditorState& state, int currentItem, PanelStates& panels, int selectedRow);

// The user toggled row toggledRow to checked (true) or unchecked. Checking copies a definition
// from another checked row, or the first file line, and is no edit yet: the row's next apply
// stores it. Unchecking empties the row at once, an edit of the entry.
void CheckListBox1ClickCheck(EditorState& state, int currentItem, Panel9State& panel,
                             int toggledRow, bool checked);

} // namespace pelvar
