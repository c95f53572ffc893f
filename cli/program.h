#pragma once

#include "cli/commands.h"

namespace pelvar::cli {

// The whole command line as pelvar-cli takes it: wrong usage, --help and --version, then the
// command, with render run by render. Returns the exit status; messages go to stderr.
int RunProgram(int argc, char** argv, const RenderStep& render);

} // namespace pelvar::cli
