/*
 * Resolves a finding to a catalogue entry, a tree node and a scale row. The constructor fills both
 * tables from the skin's state and Of only reads them, so a later change to the catalogue or the
 * tree needs a new object.
 */
#include "core/checking/finding_target.h"

#include "core/model/editor_kind_numbers.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/reading/entry_place.h"

#include <algorithm>

namespace pelvar {

FindingTargets::FindingTargets(const CheckedSkin& skin)
    : skin_(skin), nodes_(static_cast<size_t>(kCatalogueSize) + 1, -1) {
    const EditorState& state = skin.State();
    // The first entry of a key, as FindEntryByKey takes it.
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        entries_.emplace(UpperCase(state.ItemsForEditing[static_cast<size_t>(i)].NAMECFG), i);
    const size_t shown = std::min(state.TreeNodes.size(), state.TreeItemIndex.size());
    // Walks backwards so that the first node showing an entry wins: if nodes 3 and 7 both show
    // entry 5, 7 is stored and then overwritten by 3.
    for (size_t k = shown; k-- > 0;) {
        const int entry = state.TreeItemIndex[k];
        if (entry > 0 && entry <= kCatalogueSize)
            nodes_[static_cast<size_t>(entry)] = static_cast<int>(k);
    }
}

FindingTarget FindingTargets::Of(const Finding& finding) const {
    // The finding's key is UTF-8 while the table is keyed in upper-case cp1251, so both
    // conversions are needed to match. A key the catalogue lacks gives the empty target.
    const auto found = entries_.find(UpperCase(Utf8ToCp1251(finding.key)));
    if (found == entries_.end())
        return {};
    FindingTarget target{found->second, nodes_[static_cast<size_t>(found->second)], 0};
    const EditorState& state = skin_.State();
    const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(target.entry)];
    if (finding.line == 0 || !HasScaleRows(entry.TYPEITEM) || entry.LineIndex < 0 ||
        static_cast<size_t>(entry.LineIndex) >= state.SkinLines.size())
        return target;
    // The row of the definition on the finding's line, whether that line fills it or a later one.
    const Item& item = state.SkinLines[static_cast<size_t>(entry.LineIndex)];
    // The loop runs on after a match: of several definitions on that line, the last decides the
    // row.
    for (size_t k = 1; k < item.PartCount(); ++k)
        if (skin_.Line(entry.LineIndex, k) == finding.line)
            target.row = DefinitionRow(ValuePart(item.Part(k)));
    return target;
}

} // namespace pelvar
