#pragma once

#include "core/model/editor_state.h"

#include <string>

namespace pelvar::cli {

// What the info command prints: the version, how many items each part of the file has, how many
// catalogue entries are bound to a line, and the lines that no entry is bound to.
std::string InfoReport(const EditorState& state);

} // namespace pelvar::cli
