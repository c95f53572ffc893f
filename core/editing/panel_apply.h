#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"

namespace pelvar {

// A control reaction of the visible panel runs, in this order:
//   1. the UI copies the controls into the panel's struct;
//   2. the reaction's own first step where it has one (core/editing/panel_reactions.h);
//   3. ApplyPanelEdits; 4. RefreshEditedLines;
//   5. the UI copies the struct back into the controls and redraws the preview when step 3
//      returned true.

// Applies the panel of the entry of tree node currentItem to that entry: its Values, Comment and
// Edited, and state.FileModified. Returns whether the preview must be redrawn (a value changed).
bool ApplyPanelEdits(EditorState& state, int currentItem, const PanelStates& panels);

// Refreshes the after-editing line and the edited swatches of the visible panel from its edits.
void RefreshEditedLines(const EditorState& state, int currentItem, PanelStates& panels);

} // namespace pelvar
