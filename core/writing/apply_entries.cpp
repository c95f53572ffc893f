/*
 * Carries edited entries back into the skin's item list. An entry whose LineIndex points into
 * SkinLines has that item's value rewritten. A polygon or polyline entry without such an item gets
 * a new one if NeedsInsertion asks for it, placed by ObjectPlace within its section. Everything
 * works on the shared EditorState, and a missing section ends the run with a PelvarError.
 */
#include "core/writing/apply_entries.h"

#include "core/model/entry_ranges.h"
#include "core/model/errors.h"
#include "core/model/item_insertion.h"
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

// index must already be valid for ItemsForEditing: nothing is checked here, and the cast turns a
// negative index into a huge one.
TRecItem& Entry(EditorState& state, int index) {
    return state.ItemsForEditing[static_cast<size_t>(index)];
}

// The entry's item, or null when the entry has no line.
Item* LineOf(EditorState& state, const TRecItem& entry) {
    // An index equal to the size counts as no line too. The pointer leads into SkinLines, so fetch
    // it afresh for each entry rather than hold it across an insertion.
    if (entry.LineIndex < 0 || entry.LineIndex >= static_cast<int>(state.SkinLines.size()))
        return nullptr;
    return &state.SkinLines[static_cast<size_t>(entry.LineIndex)];
}

// Objects inserted for one-letter codes are keyed right-aligned in two characters (" 5").
std::string InsertedKey(const std::string& name) {
    // "5" gains 2 - 1 = 1 space, while "12" and longer names pass unchanged; the size test also
    // keeps the unsigned subtraction from wrapping.
    return name.size() < 2 ? std::string(2 - name.size(), ' ') + name : name;
}

// After the item of the nearest preceding entry whose item belongs to the section, else right
// after the section header.
ItemPlace ObjectPlace(EditorState& state, const ItemList& list, int entryIndex) {
    if (const std::optional<ItemPlace> place = PlaceAfterPrecedingEntry(state, list, entryIndex))
        return *place;
    // The front of a section list is taken as its header, so an empty list means there is no
    // section to insert into.
    const int header = list.empty() ? -1 : PositionOfItem(state.SkinLines, list.front());
    if (header < 0)
        throw PelvarError("Нет раздела, в который можно вставить объект \"" +
                          Cp1251ToUtf8(Entry(state, entryIndex).NAME) + "\".");
    return {header + 1, 1};
}

void InsertObjectItem(EditorState& state, ItemList& list, int entryIndex,
                      const std::vector<std::string>& valueTexts) {
    const ItemPlace place = ObjectPlace(state, list, entryIndex);
    // The value texts follow a leading "0", so the first of them lands at index 1.
    std::vector<std::string> parts = {"0"};
    parts.insert(parts.end(), valueTexts.begin(), valueTexts.end());
    const Item item(InsertedKey(Entry(state, entryIndex).NAME), parts);
    InsertEntryItem(state, list, entryIndex, place, item);
}

} // namespace

void ApplyPolygonEntries(EditorState& state) {
    const EntryRange range = PolygonEntryRange(state);
    for (int i = range.first; i <= range.last; ++i) {
        const TRecItem& entry = Entry(state, i);
        // Built before the branch, so a rewritten item and an inserted one get the same value and
        // comment.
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
    // Catalogue entries count from 1 to count inclusive. This pass never inserts: an entry without
    // a line is passed over.
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = Entry(state, i);
        if (Item* item = LineOf(state, entry))
            SetValueText(*item, GenericValueText(state, entry));
    }
    ApplyPolygonEntries(state);
    ApplyPolylineEntries(state);
}

} // namespace pelvar
