#pragma once

#include "core/model/editor_state.h"

#include <ostream>

namespace pelvar::cli {

// Prints what the info command shows: the version, how many items each part of the file has, how
// many catalogue entries are bound to a line, and the lines that no entry is bound to.
void WriteInfoReport(std::ostream& out, const EditorState& state);

} // namespace pelvar::cli
