/*
 * Turns a flat list of nodes into tree items and stamps each item with its position in that list,
 * which leads from an item back to its node.
 */
#include "ui/main_window/tree_builder.h"

#include "core/model/text.h"

#include <QTreeWidget>

namespace pelvar {

namespace {

constexpr int kIndexRole = Qt::UserRole;

} // namespace

std::vector<QTreeWidgetItem*> FillTree(QTreeWidget& tree, const std::vector<TreeNode>& nodes) {
    tree.clear();
    std::vector<QTreeWidgetItem*> items;
    std::vector<QTreeWidgetItem*> lastAtDepth; // the latest node of each depth, for its children
    for (const TreeNode& node : nodes) {
        // The depth is held between 0 and one below the previous node: after a node of depth 0, a
        // depth of 3 becomes 1, so the parent at depth - 1 exists.
        const size_t depth =
            std::min(static_cast<size_t>(std::max(node.depth, 0)), lastAtDepth.size());
        auto* item =
            depth == 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(lastAtDepth[depth - 1]);
        item->setText(0, QString::fromStdString(Cp1251ToUtf8(node.caption)));
        item->setData(0, kIndexRole, static_cast<int>(items.size()));
        // Forgets the nodes of this depth and deeper, so a later child can't be hung under a
        // finished branch.
        lastAtDepth.resize(depth);
        lastAtDepth.push_back(item);
        items.push_back(item);
    }
    return items;
}

int NodeIndex(const QTreeWidgetItem& item) {
    return item.data(0, kIndexRole).toInt();
}

} // namespace pelvar
