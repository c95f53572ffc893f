#pragma once

#include "cli/arguments.h"
#include "core/model/editor_state.h"
#include "core/reading/line_origins.h"

#include <cstddef>
#include <functional>
#include <string>

namespace pelvar::cli {

// What a command does with the loaded and edited file; returns the exit status.
using LoadedCommand = std::function<int(EditorState&, const Arguments&)>;

// A state that stays until the process ends: destroying a loaded file's many items and strings
// would cost milliseconds after the output is complete, and the system takes the memory back at
// once. A command that holds two files at a time (diff) uses slots 0 and 1.
EditorState& KeptState(size_t slot = 0);

// Loads file into state as the editor's open command does, with the options of args, and applies
// their edits. False when the file was refused (the message already printed, beginning with the
// file's name for a command of several files); a failed step throws PelvarError with the message
// for the user. With origins, also notes where the items came from in the file, for a check.
bool LoadSkin(EditorState& state, const Arguments& args, const std::string& file,
              LineOrigins* origins = nullptr);

} // namespace pelvar::cli
