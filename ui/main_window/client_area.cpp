/*
 * Places the tree, the title and the panels by hand: each resize recomputes their rectangles from
 * fixed base ones plus the width and height beyond the documented size. Nothing is placed on
 * registration, so a widget added after a resize waits for the next one.
 */
#include "ui/main_window/client_area.h"

#include <algorithm>

namespace pelvar {

namespace {

const QRect kTreeRect(3, 5, 365, 445);
const QRect kTitleRect(376, 5, 261, 20);
const QRect kPanelRect(376, 30, 261, 420);

} // namespace

const QSize ClientArea::kDocumentedSize(645, 456);

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kDocumentedSize);
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void ClientArea::Arrange() {
    const int extraWidth = std::max(0, width() - kDocumentedSize.width());
    const int extraHeight = std::max(0, height() - kDocumentedSize.height());
    // The odd pixel goes to the panel column: a width of 746 leaves 101 extra, 50 for the tree and
    // 51 for the panels.
    const int treeExtra = extraWidth / 2;
    const int panelExtra = extraWidth - treeExtra;
    if (tree_)
        tree_->setGeometry(kTreeRect.adjusted(0, 0, treeExtra, extraHeight));
    if (title_)
        title_->setGeometry(kTitleRect.adjusted(treeExtra, 0, treeExtra + panelExtra, 0));
    for (QWidget* panel : panels_)
        panel->setGeometry(kPanelRect.adjusted(treeExtra, 0, treeExtra + panelExtra, extraHeight));
}

} // namespace pelvar
