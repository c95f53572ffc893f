#pragma once

#include "core/model/editor_state.h"

namespace pelvar {

// Writing every entry's value and comment into its item, and inserting the items of edited
// objects that the opened file lacked.

// The generic pass, then ApplyPolygonEntries, then ApplyPolylineEntries.
void ApplyEntriesToLines(EditorState& state);
void ApplyPolygonEntries(EditorState& state);
void ApplyPolylineEntries(EditorState& state);

} // namespace pelvar
