#pragma once

#include "core/model/editor_state.h"

#include <string_view>
#include <vector>

namespace pelvar {

// Turns state.OutputLines, the prepared copy of a version-1.2 file (or of a 1.1 file after
// Convert11To12), into the lines of a version-1.3 file: polylines in the 1.3 word layout, the
// track, route and traffic-jam colours as the polyline objects 100 to 120. Changes OutputLines
// only. A polyline whose second or fifth word is no decimal integer stops the conversion with
// PelvarError.
void Convert12To13(EditorState& state);

// The codes of the polyline objects that Convert12To13 makes of general parameters; it reads
// their defaults from the catalogue entries of those NAMEs.
std::vector<std::string_view> NewPolylineCodes13();

} // namespace pelvar
