#include "core/editing/scale_list.h"

#include "core/editing/missing_words.h"
#include "core/editing/panel_apply.h"
#include "core/editing/panel_compose.h"
#include "core/editing/panel_refresh.h"
#include "core/editing/panel_terms.h"
#include "core/model/scale_rows.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"

#include <optional>
#include <utility>

namespace pelvar {
namespace {

constexpr int kDefaultRow = kScaleRows - 1;
constexpr int kNoScaleMark = 1000; // a scale number that stands for the default definition

bool RowChecked(int row, const std::string& value) {
    const std::optional<int32_t> last = ParseInteger(LastWord(value));
    if (row == kDefaultRow)
        return !value.empty() && (!last || *last == kNoScaleMark);
    return last && *last != kNoScaleMark;
}

std::optional<int> FirstChecked(const Panel9State& panel, int from, int to) {
    const int step = from <= to ? 1 : -1;
    for (int row = from; row != to + step; row += step)
        if (panel.CheckListBox1[static_cast<size_t>(row)])
            return row;
    return std::nullopt;
}

// The checked row whose definition a newly checked row copies.
std::optional<int> CopySource(const Panel9State& panel, int row) {
    std::optional<int> found = row < kDefaultRow ? FirstChecked(panel, row + 1, kDefaultRow)
                                                 : FirstChecked(panel, kDefaultRow - 1, 0);
    if (!found && row > 0)
        found = FirstChecked(panel, row - 1, 0);
    return found;
}

void ShowFileSwatches(const EditorState& state, const TRecItem& entry, Panel9State& p) {
    const Item* file = FileItem(state, entry);
    const std::string line = file ? FindScaleLine(p.CurrentScaleRow + 1, *file) : "";
    p.Label131 = Word(3, line);
    p.Label137 = Word(5, line);
    p.Label143 = Word(7, line);
    p.Label146 = Word(8, line);
    p.Label124 = Word(10, line);
}

std::string& RowValue(TRecItem& entry, int row) {
    return entry.Values[static_cast<size_t>(row) + 1];
}

const std::string& RowValue(const TRecItem& entry, int row) {
    return entry.Values[static_cast<size_t>(row) + 1];
}

bool ValidRow(int row) {
    return row >= 0 && row < kScaleRows;
}

} // namespace

int ScaleOfLine(std::string_view text) {
    return ParseInteger(LastWord(text)).value_or(kScaleRows);
}

std::string FindScaleLine(int scale, const Item& item) {
    if (!item.parts)
        return {};
    for (size_t k = 1; k < item.parts->size(); ++k)
        if (ScaleOfLine((*item.parts)[k]) == scale)
            return (*item.parts)[k];
    return {};
}

void ShowScaleEntry(const EditorState& state, const TRecItem& entry, Panel9State& panel) {
    for (int row = 0; row < kScaleRows; ++row)
        panel.CheckListBox1[static_cast<size_t>(row)] = RowChecked(row, RowValue(entry, row));
    const std::optional<int> first = FirstChecked(panel, 0, kDefaultRow);
    if (!first) {
        panel.CurrentScaleRow = kDefaultRow;
        DisableScaleEditors(panel);
        return;
    }
    panel.CurrentScaleRow = *first;
    ShowScaleRow(state, entry, panel);
    EnableScaleEditors(panel);
}

void ShowScaleRow(const EditorState& state, const TRecItem& entry, Panel9State& p) {
    ShowFileSwatches(state, entry, p);
    const std::string d = RowWithMissingWords(entry, RowValue(entry, p.CurrentScaleRow));
    ShowStyle(Word(1, d), p.Edit39, p.ComboBox5);
    ShowWidth(Word(2, d), p.JvSpinEdit3, p.Edit38);
    p.Edit37 = Word(3, d);
    ShowWidth(Word(4, d), p.JvSpinEdit8, p.Edit41);
    p.Edit40 = Word(5, d);
    ShowFontSize(Word(6, d), p.Edit42, p.ComboBox7);
    p.Edit43 = Word(7, d);
    p.Edit44 = Word(8, d);
    p.CheckBox6 = IsTrueText(Word(9, d));
    p.Edit45 = Word(10, d);
    RefreshEditedLine(p);
    p.Edit47 = entry.Comment;
    p.CheckBox5 = SameText(p.Edit40, "NONE");
    p.SpeedButton18Enabled = !p.CheckBox5;
    p.Shown =
        ShownValue{Compose(entry, p, state.ParamSeparator).N, RowValue(entry, p.CurrentScaleRow)};
}

void EnableScaleEditors(Panel9State& panel) {
    panel.EditorsEnabled = true;
}

void DisableScaleEditors(Panel9State& p) {
    for (std::string* text :
         {&p.Label131, &p.Label137, &p.Label143, &p.Label146, &p.Label124, &p.Edit39,
          &p.JvSpinEdit3, &p.Edit38, &p.Edit37, &p.JvSpinEdit8, &p.Edit41, &p.Edit40, &p.Edit42,
          &p.Edit43, &p.Edit44, &p.Edit45, &p.Edit47})
        text->clear();
    RefreshEditedLine(p);
    p.CheckBox5 = false;
    p.EditorsEnabled = false;
}

bool CheckListBox1Click(EditorState& state, int currentItem, PanelStates& panels, int selectedRow) {
    Panel9State& panel = panels.panel9;
    const TRecItem* entry = ShownEntry(state, currentItem);
    if (!entry || !ValidRow(selectedRow))
        return false;
    bool redraw = false;
    if (panel.CheckListBox1[static_cast<size_t>(panel.CurrentScaleRow)])
        redraw = ApplyPanelEdits(state, currentItem, panels);
    panel.CurrentScaleRow = selectedRow;
    if (panel.CheckListBox1[static_cast<size_t>(selectedRow)]) {
        EnableScaleEditors(panel);
        ShowScaleRow(state, *entry, panel);
    } else {
        DisableScaleEditors(panel);
    }
    return redraw;
}

void CheckListBox1ClickCheck(EditorState& state, int currentItem, Panel9State& panel,
                             int toggledRow, bool checked) {
    TRecItem* entry = ShownEntry(state, currentItem);
    if (!entry || !ValidRow(toggledRow))
        return;
    const size_t row = static_cast<size_t>(toggledRow);
    panel.CurrentScaleRow = toggledRow;
    panel.CheckListBox1[row] = checked;
    if (!checked) {
        DisableScaleEditors(panel);
        // Applied at once, as every change of a panel is: the preview and the file lose the row
        // now, and its comment with it.
        if (!RowValue(*entry, toggledRow).empty()) {
            SetScaleRow(*entry, toggledRow + 1, {});
            entry->Edited = true;
            state.FileModified = true;
        }
        return;
    }
    const Item* file = FileItem(state, *entry);
    std::string copy;
    if (const std::optional<int> source = CopySource(panel, toggledRow))
        copy = TrimSpaces(RowValue(*entry, *source));
    else if (file)
        copy = ValuePart(FirstFileLine(*file));
    else
        // Nothing to copy: the catalogue's default definition is the closest start.
        copy = TrimSpaces(entry->DefaultValue);
    SetScaleRow(*entry, toggledRow + 1, std::move(copy));
    EnableScaleEditors(panel);
    ShowScaleRow(state, *entry, panel);
    // The check is the user's change: the next row apply stores the row with its own number.
    panel.Shown.reset();
}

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
