#pragma once

#include "core/model/editor_state.h"
#include "core/model/prompts.h"

#include <string>
#include <string_view>

namespace pelvar {

// The version its version line spells: 11 to 14 for 1.1 to 1.4, any other two-digit number as
// well, -1 when the file has no usable version line. Throws PelvarError when the file cannot be
// read or when the two characters of the version do not make an integer ("A.B").
int DetectSkinVersion(const std::string& path);
// The same for the text of a file.
int SkinVersionOfText(std::string_view text);

// Reads state.OpenFileName into the file model: SkinVersion, the screen-variant choice,
// SkinLines, the four section lists and the header indexes. A file of an unknown version is
// refused with a message (false, only SkinVersion changed); a file that cannot be read or is
// malformed throws PelvarError and leaves the model as it was, SkinVersion aside.
bool LoadSkinFile(EditorState& state, Prompts& prompts);

// Normalises and splits the text of a skin file of version state.SkinVersion into SkinLines and
// the section lists. Throws PelvarError for a refused file, leaving state unchanged.
void ReadSkinText(EditorState& state, std::string text);

} // namespace pelvar
