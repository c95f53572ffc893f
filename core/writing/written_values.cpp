#include "core/writing/written_values.h"

#include "core/model/entry_ranges.h"
#include "core/model/item_text.h"
#include "core/model/scale_rows.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"
#include "core/writing/run_compaction.h"

#include <algorithm>
#include <unordered_map>

namespace pelvar {

std::string CommentSuffix(const EditorState& state, const std::string& comment) {
    if (TrimSpaces(comment).empty())
        return {};
    return state.ParamSeparator + "# " + comment;
}

std::string CommentSuffix(const EditorState& state, const TRecItem& entry) {
    return CommentSuffix(state, entry.Comment);
}

bool NeedsInsertion(const TRecItem& entry) {
    return entry.LineIndex < 0 && entry.Edited;
}

bool IsWrittenEntry(const TRecItem& entry) {
    return entry.LineIndex >= 0 || entry.ItsPolygon || entry.ItsPolyline;
}

bool IsWrittenRow(const EditorState& state, const TRecItem& entry, int row) {
    return row == 1 || (state.SkinVersion == 14 && entry.ItsPolyline);
}

std::string GenericValueText(const EditorState& state, const TRecItem& entry) {
    if (!entry.SpecFor11)
        return entry.Values[1] + CommentSuffix(state, entry);
    // A two-variant value is always written common word, QVGA alternative, VGA alternative; the
    // alternative not edited goes back as it was read.
    const std::string& other = state.UseVGA ? entry.ValueQVGA : entry.ValueVGA;
    return TwoVariantText(entry.Values[1], other, state.UseVGA, state.ParamSeparator) +
           CommentSuffix(state, entry);
}

namespace {

// The twelve-word version-1.1 definition: the edited variant's ten words with the other
// variant's two widths put back in their places.
std::string TwoVariantPolylineText(const EditorState& state, const TRecItem& entry) {
    const TDefPolyline12 edited = ParsePolyline12("0 " + TrimSpaces(entry.Values[1]));
    const std::string& kept = state.UseVGA ? entry.ValueQVGA : entry.ValueVGA;
    return JoinFields(WithOtherVariant(edited, kept, state.UseVGA), Polyline11::kWords,
                      state.ParamSeparator) +
           CommentSuffix(state, entry);
}

} // namespace

std::vector<std::string> PolylineValueTexts(const EditorState& state, const TRecItem& entry) {
    if (entry.SpecFor11)
        return {TwoVariantPolylineText(state, entry)};
    std::vector<std::string> texts;
    for (int k = 1; k <= kValueCount; ++k) {
        const std::string& value = entry.Values[static_cast<size_t>(k)];
        if (!value.empty() && IsWrittenRow(state, entry, k))
            texts.push_back(value + CommentSuffix(state, ScaleRowComment(entry, k)));
    }
    return texts;
}

// Only an edit that empties the value removes the line. Written as nothing, the line would be
// lost, and at the next save the item's next line with it.
std::vector<std::string> HeldValueTexts(const EditorState& state, const TRecItem& entry) {
    std::vector<std::string> texts = PolylineValueTexts(state, entry);
    if (texts.empty() && state.SkinVersion < 14 && !entry.Edited)
        texts.push_back(CommentSuffix(state, entry));
    return texts;
}

// Version-1.4 entries hold every definition line of their item, one per scale. Before 1.4 an
// entry holds the first one only: a second line of the same code (reading keeps one when only one
// of the two has a comment) is written back as it was read.
void ReplaceValueTexts(Item& item, const std::vector<std::string>& texts, bool holdsAll) {
    std::vector<std::string> parts = item.HasParts() ? item.Parts() : std::vector<std::string>{"0"};
    const size_t held = holdsAll ? parts.size() - 1 : std::min<size_t>(parts.size() - 1, 1);
    parts.erase(parts.begin() + 1, parts.begin() + 1 + static_cast<std::ptrdiff_t>(held));
    parts.insert(parts.begin() + 1, texts.begin(), texts.end());
    item.SetParts(parts);
}

ItemList WrittenPolylines(const EditorState& state) {
    std::unordered_map<const void*, size_t> place;
    for (size_t k = 0; k < state.PolylinesList.size(); ++k)
        place.emplace(state.PolylinesList[k].Identity(), k);
    ItemList lines = DeepCopy(state.PolylinesList);
    const EntryRange range = PolylineEntryRange(state);
    for (int i = range.first; i <= range.last; ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        if (entry.LineIndex < 0 || entry.LineIndex >= static_cast<int>(state.SkinLines.size()))
            continue;
        const auto k = place.find(state.SkinLines[static_cast<size_t>(entry.LineIndex)].Identity());
        if (k != place.end())
            ReplaceValueTexts(lines[k->second], HeldValueTexts(state, entry),
                              state.SkinVersion >= 14);
    }
    MergeCodeRuns(lines, 0);
    return lines;
}

} // namespace pelvar
