/*
 * Keeps SkinLines, the list holding copies of its items, and the line positions stored in entries
 * and section lines in step when an item comes or goes. An entry stores a position and not an
 * item, so its place in a list is found through SkinLines: position to item, then item to its copy
 * in the list. Insertion moves the stored positions by 1 and removal by -1, each together with the
 * change of both lists.
 */
#include "core/model/item_insertion.h"

namespace pelvar {
namespace {

const TRecItem& Entry(const EditorState& state, int index) {
    return state.ItemsForEditing[static_cast<size_t>(index)];
}

// The entry's item, or null when the entry has no line.
const Item* ItemOf(const EditorState& state, const TRecItem& entry) {
    if (entry.LineIndex < 0 || entry.LineIndex >= static_cast<int>(state.SkinLines.size()))
        return nullptr;
    return &state.SkinLines[static_cast<size_t>(entry.LineIndex)];
}

void ShiftEntryLines(EditorState& state, int position, int step) {
    // Entries count from 1; entry 0 is left as it is.
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        int& line = state.ItemsForEditing[static_cast<size_t>(i)].LineIndex;
        // An entry without a line holds a negative index, which stays below every valid position
        // and so is not moved.
        if (line >= position)
            line += step;
    }
}

// Every entry and section line at or after position moves by step items.
void ShiftLines(EditorState& state, int position, int step) {
    ShiftEntryLines(state, position, step);
    for (int* line : {&state.PolygonsLine, &state.PolylinesLine, &state.PointsLine})
        if (*line >= position)
            *line += step;
}

} // namespace

int PositionOfItem(const ItemList& list, const Item& item) {
    // Compared by identity: another item with equal key and parts is no match.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].SameItem(item))
            return static_cast<int>(i);
    return -1;
}

std::optional<ItemPlace> PlaceAfterPrecedingEntry(const EditorState& state, const ItemList& list,
                                                  int entryIndex) {
    for (int a = entryIndex - 1; a >= 1; --a) {
        const Item* item = ItemOf(state, Entry(state, a));
        const int listIndex = item != nullptr ? PositionOfItem(list, *item) : -1;
        if (listIndex >= 0)
            return ItemPlace{Entry(state, a).LineIndex + 1, listIndex + 1};
    }
    return std::nullopt;
}

// SkinLines holds the general part first, then the sections.
ItemPlace GeneralItemPlace(const EditorState& state, int entryIndex) {
    // One number serves both positions because the general part leads SkinLines: with 12 general
    // items the place is {12, 12}.
    const int end = static_cast<int>(state.ParamsList.size());
    return PlaceAfterPrecedingEntry(state, state.ParamsList, entryIndex)
        .value_or(ItemPlace{end, end});
}

void InsertEntryItem(EditorState& state, ItemList& list, int entryIndex, const ItemPlace& place,
                     const Item& item) {
    // Shifted before the entry gets its line; the other way round its own index would move on too.
    ShiftLines(state, place.skinLine, 1);
    state.ItemsForEditing[static_cast<size_t>(entryIndex)].LineIndex = place.skinLine;
    list.insert(list.begin() + place.listIndex, item);
    state.SkinLines.insert(state.SkinLines.begin() + place.skinLine, item);
}

void RemoveEntryItem(EditorState& state, ItemList& list, int entryIndex) {
    TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(entryIndex)];
    const Item* item = ItemOf(state, entry);
    if (item == nullptr)
        return;
    const int position = entry.LineIndex;
    // Searched while item is still good: it points into SkinLines, and the erase below ends that.
    if (const int listIndex = PositionOfItem(list, *item); listIndex >= 0)
        list.erase(list.begin() + listIndex);
    state.SkinLines.erase(state.SkinLines.begin() + position);
    entry.LineIndex = -1;
    // With position 5 removed, 6 becomes 5 and 4 stays.
    ShiftLines(state, position + 1, -1);
}

// Unlike InsertEntryItem, this leaves the three section lines where they are.
void ShiftLineIndexes(EditorState& state, int position) {
    ShiftEntryLines(state, position, 1);
}

} // namespace pelvar
