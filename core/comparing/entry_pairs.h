#pragma once

#include "core/model/editor_state.h"

#include <string>
#include <vector>

namespace pelvar {

// An entry that both catalogues hold: its index in each and the caption it is shown by (cp1251).
struct EntryPair {
    int a = 0;
    int b = 0;
    std::string caption;
};

// The entries of the keys both catalogues hold (letter case ignored), in the order of the trees:
// the leaves of A's tree, with those only B's tree shows where B's tree has them, then the
// entries no tree shows (the sections, the parameters both files lack) in A's catalogue order,
// captioned by their NAME. Each key once.
std::vector<EntryPair> PairEntries(const EditorState& a, const EditorState& b);

} // namespace pelvar
