#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"
#include "core/model/item.h"

#include <optional>
#include <string>
#include <string_view>

namespace pelvar {

// One scale row of a 1.4 polyline in its panel: which rows are checked, showing a row and
// applying it.

// The last word of text as an integer when it is a number, else 30 (the default row's scale).
int ScaleOfLine(std::string_view text);

// The first file line of item whose ScaleOfLine is scale; empty when none.
std::string FindScaleLine(int scale, const Item& item);

// Kind 9 of ShowCurrentItem: marks from Values, the first checked row shown. With no checked row
// the default row is current and the editors are disabled.
void ShowScaleEntry(const EditorState& state, const TRecItem& entry, Panel9State& panel);

// The first checked row from row from to row to, either way; none when none is checked.
std::optional<int> FirstCheckedRow(const Panel9State& panel, int from, int to);

// Fills the editors from row CurrentScaleRow.
void ShowScaleRow(const EditorState& state, const TRecItem& entry, Panel9State& panel);

void EnableScaleEditors(Panel9State& panel);
// Clears the editors and disables them; applies nothing. CheckBox6 and the lists keep their state.
void DisableScaleEditors(Panel9State& panel);

// Kind 9 of ApplyPanelEdits: applies row CurrentScaleRow. Returns whether to redraw.
bool ApplyScaleRow(EditorState& state, TRecItem& entry, const Panel9State& panel);

// The value of row (0 to 29): Values[row + 1].
std::string& RowValue(TRecItem& entry, int row);
const std::string& RowValue(const TRecItem& entry, int row);

// Whether row is a row of the list.
bool ValidRow(int row);

} // namespace pelvar
