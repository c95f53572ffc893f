#pragma once

#include "core/model/editor_state.h"

#include <string>

namespace pelvar {

// Comment of a polygon or polyline entry whose object the opened file lacks (cp1251).
const std::string& AbsentObjectComment();

// Ties every entry whose SpecialLoad is false to the first item of SkinLines of its NAME.
void BindGenericEntries(EditorState& state);

// Ties the entries between the POLYGONS and POLYLINES entries to the polygon items; an absent
// polygon gets the default definition.
void BindPolygonEntries(EditorState& state);

// Ties the entries between the POLYLINES and POINTS entries to the polyline items, by the rules of
// SkinVersion; an absent polyline gets the default definition. A version-1.4 scale number that is
// no integer, or outside 1 to 30, refuses the file (PelvarError).
void BindPolylineEntries(EditorState& state);

} // namespace pelvar
