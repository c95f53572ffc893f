#pragma once

#include "core/model/editor_state.h"
#include "core/reading/raw_lines.h"

#include <vector>

namespace pelvar {

// Of the lines with equal keys within one part of the file (the general part or one section,
// the header that follows the part taking part too), only the last is kept: the last once the
// sections are sorted (SortSectionLines), which the lines, in the order of the file, still await.
// A key is the first word over blanks of the line's value (upper-cased when the line has a
// comment); in the POLYLINES section of a version-1.4 file, the first and the last word, so each
// scale keeps its own line. Section headers are always kept; lines of blanks only are deleted. The
// section header indexes follow.
void RemoveDuplicateLines(EditorState& state, RawLines& lines);

// For each line, the index of the line that the duplicate removal keeps in its place: its own
// when it stays, that of the line of equal key that replaces it, -1 for a line of blanks only.
std::vector<int> KeptLineIndexes(const EditorState& state, const RawLines& lines);

// The duplicate removal with the kept indexes of the lines known already.
void RemoveDuplicateLines(EditorState& state, RawLines& lines, const std::vector<int>& kept);

} // namespace pelvar
