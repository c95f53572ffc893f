#pragma once

#include "core/model/editor_state.h"

namespace pelvar {

// Turns state.OutputLines, the prepared copy of an opened version-1.1 file, into the lines of a
// version-1.2 file for the chosen screen variant. Changes OutputLines only.
void Convert11To12(EditorState& state);

} // namespace pelvar
