#pragma once

#include "core/editing/panel_state.h"
#include "core/editing/shown_entry.h"
#include "core/model/editor_state.h"
#include "core/model/tables.h"

namespace pelvar {

// The catalogue index of the entry that tree node currentItem edits; 0 when there is none
// (currentItem -1, a folder, or a leaf without entry).
int EntryOfNode(const EditorState& state, int currentItem);

// Fills the panel of the entry's TYPEITEM from the entry of tree node currentItem; does nothing
// for another TYPEITEM. Filling is never an edit: neither state nor the entry change.
// brushItemCount: the number of items of the brush picker (one more than the brush images).
void ShowCurrentItem(const EditorState& state, int currentItem, PanelStates& panels,
                     int brushItemCount);

} // namespace pelvar
