/*
 * Hides and shows the items of an existing tree as text is typed into a box. SetNodes takes the
 * items and folds their search texts once; from then on each text change runs Apply, which
 * compares the folded texts with the typed one. The first non-empty text saves which items stand
 * expanded, and emptying the box puts that back. The items are held as plain pointers, so SetNodes
 * has to follow a refill of the tree before the box's text changes again.
 */
#include "ui/main_window/tree_filter.h"

#include "ui/widgets/find_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

namespace pelvar {

TreeFilter::TreeFilter(QLineEdit& box, QTreeWidget& tree) : QObject(&box), box_(box), tree_(tree) {
    box_.setObjectName(QStringLiteral("TreeFilter"));
    box_.setPlaceholderText(QStringLiteral("Найти в дереве (Ctrl+F)"));
    box_.setClearButtonEnabled(true);
    box_.setEnabled(false); // until a tree is there
    box_.installEventFilter(this);
    tree_.installEventFilter(this);
    connect(&box_, &QLineEdit::textChanged, this, &TreeFilter::Apply);
}

void TreeFilter::SetNodes(const std::vector<QTreeWidgetItem*>& nodes,
                          const std::vector<QStringList>& texts) {
    box_.setEnabled(true);
    nodes_ = nodes;
    folded_.assign(nodes.size(), QString());
    for (size_t k = 0; k < nodes.size() && k < texts.size(); ++k)
        if (!texts[k].isEmpty())
            folded_[k] = FoldedForFind(texts[k]);
    // The saved open state belongs to the old nodes; with text still in the box, Apply now saves
    // that of the new ones.
    filtering_ = false;
    Apply();
}

void TreeFilter::Reveal(QTreeWidgetItem* node) {
    // Clearing emits textChanged, which runs Apply at once, so the node is shown again on return.
    if (node && node->isHidden())
        box_.clear();
}

void TreeFilter::Focus() {
    if (!box_.isEnabled())
        return;
    box_.setFocus(Qt::ShortcutFocusReason);
    box_.selectAll();
}

bool TreeFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &box_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !box_.text().isEmpty()) {
        // Esc is used up only while there is text to clear; with an empty box it goes on to its
        // usual handling.
        box_.clear();
        return true;
    }
    // The box stands as wide as the tree below it, also while the tree is hidden.
    if ((watched == &tree_ && event->type() == QEvent::Resize) ||
        (watched == &box_ && event->type() == QEvent::Show))
        box_.setFixedWidth(tree_.geometry().width());
    return QObject::eventFilter(watched, event);
}

// Walks the nodes from the last: a folder is shown when a node below it is.
void TreeFilter::Apply() {
    const QString typed = FoldedForFind({box_.text()});
    // This has to come before the loop, which expands folders and would spoil the saved state.
    if (!typed.isEmpty() && !filtering_)
        RememberOpenFolders();
    tree_.setUpdatesEnabled(false);
    // Children have higher indices than their folder, so their hidden state is settled by the time
    // the folder looks at it.
    for (size_t k = nodes_.size(); k-- > 0;) {
        QTreeWidgetItem* node = nodes_[k];
        const bool folder = node->childCount() > 0;
        bool show = typed.isEmpty() || (!folder && IsFoundIn(folded_[k], typed));
        for (int c = 0; folder && !show && c < node->childCount(); ++c)
            show = !node->child(c)->isHidden();
        if (node->isHidden() == show)
            node->setHidden(!show);
        if (folder && show && !typed.isEmpty())
            node->setExpanded(true);
    }
    if (typed.isEmpty() && filtering_)
        RestoreOpenFolders();
    filtering_ = !typed.isEmpty();
    tree_.setUpdatesEnabled(true);
    if (QTreeWidgetItem* current = tree_.currentItem(); current && !current->isHidden())
        tree_.scrollToItem(current);
}

void TreeFilter::RememberOpenFolders() {
    openBefore_.assign(nodes_.size(), false);
    for (size_t k = 0; k < nodes_.size(); ++k)
        openBefore_[k] = nodes_[k]->isExpanded();
}

void TreeFilter::RestoreOpenFolders() {
    for (size_t k = 0; k < nodes_.size() && k < openBefore_.size(); ++k)
        if (nodes_[k]->childCount() > 0)
            nodes_[k]->setExpanded(openBefore_[k]);
}

} // namespace pelvar
