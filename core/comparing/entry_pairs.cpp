#include "core/comparing/entry_pairs.h"

#include "core/model/text.h"

#include <unordered_map>
#include <unordered_set>

namespace pelvar {

namespace {

using KeyIndex = std::unordered_map<std::string, int>;

// Each key, upper-cased, with its first entry, as FindEntryByKey finds it.
KeyIndex IndexByKey(const EditorState& state) {
    KeyIndex index;
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        index.emplace(UpperCase(state.ItemsForEditing[static_cast<size_t>(i)].NAMECFG), i);
    return index;
}

struct Leaf {
    std::string key; // upper-cased
    std::string caption;
};

// The leaves of the state's tree whose keys the other catalogue holds too, in tree order.
std::vector<Leaf> SharedLeaves(const EditorState& state, const KeyIndex& other) {
    std::vector<Leaf> leaves;
    for (size_t k = 0; k < state.TreeNodes.size() && k < state.TreeItemIndex.size(); ++k) {
        const int entry = state.TreeItemIndex[k];
        if (entry == 0)
            continue;
        std::string key = UpperCase(state.ItemsForEditing[static_cast<size_t>(entry)].NAMECFG);
        if (other.contains(key))
            leaves.push_back({std::move(key), state.TreeNodes[k].caption});
    }
    return leaves;
}

std::unordered_set<std::string> KeysOf(const std::vector<Leaf>& leaves) {
    std::unordered_set<std::string> keys;
    for (const Leaf& leaf : leaves)
        keys.insert(leaf.key);
    return keys;
}

// The two trees' leaves as one sequence: both trees come from layouts of one order (the same file
// for one version), each lacking the general parameters its file lacks.
std::vector<Leaf> MergedLeaves(const std::vector<Leaf>& a, const std::vector<Leaf>& b) {
    const std::unordered_set<std::string> inA = KeysOf(a);
    const std::unordered_set<std::string> inB = KeysOf(b);
    std::unordered_set<std::string> taken;
    std::vector<Leaf> merged;
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && taken.contains(a[i].key)) {
            ++i;
        } else if (j < b.size() && taken.contains(b[j].key)) {
            ++j;
        } else {
            // A's leaf, unless it is still to come in B and B's is not in A: then B's is first.
            const bool fromB = i == a.size() || (j < b.size() && a[i].key != b[j].key &&
                                                 inB.contains(a[i].key) && !inA.contains(b[j].key));
            const Leaf& leaf = fromB ? b[j++] : a[i++];
            taken.insert(leaf.key);
            merged.push_back(leaf);
        }
    }
    return merged;
}

} // namespace

std::vector<EntryPair> PairEntries(const EditorState& a, const EditorState& b) {
    const KeyIndex keysA = IndexByKey(a);
    const KeyIndex keysB = IndexByKey(b);
    std::vector<EntryPair> pairs;
    std::unordered_set<std::string> paired;
    for (const Leaf& leaf : MergedLeaves(SharedLeaves(a, keysB), SharedLeaves(b, keysA))) {
        pairs.push_back({keysA.at(leaf.key), keysB.at(leaf.key), leaf.caption});
        paired.insert(leaf.key);
    }
    const int count = CatalogueCount(a);
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = a.ItemsForEditing[static_cast<size_t>(i)];
        const std::string key = UpperCase(entry.NAMECFG);
        const auto inB = keysB.find(key);
        if (inB != keysB.end() && keysA.at(key) == i && paired.insert(key).second)
            pairs.push_back({i, inB->second, entry.NAME});
    }
    return pairs;
}

} // namespace pelvar
