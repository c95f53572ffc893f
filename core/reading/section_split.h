#pragma once

#include "core/model/editor_state.h"
#include "core/model/item.h"
#include "core/reading/raw_lines.h"

#include <string>
#include <vector>

namespace pelvar {

// Sets PolygonsLine, PolylinesLine and PointsLine to the last item of lines whose first word (over
// blanks) is that section keyword (any letter case); -1 for a keyword no item has.
void FindSectionLines(EditorState& state, const RawLines& lines);

// The index after the last line of the section whose header stands at header: the index of the
// next section header, or count when the section runs to the end.
int SectionEnd(const EditorState& state, int header, int count);

// Throws the refusal of a file that lacks a section header; the message names the file.
void RequireSectionHeaders(const EditorState& state);

// Makes the lines items of the four section lists (empty beforehand): objects named by their code
// with parts ["0", rest], headers and general lines with ["-1", rest]; the lines of one polyline
// code become one item with a rest per line.
void SplitSections(EditorState& state, const RawLines& lines);

// SkinLines := the general items, then the polygons, polylines and points lists, sharing their
// parts; the three header indexes point into it.
void RebuildSkinLines(EditorState& state);

// For each item that SplitSections and RebuildSkinLines would make of the lines, in the order of
// the rebuilt SkinLines, how many value texts it would have; without making them.
std::vector<int> ItemTextCounts(const EditorState& state, const RawLines& lines);

} // namespace pelvar
