#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"

namespace pelvar {

// The after-editing line and the edited swatches of a panel, composed from its edits. The line
// labels join with one space, whatever the parameter separator is.
void RefreshEditedLine(const TRecItem& entry, Panel1State& panel);
void RefreshEditedLine(const TRecItem& entry, Panel2State& panel);
void RefreshEditedLine(const TRecItem& entry, Panel3State& panel);
void RefreshEditedLine(const TRecItem& entry, Panel4State& panel);
void RefreshEditedLine(const TRecItem& entry, Panel5State& panel);
void RefreshEditedLine(Panel6State& panel);
void RefreshEditedLine(Panel7State& panel);
void RefreshEditedLine(Panel8State& panel);
void RefreshEditedLine(Panel9State& panel);

} // namespace pelvar
