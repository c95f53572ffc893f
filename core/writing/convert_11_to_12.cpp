#include "core/writing/convert_11_to_12.h"

#include "core/model/entry_ranges.h"
#include "core/model/item_text.h"
#include "core/model/screen_variants.h"
#include "core/model/text.h"
#include "core/model/tree_layout.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"
#include "core/writing/conversion_tables.h"
#include "core/writing/polyline_window.h"
#include "core/writing/version_line.h"
#include "core/writing/written_values.h"

#include <algorithm>
#include <vector>

namespace pelvar {
namespace {

// Two-variant general values keep their common word and the chosen variant's alternative.
void ReduceTwoVariantValues(EditorState& state) {
    ItemList& lines = state.OutputLines;
    for (std::string_view key : TwoVariantKeys11) {
        const int i = FindKey(lines, key, 1, lines.size());
        if (i < 0)
            continue;
        Item& item = lines[static_cast<size_t>(i)];
        const std::string text = ValueText(item);
        const std::string v = TrimSpaces(ValuePart(text));
        SetValueText(item, ChosenVariantText(v, state.UseVGA, state.ParamSeparator) +
                               CommentSuffix(state, CommentPart(text)));
    }
}

int FindPolylineItem(const ItemList& lines, const ItemWindow& window, const std::string& name) {
    for (size_t i = window.begin; i < window.end; ++i)
        if (SameText(TrimLeftSpaces(lines[i].Key()), name))
            return static_cast<int>(i);
    return -1;
}

void ReducePolyline(const EditorState& state, Item& item, bool twoVariant) {
    const std::string text = ValueText(item);
    const TDefPolyline11 fields = ParsePolyline11("0 " + ValuePart(text), twoVariant);
    SetValueText(item,
                 ComposePolylineVariant11(state, fields) + CommentSuffix(state, CommentPart(text)));
}

// Twelve-word definitions become the chosen variant's ten words. A line of a code that no entry
// knows is read as the file's lines are: two-variant from eleven words on.
void ReducePolylines(const EditorState& state, ItemList& lines) {
    const ItemWindow window = PolylineWindow(lines);
    const EntryRange range = PolylineEntryRange(state);
    std::vector<bool> done(lines.size(), false);
    for (int e = range.first; e <= range.last; ++e) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(e)];
        const int i = FindPolylineItem(lines, window, entry.NAME);
        if (i < 0 || done[static_cast<size_t>(i)] || !HasValueText(lines[static_cast<size_t>(i)]))
            continue;
        done[static_cast<size_t>(i)] = true;
        ReducePolyline(state, lines[static_cast<size_t>(i)], entry.SpecFor11);
    }
    for (size_t i = window.begin; i < window.end; ++i)
        if (!done[i] && HasValueText(lines[i]))
            ReducePolyline(
                state, lines[i],
                IsTwoVariantDefinition(CountWords(ValuePart(ValueText(lines[i])), BlankSet)));
}

const TRecItem* FindEntryByName(const EditorState& state, std::string_view name) {
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        if (SameText(state.ItemsForEditing[static_cast<size_t>(i)].NAME, name))
            return &state.ItemsForEditing[static_cast<size_t>(i)];
    return nullptr;
}

bool IsPresent(const EditorState& state, std::string_view key) {
    return IsKeyPresent(state, std::string(key));
}

// The parameters that version 1.2 adds go after "ARROWJAMNO" (spelt so), with their defaults. A
// row the catalogue does not know is left out rather than written without a value.
void InsertNewKeys(EditorState& state) {
    ItemList& lines = state.OutputLines;
    const auto anchor = std::find_if(lines.begin(), lines.end(),
                                     [](const Item& item) { return item.Key() == "ARROWJAMNO"; });
    if (anchor == lines.end())
        return;
    const bool present =
        std::any_of(NewKeys12.begin(), NewKeys12.end(),
                    [&state](std::string_view key) { return IsPresent(state, key); });
    const size_t position =
        std::min(static_cast<size_t>(anchor - lines.begin()) + 1 + (present ? 3 : 0), lines.size());
    for (auto row = NewKeys12.rbegin(); row != NewKeys12.rend(); ++row) {
        const TRecItem* entry = IsPresent(state, *row) ? nullptr : FindEntryByName(state, *row);
        if (!entry)
            continue;
        const std::string& value = state.UseVGA ? entry->DefaultValueVGA : entry->DefaultValueQVGA;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(position),
                     Item(*row, {"-1", value}));
    }
}

void InsertLogPixel(EditorState& state) {
    if (IsPresent(state, LogPixelKey))
        return;
    ItemList& lines = state.OutputLines;
    const int background = FindKey(lines, "BACKGROUNDCOLOR", 0, lines.size());
    const size_t position = background < 0 ? 0 : static_cast<size_t>(background);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(position),
                 Item(LogPixelKey, {"-1", state.UseVGA ? "2" : "1"}));
}

// The file holds two alternatives per value as it was opened: a single-variant file has had every
// two-variant flag cleared, and a comment given to its first polyline since must not make it look
// two-variant, which would drop the second word of every two-variant general value.
bool IsTwoVariantFile(const EditorState& state) {
    const int count = CatalogueCount(state);
    bool flagged = false;
    for (int i = 1; i <= count && !flagged; ++i)
        flagged = state.ItemsForEditing[static_cast<size_t>(i)].SpecFor11;
    return flagged && !IsSingleVariantFile(state);
}

} // namespace

void ReducePolylineVariants(const EditorState& state, ItemList& lines) {
    if (IsTwoVariantFile(state))
        ReducePolylines(state, lines);
}

void Convert11To12(EditorState& state) {
    SetVersionLine(state.OutputLines, "1.1", "1.2");
    if (IsTwoVariantFile(state))
        ReduceTwoVariantValues(state);
    ReducePolylineVariants(state, state.OutputLines);
    for (std::string_view key : DroppedKeys12)
        RemoveFirstKey(state.OutputLines, key);
    InsertNewKeys(state);
    InsertLogPixel(state);
}

} // namespace pelvar
