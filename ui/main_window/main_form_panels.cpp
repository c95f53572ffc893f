// The tree selection and the editing panels' reactions of the main window.
#include "ui/main_window/main_form.h"

#include "core/editing/color_pick.h"
#include "core/editing/editor_kinds.h"
#include "core/editing/panel_apply.h"
#include "core/editing/panel_show.h"
#include "core/editing/scale_list.h"
#include "core/model/text.h"
#include "ui/main_window/tree_builder.h"
#include "ui/panel_kit/edit_panel.h"
#include "ui/panels/polygon_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTreeWidget>

#include <utility>

namespace pelvar {

namespace {

QString Shown(const std::string& cp1251) {
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

// The colour dialog's colours are 0x04BBGGRR: RGB colour space, red in the lowest byte.
QColor FromDialogColor(int color) {
    // The masks drop the top byte, so 0x040080FF gives red 255, green 128 and blue 0.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Puts back the top byte 0x04 that FromDialogColor drops; alpha is not carried over.
int ToDialogColor(const QColor& color) {
    return 0x04000000 | (color.blue() << 16) | (color.green() << 8) | color.red();
}

} // namespace

QTreeWidgetItem* MainForm::NodeItem(int k) const {
    // The sign is tested before the cast to size_t, so -1, the value for no node, gives null.
    return k >= 0 && k < int(treeNodes_.size()) ? treeNodes_[size_t(k)] : nullptr;
}

void MainForm::OnTreeSelectionChanged() {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    // An emptied selection changes nothing: currentItem_ and the visible panel stay as they are.
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem& node = *selected.first();
    RunCommand([this, &node] {
        if (node.childCount() > 0) {
            // Applied while currentItem_ still names the entry being left; after the -1 below, the
            // call would return without reading the panel.
            ApplyVisiblePanel();
            currentItem_ = -1;
            title_->clear();
            HidePanels();
            return;
        }
        const int index = NodeIndex(node);
        const TRecItem& entry = state_.ItemsForEditing[size_t(EntryOfNode(state_, index))];
        title_->setText(Shown(entry.NAME));
        // Must come before currentItem_ and visibleKind_ change, or the old panel's controls would
        // be applied to the newly selected entry.
        ApplyVisiblePanel();
        currentItem_ = index;
        HidePanels();
        // An entry without an editor leaves visibleKind_ at 0: its title shows, but no panel is
        // filled or applied.
        if (EditorKindOf(entry.TYPEITEM)) {
            visibleKind_ = entry.TYPEITEM;
            VisiblePanel()->show();
        }
        ShowEntryOfCurrentItem();
    });
}

void MainForm::ShowEntryOfCurrentItem() {
    if (currentItem_ == -1 || !VisiblePanel())
        return;
    ShowCurrentItem(state_, currentItem_, panelStates_, polygonPanel_->BrushPicker()->count());
    WriteVisiblePanel();
    // Taking the warning out empties the field, so the next showing does not repeat it. The box
    // opens only after the panel is filled.
    const std::string warning = std::exchange(panelStates_.panel7.BrushWarning, std::string());
    if (visibleKind_ == EditorKindNumber::Polygon && !warning.empty())
        dialogs_->ShowWarning(this, Shown(warning));
}

void MainForm::ApplyVisiblePanel() {
    if (currentItem_ == -1 || !VisiblePanel())
        return;
    VisiblePanel()->Read(panelStates_);
    bool changed = false;
    TrackEdit([&] { changed = ApplyPanelEdits(state_, currentItem_, panelStates_); });
    if (changed)
        RedrawPreview();
}

void MainForm::HidePanels() {
    for (EditPanel* panel : panels_)
        panel->hide();
    // With no visible kind, ApplyVisiblePanel does nothing; ShowStepEntry relies on this when it
    // moves the selection after an undo or redo.
    visibleKind_ = 0;
}

EditPanel* MainForm::VisiblePanel() const {
    // Kinds count from 1 and the array from 0: kind 9 is panels_[8].
    return visibleKind_ == 0 ? nullptr : panels_[size_t(visibleKind_ - 1)];
}

void MainForm::WriteVisiblePanel() {
    // Change signals sent by the controls during Write come back to RunPanelAction, which ignores
    // them while filling_ is set. The old value returns even if Write throws.
    const QScopedValueRollback<bool> filling(filling_, true);
    VisiblePanel()->Write(panelStates_);
}

void MainForm::RunPanelAction(const std::function<void()>& action) {
    if (filling_ || currentItem_ == -1 || !VisiblePanel())
        return;
    RunCommand([this, &action] {
        VisiblePanel()->Read(panelStates_);
        TrackEdit(action);
        WriteVisiblePanel();
    });
}

void MainForm::React(const ReactionStep& step) {
    RunPanelAction([this, &step] {
        // A step that returns false ends only this action: nothing is applied, yet RunPanelAction
        // still writes panelStates_ back to the controls. An empty step goes straight to applying
        // the edits.
        if (step && !step(panelStates_))
            return;
        const bool changed = ApplyPanelEdits(state_, currentItem_, panelStates_);
        RefreshEditedLines(state_, currentItem_, panelStates_);
        if (changed)
            RedrawPreview();
    });
}

void MainForm::PickButtonColor(int button) {
    const ColorDialog dialog = [this](const std::string& title, int start) -> std::optional<int> {
        const std::optional<QColor> chosen =
            dialogs_->ChooseColor(this, Shown(title), FromDialogColor(start));
        if (!chosen)
            return std::nullopt;
        return ToDialogColor(*chosen);
    };
    RunPanelAction([&] {
        if (PickColor(state_, currentItem_, panelStates_, button, dialog))
            RedrawPreview();
    });
}

// Rows count from 0. Undo, redo and clicks on the preview also come through here, not just the
// panel's list.
void MainForm::ScaleRowSelected(int row) {
    RunPanelAction([&] {
        if (CheckListBox1Click(state_, currentItem_, panelStates_, row))
            RedrawPreview();
    });
}

void MainForm::ScaleRowToggled(int row, bool checked) {
    // Checking a row gives it a definition and unchecking takes its definition away: the preview
    // may show either at its scale.
    RunPanelAction([&] {
        CheckListBox1ClickCheck(state_, currentItem_, panelStates_.panel9, row, checked);
        RedrawPreview();
    });
}

} // namespace pelvar
