#pragma once

#include "core/model/editor_state.h"
#include "core/reading/raw_lines.h"

#include <string_view>

namespace pelvar {

// Each object line of the section whose end code is above its code becomes, in its place, one line
// per code, each with end code "0" and the same definition (its blanks collapsed). Inserted codes
// are written with 2 hex digits for polygons, 4 for points and without leading zeros for
// polylines. A range reaching beyond the codes its section can write is refused (PelvarError).
// Each moves the section header indexes that follow its insertions.
void ExpandPolygonRanges(EditorState& state, RawLines& lines);
void ExpandPointRanges(EditorState& state, RawLines& lines);
void ExpandPolylineRanges(EditorState& state, RawLines& lines);

// Sorts the object lines of each section by code, stably; polyline lines of one code then by
// ScaleKey. The duplicate removal comes before, reading the lines in the order of the file, and
// keeps of each key the line this sorting puts last: only the lines it keeps are sorted.
void SortSectionLines(const EditorState& state, RawLines& lines);

// The scale number that ends a version-1.4 polyline line (the last word over blanks before any
// comment, when of at most two characters and decimal); 100 for a line without one.
int ScaleKey(std::string_view line);
// The same for the last word of a line's text before its comment, found already.
int ScaleKeyOfWord(std::string_view lastWord);

} // namespace pelvar
