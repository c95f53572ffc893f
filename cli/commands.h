#pragma once

#include "cli/arguments.h"
#include "cli/exit_status.h"
#include "cli/skin_loading.h"
#include "core/model/editor_state.h"

#include <functional>

namespace pelvar::cli {

// The render command, which each program runs its own way; returns the exit status.
using RenderStep = std::function<int(const Arguments&)>;

// Loads the file as the editor's open command does, applies the edits, runs command and flushes
// its output. Returns the exit status; a failed step throws PelvarError with the message for the
// user. With origins, the load notes where the items came from there, for the command to use.
int RunOnLoadedSkin(const Arguments& args, const LoadedCommand& command,
                    LineOrigins* origins = nullptr);

// Runs the command args names: render through render, every other one on the loaded file.
int RunCommand(const Arguments& args, const RenderStep& render);

} // namespace pelvar::cli
