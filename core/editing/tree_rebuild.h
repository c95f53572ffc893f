#pragma once

#include "core/model/editor_state.h"

#include <vector>

namespace pelvar {

// Builds the tree and its map to the catalogue again (BuildTree, MapTreeToCatalogue) once a
// parameter got or lost its line, and tells where the nodes went: element k is the new index of
// old node k. A leaf keeps its place among the leaves of its entry; a folder, or a leaf whose
// entry the new tree no longer shows, has none (-1).
std::vector<int> RebuildTree(EditorState& state);

} // namespace pelvar
