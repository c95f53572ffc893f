// The problems list and the status bar of the main window.
#include "ui/main_window/main_form.h"

#include "ui/main_window/client_area.h"
#include "ui/main_window/problems_dock.h"
#include "ui/main_window/status_line.h"
#include "ui/main_window/tree_filter.h"
#include "ui/widgets/color_edit.h"

#include <QTreeWidget>

namespace pelvar {

void MainForm::BuildProblemsAndStatus() {
    problems_ = new ProblemsDock(this, state_);
    addDockWidget(Qt::BottomDockWidgetArea, problems_);
    connect(problems_, &ProblemsDock::EntryChosen, this, &MainForm::ShowProblemEntry);
    status_ = new StatusLine(this);
    setStatusBar(status_);
    // Only the colour edits that exist under client_ at this moment are wired, so client_ and its
    // panels must be built before this runs.
    for (ColorEdit* edit : client_->findChildren<ColorEdit*>())
        connect(edit, &ColorEdit::LeftWithoutColor, status_,
                [this] { status_->Tell(DroppedColorText()); });
}

void MainForm::ShowProblemEntry(int entry, int row) {
    const int node = FirstNodeOf(entry);
    QTreeWidgetItem* item = NodeItem(node);
    // The present tree may hold no leaf for the entry; FirstNodeOf then gives -1 and the selection
    // stays as it is.
    if (!item)
        return;
    treeFilter_->Reveal(item);
    tree_->setCurrentItem(item);
    tree_->scrollToItem(item);
    tree_->setFocus();
    // Selecting the leaf must first have made it currentItem_. Problem rows count from 1 and
    // ScaleRowSelected from 0, so row 3 passes 2.
    if (row > 0 && currentItem_ == node && HasScaleRows(visibleKind_))
        ScaleRowSelected(row - 1);
}

} // namespace pelvar
