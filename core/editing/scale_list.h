#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"
#include "core/model/item.h"
#include "core/model/scale_rows.h"

#include <array>
#include <string>
#include <string_view>

namespace pelvar {

// The last word of text as an integer when it is a number, else 30 (the default row's scale).
int ScaleOfLine(std::string_view text);

// The first file line of item whose ScaleOfLine is scale; empty when none.
std::string FindScaleLine(int scale, const Item& item);

// Kind 9 of ShowCurrentItem: marks from Values, the first checked row shown. With no checked row
// the default row is current and the editors are disabled.
void ShowScaleEntry(const EditorState& state, const TRecItem& entry, Panel9State& panel);

// Fills the editors from row CurrentScaleRow.
void ShowScaleRow(const EditorState& state, const TRecItem& entry, Panel9State& panel);

void EnableScaleEditors(Panel9State& panel);
// Clears the editors and disables them; applies nothing. CheckBox6 and the lists keep their state.
void DisableScaleEditors(Panel9State& panel);

// The list selected row selectedRow. Returns whether the preview must be redrawn.
bool CheckListBox1Click(EditorState& state, int currentItem, PanelStates& panels, int selectedRow);

// The user toggled row toggledRow to checked (true) or unchecked. Checking copies a definition
// from another checked row, or the first file line, and is no edit yet: the row's next apply
// stores it. Unchecking empties the row at once, an edit of the entry.
void CheckListBox1ClickCheck(EditorState& state, int currentItem, Panel9State& panel,
                             int toggledRow, bool checked);

// Kind 9 of ApplyPanelEdits: applies row CurrentScaleRow. Returns whether to redraw.
bool ApplyScaleRow(EditorState& state, TRecItem& entry, const Panel9State& panel);

} // namespace pelvar
