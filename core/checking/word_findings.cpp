/*
 * Reports value words that do not fit as errors, and repeated scale-row definitions as warnings,
 * for the catalogue entries that are bound to a line. CheckValueWords picks the entries: one with
 * scale rows is checked line by line against the line that wins its row, the others by their
 * single value in Values[1]. Findings are added under the line number the skin gives for the
 * entry, part or row.
 */
#include "core/checking/word_findings.h"

#include "core/checking/value_words.h"
#include "core/model/editor_kind_numbers.h"
#include "core/model/scale_rows.h"
#include "core/model/value_grammar.h"

namespace pelvar {

namespace {

void CheckWords(CheckedSkin& skin, const TRecItem& entry, int typeItem, const std::string& value,
                int line) {
    for (const WordProblem& problem : ValueWordProblems(typeItem, value))
        skin.AddForEntry(entry, line, Severity::Error, problem.text);
}

std::string RowName(int row) {
    return "\"" + std::string(ScaleRowNames[static_cast<size_t>(row - 1)]) + "\"";
}

// Each definition line fills the row of its scale; of two lines for one row the later wins. The
// rows of an edited entry are its values, which its item gets only when the file is saved.
void CheckScaleRows(CheckedSkin& skin, const TRecItem& entry) {
    const Item& item = skin.State().SkinLines[static_cast<size_t>(entry.LineIndex)];
    for (size_t k = 1; k < item.PartCount(); ++k) {
        const std::string value = ValuePart(item.Part(k));
        const int row = DefinitionRow(value);
        const int line = skin.Line(entry.LineIndex, k);
        const int winner = skin.RowLine(entry, row);
        if (winner == line) {
            if (!entry.Edited)
                CheckWords(skin, entry, entry.TYPEITEM, value, line);
        } else
            skin.AddForEntry(
                entry, line, Severity::Warning,
                RepeatedDefinitionText(Quoted(entry.NAME) + " для масштаба " + RowName(row), winner,
                                       std::string(kThisLineDropped)));
    }
    if (!entry.Edited)
        return;
    // Empty rows are skipped because an empty value would be reported as missing each word its
    // layout requires.
    for (int row = 1; row <= kValueCount; ++row)
        if (const std::string& value = entry.Values[static_cast<size_t>(row)]; !value.empty())
            CheckWords(skin, entry, entry.TYPEITEM, value, skin.RowLine(entry, row));
}

} // namespace

void CheckValueWords(CheckedSkin& skin) {
    const EditorState& state = skin.State();
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        if (entry.LineIndex < 0 || !IsEditorKind(entry.TYPEITEM))
            continue;
        if (HasScaleRows(entry.TYPEITEM))
            CheckScaleRows(skin, entry);
        else
            CheckWords(skin, entry, entry.TYPEITEM, entry.Values[1], skin.EntryLine(entry));
    }
}

} // namespace pelvar
