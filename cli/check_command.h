#pragma once

#include "cli/arguments.h"
#include "cli/checked_skin.h"
#include "core/model/editor_state.h"

#include <vector>

namespace pelvar::cli {

// What would go wrong with the skin file loaded into state, read from its file once more to
// tell the lines: sorted by line.
std::vector<Finding> CheckSkin(const EditorState& state, bool all);

// The check command: prints the findings (as text or JSON) on stdout; returns 1 when one of them
// is an error, else 0.
int RunCheck(const EditorState& state, const Arguments& args);

} // namespace pelvar::cli
