#include "core/editing/scale_list.h"

#include "core/editing/panel_apply.h"
#include "core/editing/scale_row.h"
#include "core/editing/shown_entry.h"
#include "core/model/item_text.h"
#include "core/model/scale_rows.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"

#include <optional>
#include <utility>

namespace pelvar {
namespace {

// The checked row whose definition a newly checked row copies.
std::optional<int> CopySource(const Panel9State& panel, int row) {
    std::optional<int> found = row < kDefaultScaleRow
                                   ? FirstCheckedRow(panel, row + 1, kDefaultScaleRow)
                                   : FirstCheckedRow(panel, kDefaultScaleRow - 1, 0);
    if (!found && row > 0)
        found = FirstCheckedRow(panel, row - 1, 0);
    return found;
}

} // namespace

bool CheckListBox1Click(EditorState& state, int currentItem, PanelStates& panels, int selectedRow) {
    Panel9State& panel = panels.panel9;
    const TRecItem* entry = ShownEntry(state, currentItem);
    if (!entry || !ValidRow(selectedRow))
        return false;
    bool redraw = false;
    // The outgoing row is applied while CurrentScaleRow still names it, since ApplyScaleRow takes
    // its target from there. After the assignment below, the same edits would land in the newly
    // selected row.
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
        copy = ValuePart(ValueText(*file));
    else
        // Nothing to copy: the catalogue's default definition is the closest start.
        copy = TrimSpaces(entry->DefaultValue);
    SetScaleRow(*entry, toggledRow + 1, std::move(copy));
    EnableScaleEditors(panel);
    ShowScaleRow(state, *entry, panel);
    // The check is the user's change: the next row apply stores the row with its own number.
    panel.Shown.reset();
}

} // namespace pelvar
