// Undo and redo of the applied edits in the main window.
#include "ui/main_window/main_form.h"

#include "core/editing/shown_entry.h"
#include "ui/main_window/problems_dock.h"
#include "ui/main_window/tree_filter.h"

#include <QTreeWidget>

namespace pelvar {

void MainForm::OnUndoChosen() {
    RunCommand([this] { StepHistory(&EditHistory::Undo); });
}

void MainForm::OnRedoChosen() {
    RunCommand([this] { StepHistory(&EditHistory::Redo); });
}

void MainForm::TrackEdit(const std::function<void()>& change) {
    if (history_.Track(state_, currentItem_, change))
        problems_->ModelChanged();
}

void MainForm::StepHistory(std::optional<EditStep> (EditHistory::*step)(EditorState&)) {
    ApplyVisiblePanel(); // text not applied yet (Edit27) becomes a step of its own first
    const std::optional<EditStep> stepped = (history_.*step)(state_);
    if (!stepped)
        return;
    problems_->ModelChanged();
    if (stepped->addsLine)
        ShowAddedParameterStep(*stepped);
    else
        ShowStepEntry(*stepped);
    RedrawPreview();
}

void MainForm::ShowStepEntry(const EditStep& original) {
    EditStep step = original;
    // A step made before its parameter's line came back has no node of the tree now standing.
    if (EntryOfNode(state_, step.node) != step.entry)
        step.node = FirstNodeOf(step.entry);
    treeFilter_->Reveal(NodeItem(step.node));
    if (step.node == currentItem_) {
        ShowEntryOfCurrentItem();
    } else {
        // Applied already; applied again by the selection change, a panel that shows the same
        // entry under another node would take the step back.
        HidePanels();
        tree_->setCurrentItem(NodeItem(step.node));
    }
    tree_->scrollToItem(NodeItem(step.node));
    // A 1.4 polyline shows the scale row that changed, not its first checked row.
    if (HasScaleRows(visibleKind_))
        if (const std::optional<int> row = ChangedScaleRow(step))
            ScaleRowSelected(*row);
}

} // namespace pelvar
