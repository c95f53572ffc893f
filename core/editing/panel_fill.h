#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"

namespace pelvar {

// Fills the panel of kinds 1 to 8 from the entry: what every control shows, then what the panel
// composes right after (Shown). Filling is never an edit: neither state nor the entry change.
void FillPanel(const EditorState& state, const TRecItem& entry, Panel1State& panel);
void FillPanel(const EditorState& state, const TRecItem& entry, Panel2State& panel);
void FillPanel(const EditorState& state, const TRecItem& entry, Panel3State& panel);
void FillPanel(const EditorState& state, const TRecItem& entry, Panel4State& panel);
void FillPanel(const EditorState& state, const TRecItem& entry, Panel5State& panel);
void FillPanel(const EditorState& state, const TRecItem& entry, Panel6State& panel);
// brushItemCount: the number of items of the brush picker (one more than the brush images).
void FillPanel(const EditorState& state, const TRecItem& entry, Panel7State& panel,
               int brushItemCount);
void FillPanel(const EditorState& state, const TRecItem& entry, Panel8State& panel);

} // namespace pelvar
