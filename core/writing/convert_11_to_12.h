#pragma once

#include "core/model/editor_state.h"
#include "core/model/item.h"

namespace pelvar {

// Turns state.OutputLines, the prepared copy of an opened version-1.1 file, into the lines of a
// version-1.2 file for the chosen screen variant. Changes OutputLines only.
void Convert11To12(EditorState& state);

// The part of it that turns the polylines of lines (a list holding a POLYLINES section) into
// single-variant definitions, when the file holds both variants; reads the state only.
void ReducePolylineVariants(const EditorState& state, ItemList& lines);

} // namespace pelvar
