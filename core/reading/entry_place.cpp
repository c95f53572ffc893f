/*
 * Builds what the user is told about a catalogue value: a UTF-8 title for its entry and the number
 * of the file line it came from. The line is reached through the entry's LineIndex, which indexes
 * both SkinLines and origins.itemLines, so the origins must belong to the same reading as the
 * state. A line number of 0 passes through every step as "no line".
 */
#include "core/reading/entry_place.h"

#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/value_layouts.h"
#include "core/model/words.h"

namespace pelvar {

namespace {

const char* KindWord(const TRecItem& entry) {
    // The first flag set decides; an entry with none of the three counts as a parameter.
    if (entry.ItsPolygon)
        return "Полигон";
    if (entry.ItsPolyline)
        return "Линия";
    if (entry.ItsPoint)
        return "Точка";
    return "Параметр";
}

std::string EntryTitle(const EditorState& state, int entry) {
    const TRecItem& item = state.ItemsForEditing[static_cast<size_t>(entry)];
    std::string title = std::string(KindWord(item)) + " \"" + Cp1251ToUtf8(item.NAME) + "\"";
    const std::string caption = TreeCaption(state, entry);
    if (!caption.empty())
        title += " (" + Cp1251ToUtf8(caption) + ")";
    return title;
}

} // namespace

std::string TreeCaption(const EditorState& state, int entry) {
    // The two lists run in parallel, so the shorter one bounds the search; the first node of the
    // entry wins.
    for (size_t k = 0; k < state.TreeNodes.size() && k < state.TreeItemIndex.size(); ++k)
        if (state.TreeItemIndex[k] == entry)
            return state.TreeNodes[k].caption;
    return {};
}

int DefinitionRow(const std::string& valueText) {
    // The scale word alone: the rows of a polyline are told for each of its lines, and a parse of
    // the whole definition would make a string of every word.
    const std::string_view scale = WordView(Polyline13::Scale, valueText, BlankSet);
    // A scale word that does not parse as an integer gives the default row too.
    return scale.empty() ? kValueCount : ParseInteger(scale).value_or(kValueCount);
}

int ItemFileLine(const LineOrigins& origins, int item, size_t text) {
    if (item < 0 || static_cast<size_t>(item) >= origins.itemLines.size())
        return 0;
    const std::vector<int>& lines = origins.itemLines[static_cast<size_t>(item)];
    // With lines {12, 15}, text 2 gives 15, while 0 and 3 give 0.
    return text >= 1 && text <= lines.size() ? lines[text - 1] : 0;
}

int ScaleRowText(const EditorState& state, const TRecItem& entry, int row) {
    if (entry.LineIndex < 0 || static_cast<size_t>(entry.LineIndex) >= state.SkinLines.size())
        return 0;
    const Item& item = state.SkinLines[static_cast<size_t>(entry.LineIndex)];
    int text = 0;
    // No early exit: if parts 1 and 3 both fill the row, 3 must win.
    for (size_t k = 1; k < item.PartCount(); ++k)
        if (DefinitionRow(ValuePart(item.Part(k))) == row)
            text = static_cast<int>(k);
    return text;
}

int ScaleRowLine(const EditorState& state, const LineOrigins& origins, const TRecItem& entry,
                 int row) {
    const int text = ScaleRowText(state, entry, row);
    return text == 0 ? 0 : ItemFileLine(origins, entry.LineIndex, static_cast<size_t>(text));
}

// The caller must pass a valid entry index, as it is not checked here.
EntryPlace PlaceOfValue(const EditorState& state, const LineOrigins& origins, int entry, int row) {
    const TRecItem& item = state.ItemsForEditing[static_cast<size_t>(entry)];
    const bool scaleRows = state.SkinVersion == 14 && item.ItsPolyline;
    return {EntryTitle(state, entry), scaleRows ? ScaleRowLine(state, origins, item, row)
                                                : ItemFileLine(origins, item.LineIndex)};
}

} // namespace pelvar
