/*
 * Rebuilds the tree and matches old leaves to new ones through the catalogue entry both edit,
 * since node indices shift when lines come or go. The old map and node count are taken before
 * BuildTree, because the rebuild works on the same state.
 */
#include "core/editing/tree_rebuild.h"

#include "core/model/tree_layout.h"

#include <array>

namespace pelvar {
namespace {

using NodesOfEntries = std::vector<std::vector<int>>;

// For each entry, its leaves in tree order.
NodesOfEntries LeavesOfEntries(const std::array<int, kTreeSize>& map, size_t nodeCount) {
    NodesOfEntries leaves(kCatalogueSize + 1);
    for (size_t k = 0; k < nodeCount && k < map.size(); ++k)
        if (map[k] > 0 && map[k] <= kCatalogueSize)
            leaves[static_cast<size_t>(map[k])].push_back(static_cast<int>(k));
    return leaves;
}

} // namespace

std::vector<int> RebuildTree(EditorState& state) {
    const std::array<int, kTreeSize> oldMap = state.TreeItemIndex;
    const size_t oldCount = state.TreeNodes.size();
    BuildTree(state);
    MapTreeToCatalogue(state);
    const NodesOfEntries oldLeaves = LeavesOfEntries(oldMap, oldCount);
    const NodesOfEntries newLeaves = LeavesOfEntries(state.TreeItemIndex, state.TreeNodes.size());
    std::vector<int> renumbered(oldCount, -1);
    // Pairs the nth old leaf of an entry with its nth new one: old leaves 4 and 9 against new
    // leaves 5 and 11 give renumbered[4] = 5 and renumbered[9] = 11. With only 5 left, element 9
    // stays -1.
    for (size_t entry = 1; entry < oldLeaves.size(); ++entry)
        for (size_t n = 0; n < oldLeaves[entry].size() && n < newLeaves[entry].size(); ++n)
            renumbered[static_cast<size_t>(oldLeaves[entry][n])] = newLeaves[entry][n];
    return renumbered;
}

} // namespace pelvar
