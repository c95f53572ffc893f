#include "core/writing/apply_entries.h"

#include "core/model/entry_ranges.h"
#include "core/model/errors.h"
#include "core/model/item_text.h"
#include "core/model/scale_rows.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"
#include "core/writing/written_values.h"

#include <algorithm>
#include <vector>

namespace pelvar {
namespace {

TRecItem& Entry(EditorState& state, int index) {
    return state.ItemsForEditing[static_cast<size_t>(index)];
}

// The entry's item, or null when the entry has no line.
Item* LineOf(EditorState& state, const TRecItem& entry) {
    if (entry.LineIndex < 0 || entry.LineIndex >= static_cast<int>(state.SkinLines.size()))
        return nullptr;
    return &state.SkinLines[static_cast<size_t>(entry.LineIndex)];
}

int IndexOfShared(const ItemList& list, const LineParts& parts) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].parts == parts)
            return static_cast<int>(i);
    return -1;
}

// Where the item of a new object goes: after the item of the nearest preceding entry whose item
// belongs to the section, else after the section header.
struct Anchor {
    int skinLine = -1;
    int listIndex = -1;
};

Anchor FindAnchor(EditorState& state, const ItemList& list, int entryIndex) {
    for (int a = entryIndex - 1; a >= 1; --a) {
        const Item* item = LineOf(state, Entry(state, a));
        const int listIndex = item ? IndexOfShared(list, item->parts) : -1;
        if (listIndex >= 0)
            return {Entry(state, a).LineIndex, listIndex};
    }
    const int header = list.empty() ? -1 : IndexOfShared(state.SkinLines, list.front().parts);
    if (header < 0)
        throw PelvarError("Нет раздела, в который можно вставить объект \"" +
                          Cp1251ToUtf8(Entry(state, entryIndex).NAME) + "\".");
    return {header, 0};
}

void ShiftSectionLines(EditorState& state, int position) {
    for (int* line : {&state.PolygonsLine, &state.PolylinesLine, &state.PointsLine})
        if (*line >= position)
            ++*line;
}

// Objects inserted for one-letter codes are keyed right-aligned in two characters (" 5").
std::string InsertedKey(const std::string& name) {
    return name.size() < 2 ? std::string(2 - name.size(), ' ') + name : name;
}

void InsertObjectItem(EditorState& state, ItemList& list, int entryIndex,
                      const std::vector<std::string>& valueTexts) {
    const Anchor anchor = FindAnchor(state, list, entryIndex);
    const int position = anchor.skinLine + 1;
    ShiftLineIndexes(state, position);
    ShiftSectionLines(state, position);
    TRecItem& entry = Entry(state, entryIndex);
    entry.LineIndex = position;
    std::vector<std::string> parts = {"0"};
    parts.insert(parts.end(), valueTexts.begin(), valueTexts.end());
    const Item item{InsertedKey(entry.NAME), MakeParts(std::move(parts))};
    list.insert(list.begin() + anchor.listIndex + 1, item);
    state.SkinLines.insert(state.SkinLines.begin() + position, item);
}

} // namespace

void ShiftLineIndexes(EditorState& state, int position) {
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        if (Entry(state, i).LineIndex >= position)
            ++Entry(state, i).LineIndex;
}

void ApplyPolygonEntries(EditorState& state) {
    const EntryRange range = PolygonEntryRange(state);
    for (int i = range.first; i <= range.last; ++i) {
        const TRecItem& entry = Entry(state, i);
        const std::string text = entry.Values[1] + CommentSuffix(state, entry);
        if (Item* item = LineOf(state, entry))
            SetValueText(*item, text);
        else if (NeedsInsertion(entry))
            InsertObjectItem(state, state.PolygonsList, i, {text});
    }
}

void ApplyPolylineEntries(EditorState& state) {
    const EntryRange range = PolylineEntryRange(state);
    for (int i = range.first; i <= range.last; ++i) {
        const TRecItem& entry = Entry(state, i);
        if (Item* item = LineOf(state, entry))
            ReplaceValueTexts(*item, HeldValueTexts(state, entry), state.SkinVersion >= 14);
        else if (NeedsInsertion(entry))
            InsertObjectItem(state, state.PolylinesList, i, PolylineValueTexts(state, entry));
    }
}

void ApplyEntriesToLines(EditorState& state) {
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = Entry(state, i);
        if (Item* item = LineOf(state, entry))
            SetValueText(*item, GenericValueText(state, entry));
    }
    ApplyPolygonEntries(state);
    ApplyPolylineEntries(state);
}

} // namespace pelvar
