/*
 * Goes from a tree node to its catalogue entry through TreeItemIndex, and from an entry to its
 * skin file line through LineIndex, then builds the texts shown for either. Both steps check the
 * index first and give 0 or null for a missing link.
 */
#include "core/editing/shown_entry.h"

#include "core/model/item_text.h"
#include "core/model/tables.h"
#include "core/model/value_grammar.h"

#include <utility>

namespace pelvar {

int EntryOfNode(const EditorState& state, int currentItem) {
    if (currentItem < 0 || currentItem >= kTreeSize)
        return 0;
    return state.TreeItemIndex[static_cast<size_t>(currentItem)];
}

const TRecItem* ShownEntry(const EditorState& state, int currentItem) {
    const int index = EntryOfNode(state, currentItem);
    // Index 0 means no entry; kCatalogueSize itself is still valid, as entries count from 1.
    if (index <= 0 || index > kCatalogueSize)
        return nullptr;
    return &state.ItemsForEditing[static_cast<size_t>(index)];
}

TRecItem* ShownEntry(EditorState& state, int currentItem) {
    // as_const picks the const overload, without which this would call itself forever; casting
    // const away is allowed because state came in non-const.
    return const_cast<TRecItem*>(ShownEntry(std::as_const(state), currentItem));
}

const Item* FileItem(const EditorState& state, const TRecItem& entry) {
    if (!state.FileLoaded || entry.LineIndex < 0 ||
        entry.LineIndex >= static_cast<int>(state.SkinLines.size()))
        return nullptr;
    return &state.SkinLines[static_cast<size_t>(entry.LineIndex)];
}

std::string FileLine(const Item& item) {
    return std::string(item.Key()) + " " + ValueText(item);
}

std::string FileValue(const Item& item) {
    return ValuePart(ValueText(item));
}

std::string DefaultLine(const TRecItem& entry) {
    return entry.NAME + " " + entry.DefaultValue;
}

} // namespace pelvar
