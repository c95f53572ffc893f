#pragma once

#include "cli/arguments.h"
#include "core/model/editor_state.h"

#include <vector>

namespace pelvar::cli {

// Applies the edits in order, as the editor stores a change: the entry's Edited flag and
// FileModified are set. Throws PelvarError for a key that names no entry or a text that code
// page 1251 cannot hold, and for an edit that the file would not keep. A general parameter that
// the file lacks gets its line first, as the editor's "Добавить параметр…" gives it one.
void ApplyEdits(EditorState& state, const std::vector<Edit>& edits);

} // namespace pelvar::cli
