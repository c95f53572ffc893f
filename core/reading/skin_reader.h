#pragma once

#include "core/model/editor_state.h"
#include "core/model/prompts.h"
#include "core/model/skin_version.h"
#include "core/reading/raw_lines.h"

#include <string>
#include <string_view>

namespace pelvar {

// The bytes of the skin file at path; PelvarError naming the file and the reason when it cannot
// be read.
std::string ReadSkinBytes(const std::string& path);

// The version its version line spells: 11 to 14 for 1.1 to 1.4, any other two-digit number as
// well, -1 when the file has no usable version line. Throws PelvarError when the file cannot be
// read or when the two characters of the version do not make an integer ("A.B").
int DetectSkinVersion(const std::string& path);

// Reads state.OpenFileName into the file model: SkinVersion, the screen-variant choice,
// SkinLines, the four section lists and the header indexes. A file of an unknown version is
// refused with a message (false, only SkinVersion changed); a file that cannot be read or is
// malformed throws PelvarError and leaves the model as it was, SkinVersion aside.
bool LoadSkinFile(EditorState& state, Prompts& prompts);

// The lines of a skin file of version state.SkinVersion made ready for the duplicate removal:
// trimmed, without comment and empty lines, the section headers found (refused without one,
// PelvarError) and the code ranges written out, all in the order of the file. Sets the header
// indexes of state. The blanks are collapsed and the sections sorted only after the duplicate
// removal (OrderKeptSkinLines): the steps up to it read words over blanks, and most
// lines of a large file are gone by then.
void NormaliseSkinLines(EditorState& state, RawLines& lines);

// The lines the duplicate removal kept, made ready for splitting: blanks collapsed, sections
// sorted.
void OrderKeptSkinLines(const EditorState& state, RawLines& lines);

// Normalises and splits the text of a skin file of version state.SkinVersion into SkinLines and
// the section lists. Throws PelvarError for a refused file, leaving state unchanged.
void ReadSkinText(EditorState& state, std::string text);

} // namespace pelvar
