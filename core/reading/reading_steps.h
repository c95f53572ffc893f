#pragma once

#include "core/model/editor_state.h"
#include "core/model/text_file.h"
#include "core/reading/raw_lines.h"

#include <string>

namespace pelvar {

// The steps of reading a skin file up to the duplicate removal and after it, before its lines
// become items: for the skin reader and for the trace of where the lines go.

// The bytes of the skin file at path; PelvarError naming the file and the reason when it cannot
// be read.
std::string ReadSkinBytes(const std::string& path);
// The same bytes, mapped where the system allows it: for a read that lets them go once its items
// hold copies of what they need (RequireWholeFile then tells whether they were all the file's).
FileText MapSkinBytes(const std::string& path);

// Refuses (PelvarError naming the file) what was read of a mapped file that shrank meanwhile:
// some of its bytes read as zeros.
void RequireWholeFile(const std::string& path, const RawLines& lines);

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

} // namespace pelvar
