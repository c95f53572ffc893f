#pragma once

#include "core/model/editor_state.h"
#include "core/model/item.h"

#include <string>

namespace pelvar {

// The entry a tree node edits, and the lines a panel shows of it. Texts are cp1251.

// The catalogue index of the entry that tree node currentItem edits; 0 when there is none
// (currentItem -1, a folder, or a leaf without entry).
int EntryOfNode(const EditorState& state, int currentItem);

// The entry that tree node currentItem edits; null when there is none.
const TRecItem* ShownEntry(const EditorState& state, int currentItem);
TRecItem* ShownEntry(EditorState& state, int currentItem);

// The SkinLines item bound to the entry, or null when the entry has none (no file loaded,
// LineIndex -1).
const Item* FileItem(const EditorState& state, const TRecItem& entry);
// The name as the file writes it, one space, the item's first file line (ValueText).
std::string FileLine(const Item& item);
// The first file line without comment, trimmed.
std::string FileValue(const Item& item);
// NAME, one space, DefaultValue.
std::string DefaultLine(const TRecItem& entry);

} // namespace pelvar
