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

// The entries of the keys both catalogues hold (letter case ignored), each once, in the order of
// the tree layout files (a key only B's layout has where B's has it), then those no layout has
// (the sections) in A's catalogue order. Captioned as A's tree shows them, else B's, else by their
// NAME. Fails as TreeLayoutKeys does.
std::vector<EntryPair> PairEntries(const EditorState& a, const EditorState& b);

} // namespace pelvar
