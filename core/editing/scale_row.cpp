/*
 * Carries one scale row at a time between an entry's Values and panel 9. ShowScaleEntry derives
 * the check marks from the stored texts and picks the row to show, ShowScaleRow fills the editors
 * and records in Shown what they compose, and ApplyScaleRow composes again for StoreEdits to
 * compare with that record. CurrentScaleRow must be set before a row is shown, and its check mark
 * before it is applied.
 */
#include "core/editing/scale_row.h"

#include "core/editing/control_words.h"
#include "core/editing/missing_words.h"
#include "core/editing/panel_compose.h"
#include "core/editing/panel_refresh.h"
#include "core/editing/shown_entry.h"
#include "core/editing/store_edits.h"
#include "core/editing/word_text.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/value_layouts.h"
#include "core/model/words.h"

#include <optional>

namespace pelvar {
namespace {

constexpr int kNoScaleMark = 1000; // a scale number that stands for the default definition

// The last word decides. A scale row needs a number other than 1000 there; the default row needs
// some text that ends in 1000 or in no number. So a text ending in 5 leaves row 29 unchecked.
bool RowChecked(int row, const std::string& value) {
    const std::optional<int32_t> last = ParseInteger(LastWord(value));
    if (row == kDefaultScaleRow)
        return !value.empty() && (!last || *last == kNoScaleMark);
    return last && *last != kNoScaleMark;
}

void ShowFileSwatches(const EditorState& state, const TRecItem& entry, Panel9State& p) {
    const Item* file = FileItem(state, entry);
    // File scales count from 1 and rows from 0: row 4 looks for the line ending in 5. No file or
    // no such line gives an empty text.
    const std::string line = file ? FindScaleLine(p.CurrentScaleRow + 1, *file) : "";
    p.Label131 = Word(Polyline13::FillColor, line);
    p.Label137 = Word(Polyline13::OutlineColor, line);
    p.Label143 = Word(Polyline13::LabelFill, line);
    p.Label146 = Word(Polyline13::LabelEdge, line);
    p.Label124 = Word(Polyline13::ArrowColor, line);
}

} // namespace

std::optional<int> FirstCheckedRow(const Panel9State& panel, int from, int to) {
    const int step = from <= to ? 1 : -1;
    // The end row is included in both directions: from 28 to 0 the loop stops at -1. Both bounds
    // must be valid rows, as they index the array directly.
    for (int row = from; row != to + step; row += step)
        if (panel.CheckListBox1[static_cast<size_t>(row)])
            return row;
    return std::nullopt;
}

std::string& RowValue(TRecItem& entry, int row) {
    // Row 0 lives in Values[1] and row 29 in Values[30]. Callers write through the reference.
    return entry.Values[static_cast<size_t>(row) + 1];
}

const std::string& RowValue(const TRecItem& entry, int row) {
    return entry.Values[static_cast<size_t>(row) + 1];
}

bool ValidRow(int row) {
    return row >= 0 && row < kScaleRows;
}

int ScaleOfLine(std::string_view text) {
    // A line that ends in no number counts as scale 30, the number FindScaleLine is given for the
    // default row.
    return ParseInteger(LastWord(text)).value_or(kScaleRows);
}

std::string FindScaleLine(int scale, const Item& item) {
    // Starts at part 1, the first file line; when a scale occurs twice, the first line wins.
    for (size_t k = 1; k < item.PartCount(); ++k)
        if (ScaleOfLine(item.Part(k)) == scale)
            return std::string(item.Part(k));
    return {};
}

void ShowScaleEntry(const EditorState& state, const TRecItem& entry, Panel9State& panel) {
    for (int row = 0; row < kScaleRows; ++row)
        panel.CheckListBox1[static_cast<size_t>(row)] = RowChecked(row, RowValue(entry, row));
    // The search runs upwards, so the default row is picked only when no scale row is checked.
    const std::optional<int> first = FirstCheckedRow(panel, 0, kDefaultScaleRow);
    if (!first) {
        panel.CurrentScaleRow = kDefaultScaleRow;
        DisableScaleEditors(panel);
        return;
    }
    panel.CurrentScaleRow = *first;
    ShowScaleRow(state, entry, panel);
    EnableScaleEditors(panel);
}

void ShowScaleRow(const EditorState& state, const TRecItem& entry, Panel9State& p) {
    ShowFileSwatches(state, entry, p);
    // The editors are filled from a completed copy, so they can show words the stored row lacks.
    const std::string d = RowWithMissingWords(entry, RowValue(entry, p.CurrentScaleRow));
    const ShownChoice fillStyle = ShowStyle(Word(Polyline13::FillStyle, d));
    p.Edit39 = fillStyle.box;
    p.ComboBox5 = fillStyle.list;
    const ShownWidth fillWidth = ShowWidth(Word(Polyline13::FillWidth, d));
    p.JvSpinEdit3 = fillWidth.pixels;
    p.Edit38 = fillWidth.metres;
    p.Edit37 = Word(Polyline13::FillColor, d);
    const ShownWidth outlineWidth = ShowWidth(Word(Polyline13::OutlineWidth, d));
    p.JvSpinEdit8 = outlineWidth.pixels;
    p.Edit41 = outlineWidth.metres;
    p.Edit40 = Word(Polyline13::OutlineColor, d);
    const ShownChoice fontSize = ShowFontSize(Word(Polyline13::FontSize, d));
    p.Edit42 = fontSize.box;
    p.ComboBox7 = fontSize.list;
    p.Edit43 = Word(Polyline13::LabelFill, d);
    p.Edit44 = Word(Polyline13::LabelEdge, d);
    p.CheckBox6 = IsTrueText(Word(Polyline13::Centring, d));
    p.Edit45 = Word(Polyline13::ArrowColor, d);
    RefreshEditedLine(p);
    p.Edit47 = entry.Comment;
    p.CheckBox5 = SameText(p.Edit40, "NONE");
    p.SpeedButton18Enabled = !p.CheckBox5;
    // Composed last, once the controls are filled, and paired with the row's raw text instead of
    // the completed copy: applying an untouched panel then composes the same text and StoreEdits
    // keeps the stored value.
    p.Shown =
        ShownValue{Compose(entry, p, state.ParamSeparator).N, RowValue(entry, p.CurrentScaleRow)};
}

void EnableScaleEditors(Panel9State& panel) {
    panel.EditorsEnabled = true;
}

void DisableScaleEditors(Panel9State& p) {
    // The edited swatches are not listed because RefreshEditedLine empties them from the cleared
    // edits, so it has to run after this loop.
    for (std::string* text :
         {&p.Label131, &p.Label137, &p.Label143, &p.Label146, &p.Label124, &p.Edit39,
          &p.JvSpinEdit3, &p.Edit38, &p.Edit37, &p.JvSpinEdit8, &p.Edit41, &p.Edit40, &p.Edit42,
          &p.Edit43, &p.Edit44, &p.Edit45, &p.Edit47})
        text->clear();
    RefreshEditedLine(p);
    p.CheckBox5 = false;
    p.EditorsEnabled = false;
}

// Leaving early for an unchecked row also protects the entry's comment: DisableScaleEditors has
// blanked Edit47, and StoreEdits would take that as a changed comment.
bool ApplyScaleRow(EditorState& state, TRecItem& entry, const Panel9State& p) {
    const int row = p.CurrentScaleRow;
    if (!ValidRow(row))
        return false;
    // An unchecked row was emptied when the user unchecked it; one that merely shows unchecked
    // keeps its text.
    if (!p.CheckListBox1[static_cast<size_t>(row)])
        return false;
    std::string& value = RowValue(entry, row);
    return StoreEdits(state, entry, value, Compose(entry, p, state.ParamSeparator), p.Shown);
}

} // namespace pelvar
