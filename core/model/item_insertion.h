#pragma once

#include "core/model/editor_state.h"
#include "core/model/item.h"

#include <optional>

namespace pelvar {

// Giving an entry that the file lacks an item of its own, and taking it away again, with every
// other entry still addressing its own item. The writer inserts edited objects this way and the
// editor's added parameters go the same way.

// Where a new item stands: its position in SkinLines and in its list.
struct ItemPlace {
    int skinLine = 0;
    int listIndex = 0;
};

// The position in list of a copy of item; -1 when list holds none.
int PositionOfItem(const ItemList& list, const Item& item);

// Right after the item of the nearest entry before entryIndex whose item belongs to list; none
// when no such entry has one.
std::optional<ItemPlace> PlaceAfterPrecedingEntry(const EditorState& state, const ItemList& list,
                                                  int entryIndex);

// A general parameter's place: after the nearest preceding entry's item in the general part,
// else at its end, just before the first section header.
ItemPlace GeneralItemPlace(const EditorState& state, int entryIndex);

// Puts item at place into SkinLines and list; every entry and section line at or after the
// position moves one item down, and entry entryIndex takes the new item.
void InsertEntryItem(EditorState& state, ItemList& list, int entryIndex, const ItemPlace& place,
                     const Item& item);

// Takes entry entryIndex's item out of SkinLines and list again; the entries and section lines
// after it move one item up and the entry has no line. Does nothing for an entry without one.
void RemoveEntryItem(EditorState& state, ItemList& list, int entryIndex);

// Every entry whose LineIndex is at or after position moves one item down.
void ShiftLineIndexes(EditorState& state, int position);

} // namespace pelvar
