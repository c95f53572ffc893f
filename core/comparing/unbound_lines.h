#pragma once

#include "core/comparing/difference.h"
#include "core/model/editor_state.h"

#include <vector>

namespace pelvar {

// The lines that no entry of their file holds and that one file has and the other has not: the
// lines no entry is bound to, and before 1.4 a second line of an object's code.
// A line is its section, its key (letter case ignored; an object's code without leading zeros, as
// a save may write it after joining a run) and its text (ComparedText); each definition line of a
// polyline item counts alone. A line that only A has and one that only B has of the same section
// and key make one difference, a changed line; the others stand alone. In A's order, then the
// rest of B's in B's order.
std::vector<Difference> UnboundLineDifferences(const EditorState& a, const EditorState& b);

} // namespace pelvar
