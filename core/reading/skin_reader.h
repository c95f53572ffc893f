#pragma once

#include "core/model/editor_state.h"
#include "core/model/prompts.h"
#include "core/model/skin_version.h"
#include "core/reading/line_origins.h"
#include "core/reading/raw_lines.h"
#include "core/reading/reading_steps.h"

#include <string>
#include <string_view>

namespace pelvar {

// The version its version line spells: 11 to 14 for 1.1 to 1.4, any other two-digit number as
// well, -1 when the file has no usable version line. Throws PelvarError when the file cannot be
// read or when the two characters of the version do not make an integer ("A.B").
int DetectSkinVersion(const std::string& path);

// Reads state.OpenFileName into the file model: SkinVersion, the screen-variant choice,
// SkinLines, the four section lists and the header indexes. A file of an unknown version is
// refused with a message (false, only SkinVersion changed); a file that cannot be read or is
// malformed throws PelvarError and leaves the model as it was, SkinVersion aside. With origins,
// also notes where the items came from in the file, as TraceLineOrigins would find them, without
// a second read: for a check of the file just read.
bool LoadSkinFile(EditorState& state, Prompts& prompts, LineOrigins* origins = nullptr);

// Normalises and splits the text of a skin file of version state.SkinVersion into SkinLines and
// the section lists. Throws PelvarError for a refused file, leaving state unchanged (and origins).
// With origins, notes where the items came from, as LoadSkinFile does.
void ReadSkinText(EditorState& state, FileText text, LineOrigins* origins = nullptr);

} // namespace pelvar
