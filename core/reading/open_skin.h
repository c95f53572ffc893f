#pragma once

#include "core/model/editor_state.h"
#include "core/model/prompts.h"
#include "core/reading/line_origins.h"

#include <string>

namespace pelvar {

// The open command's load sequence for the skin file at path (UTF-8): reading, catalogue, tree,
// screen variants and binding. Works on a copy and replaces state only when every step succeeded:
// a refused file (false, the message already shown through prompts) or an error (PelvarError)
// leaves state exactly as it was. With origins, also notes where the items came from in the file
// (LoadSkinFile), set only when the load succeeded.
bool OpenSkinFile(EditorState& state, Prompts& prompts, const std::string& path,
                  LineOrigins* origins = nullptr);

} // namespace pelvar
