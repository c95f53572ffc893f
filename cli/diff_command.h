#pragma once

#include "cli/arguments.h"

namespace pelvar::cli {

// The diff command: the differences between the two files of args (CompareSkins), as text or
// JSON on stdout. Returns kExitSame when there are none, kExitDifferent when there are, and
// kExitTrouble, its message on stderr, when a file cannot be read or is refused or the output
// fails.
int RunDiff(const Arguments& args);

} // namespace pelvar::cli
