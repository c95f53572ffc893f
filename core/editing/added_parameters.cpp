/*
 * Gives general parameters that lack a line in the opened file a value and a line, and takes the
 * line away again. OfferedParameters passes the leaves of the tree layout through
 * IsAddableParameter. AddParameter fills in the entry's defaults and flags, then leaves the
 * insertion to RestoreParameterLine, so a first add and a redo place the line by the same path.
 * EditHistory wraps these calls and restores the entry's own content itself.
 */
#include "core/editing/added_parameters.h"

#include "core/model/item_insertion.h"
#include "core/model/text.h"
#include "core/model/tree_layout.h"
#include "core/model/value_grammar.h"
#include "core/model/version_parameters.h"
#include "core/model/words.h"

#include <algorithm>

namespace pelvar {
namespace {

// The line's value as reading takes it back: a two-variant value holds both alternatives.
std::string LineText(const EditorState& state, const TRecItem& entry) {
    if (!entry.SpecFor11)
        return entry.Values[1];
    // Values[1] belongs to the current screen variant, so the other alternative comes from
    // ValueQVGA when UseVGA is set and from ValueVGA otherwise.
    const std::string& other = state.UseVGA ? entry.ValueQVGA : entry.ValueVGA;
    return TwoVariantText(entry.Values[1], other, state.UseVGA, state.ParamSeparator);
}

std::string Alternative(const std::string& defaultValue) {
    return GetWord(2, defaultValue, BlankSet);
}

} // namespace

bool IsAbsentParameter(const TRecItem& entry) {
    return entry.LineIndex < 0 && !entry.SpecialLoad && !entry.ItsPolygon && !entry.ItsPolyline &&
           !entry.ItsPoint && !entry.NAME.empty();
}

bool IsAddableParameter(const EditorState& state, const TRecItem& entry) {
    return IsAbsentParameter(entry) && IsParameterOfVersion(state, entry);
}

std::vector<OfferedParameter> OfferedParameters(const EditorState& state) {
    const std::vector<LayoutLeaf> leaves = TreeLayoutLeaves(state);
    std::vector<std::string> keys;
    for (const LayoutLeaf& leaf : leaves)
        keys.push_back(leaf.key);
    const std::vector<int> entries = FindEntriesByKeys(state, keys);
    std::vector<OfferedParameter> offered;
    for (size_t k = 0; k < leaves.size(); ++k) {
        // The entries run parallel to the leaves: entries[k] is looked up by the key of leaves[k].
        const int index = entries[k];
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(index)];
        const bool listed = std::any_of(offered.begin(), offered.end(),
                                        [index](const auto& item) { return item.entry == index; });
        // Index 0 stands for no entry. When several leaves lead to the same entry, the first one
        // gives the caption.
        if (index != 0 && !listed && IsAddableParameter(state, entry))
            offered.push_back({index, leaves[k].caption, entry.NAMECFG});
    }
    return offered;
}

void AddParameter(EditorState& state, int entry) {
    TRecItem& added = state.ItemsForEditing[static_cast<size_t>(entry)];
    if (!IsAddableParameter(state, added))
        return;
    added.Values[1] = added.DefaultValue;
    if (added.SpecFor11) {
        added.ValueQVGA = Alternative(added.DefaultValueQVGA);
        added.ValueVGA = Alternative(added.DefaultValueVGA);
    }
    added.Edited = true;
    state.FileModified = true;
    // Comes last, because the line's text is built from the values set above.
    RestoreParameterLine(state, entry);
}

void RestoreParameterLine(EditorState& state, int entry) {
    const TRecItem& added = state.ItemsForEditing[static_cast<size_t>(entry)];
    // Only absence is tested here, not the version, as the entry passed that test when it was
    // first added.
    if (!IsAbsentParameter(added))
        return;
    const Item item(added.NAME, {"-1", LineText(state, added)});
    InsertEntryItem(state, state.ParamsList, entry, GeneralItemPlace(state, entry), item);
}

void RemoveParameterLine(EditorState& state, int entry) {
    RemoveEntryItem(state, state.ParamsList, entry);
}

} // namespace pelvar
