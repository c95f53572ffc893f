#pragma once

#include "core/model/editor_state.h"

#include <ostream>

namespace pelvar::cli {

// Prints the loaded model as the dump command does: one JSON object (indented by two spaces a
// level) and a line break; texts converted to UTF-8.
void WriteModelJson(std::ostream& out, const EditorState& state);

} // namespace pelvar::cli
