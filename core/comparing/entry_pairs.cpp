#include "core/comparing/entry_pairs.h"

#include "core/model/text.h"
#include "core/model/tree_layout.h"

#include <unordered_map>
#include <unordered_set>

namespace pelvar {

namespace {

using KeyIndex = std::unordered_map<std::string, int>;
using Captions = std::unordered_map<std::string, std::string>;

// Each key, upper-cased, with its first entry, as FindEntryByKey finds it.
KeyIndex IndexByKey(const EditorState& state) {
    KeyIndex index;
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        index.emplace(UpperCase(state.ItemsForEditing[static_cast<size_t>(i)].NAMECFG), i);
    return index;
}

// The keys of the state's tree layout, upper-cased, that the other catalogue holds too, in layout
// order: the whole layout, since each file's tree lacks the parameters its file lacks.
std::vector<std::string> SharedLayoutKeys(const EditorState& state, const KeyIndex& other) {
    std::vector<std::string> keys;
    for (const std::string& key : TreeLayoutKeys(state))
        if (std::string upper = UpperCase(key); other.contains(upper))
            keys.push_back(std::move(upper));
    return keys;
}

// Both layouts' keys as one sequence, each once: A's, with a key only B's layout has put before
// the first key of A's that comes after it in B's. For one version the layouts are the same.
std::vector<std::string> MergedKeys(const std::vector<std::string>& a,
                                    const std::vector<std::string>& b) {
    const std::unordered_set<std::string> inA(a.begin(), a.end());
    const std::unordered_set<std::string> inB(b.begin(), b.end());
    std::unordered_set<std::string> taken;
    std::vector<std::string> merged;
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && taken.contains(a[i])) {
            ++i;
        } else if (j < b.size() && taken.contains(b[j])) {
            ++j;
        } else {
            const bool fromB = i == a.size() || (j < b.size() && !inA.contains(b[j]));
            const std::string& key = fromB ? b[j++] : a[i++];
            taken.insert(key);
            merged.push_back(key);
        }
    }
    return merged;
}

// The captions of the tree's leaves by upper-cased key.
Captions TreeCaptions(const EditorState& state) {
    Captions captions;
    for (size_t k = 0; k < state.TreeNodes.size() && k < state.TreeItemIndex.size(); ++k)
        if (const int entry = state.TreeItemIndex[k]; entry != 0)
            captions.emplace(UpperCase(state.ItemsForEditing[static_cast<size_t>(entry)].NAMECFG),
                             state.TreeNodes[k].caption);
    return captions;
}

// The caption of A's tree, else of B's, else the entry's NAME.
std::string CaptionOf(const std::string& key, const Captions& a, const Captions& b,
                      const TRecItem& entry) {
    if (const auto found = a.find(key); found != a.end())
        return found->second;
    if (const auto found = b.find(key); found != b.end())
        return found->second;
    return entry.NAME;
}

} // namespace

std::vector<EntryPair> PairEntries(const EditorState& a, const EditorState& b) {
    const KeyIndex keysA = IndexByKey(a);
    const KeyIndex keysB = IndexByKey(b);
    const auto captionsA = TreeCaptions(a);
    const auto captionsB = TreeCaptions(b);
    std::vector<EntryPair> pairs;
    std::unordered_set<std::string> paired;
    const auto add = [&](const std::string& key) {
        const int indexA = keysA.at(key);
        pairs.push_back(
            {indexA, keysB.at(key),
             CaptionOf(key, captionsA, captionsB, a.ItemsForEditing[static_cast<size_t>(indexA)])});
        paired.insert(key);
    };
    for (const std::string& key :
         MergedKeys(SharedLayoutKeys(a, keysB), SharedLayoutKeys(b, keysA)))
        add(key);
    const int count = CatalogueCount(a);
    for (int i = 1; i <= count; ++i) {
        const std::string key = UpperCase(a.ItemsForEditing[static_cast<size_t>(i)].NAMECFG);
        if (keysB.contains(key) && keysA.at(key) == i && !paired.contains(key))
            add(key);
    }
    return pairs;
}

} // namespace pelvar
