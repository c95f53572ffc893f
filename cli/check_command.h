#pragma once

#include "cli/arguments.h"
#include "core/model/editor_state.h"

namespace pelvar::cli {

// The check command: prints the findings (as text or JSON) on stdout; returns 1 when one of them
// is an error, else 0.
int RunCheck(const EditorState& state, const Arguments& args);

} // namespace pelvar::cli
