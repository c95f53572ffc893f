#pragma once

#include "cli/arguments.h"

namespace pelvar::cli {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1; // the file was refused or a step failed
constexpr int kExitUsage = 2;

// Loads the file as the editor's open command does, then runs the command. Returns the exit
// status; a failed step throws PelvarError with the message for the user.
int RunCommand(const Arguments& args);

} // namespace pelvar::cli
