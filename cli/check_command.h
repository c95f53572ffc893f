#pragma once

#include "cli/arguments.h"
#include "core/model/editor_state.h"
#include "core/reading/line_origins.h"

namespace pelvar::cli {

// The check command on the loaded file, with the origins its load noted: prints the findings (as
// text or JSON) on stdout; returns 1 when one of them is an error, else 0.
int RunCheck(const EditorState& state, LineOrigins origins, const Arguments& args);

// The check command on each file of args in turn, as RunCheck; a file that is refused is told of
// on stderr. With --json one array of {"file", "findings"} objects, findings null for a file
// that could not be checked. Returns the worst exit status.
int RunCheckOfFiles(const Arguments& args);

} // namespace pelvar::cli
