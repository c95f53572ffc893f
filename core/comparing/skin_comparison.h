#pragma once

#include "core/comparing/difference.h"
#include "core/model/editor_state.h"

#include <vector>

namespace pelvar {

// The differences between two loaded skins at the level of their parameters, as an author
// reviewing a change reads them: the versions when they differ; every entry of a key both
// catalogues hold whose value or comment differs, in the trees' order (PairEntries), a 1.4
// polyline row by row (without a row that a save drops as the next one's repeat); the unbound lines
// one file has and the other not (UnboundLineDifferences). Values are compared as the models hold
// them (ComparedText): two saves of one file, or a file and its save, have none. A polyline of a
// file before 1.4 compared with one of a 1.4 file holds its definition in the default row, where
// a 1.4 file puts a line without scale number. A two-variant 1.1 value is compared as a save writes
// it, both variants. Reads the tree layout files again for their order
// (PairEntries).
std::vector<Difference> CompareSkins(const EditorState& a, const EditorState& b);

} // namespace pelvar
