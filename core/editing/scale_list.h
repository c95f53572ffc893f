#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"
#include "core/model/item.h"

#include <array>
#include <string>
#include <string_view>

namespace pelvar {

// The rows of the scale list CheckListBox1 (UTF-8, as the list shows them).
inline constexpr std::array<std::string_view, kScaleRows> ScaleRowNames = {
    "до 5 м",    "до 8 м",    "до 12 м",   "до  20 м",   "до 30 м",    "до 50 м",
    "до 80 м",   "до 120 м",  "до 200 м",  "до 300 м",   "до 500 м",   "до 800 м",
    "до 1.2 км", "до 2 км",   "до 3 км",   "до 5 км",    "до 8 км",    "до 12 км",
    "до 20 км",  "до 30 км",  "до 50 км",  "до 80 км",   "до 120 км",  "до 200 км",
    "до 300 км", "до 500 км", "до 800 км", "до 1200 км", "до 2000 км", "по умолчанию"};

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
