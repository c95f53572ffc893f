#pragma once

#include "core/model/editor_state.h"

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace pelvar {

// Replaces the tree's nodes by the cleaned layout's nodes. Element k of the result is the node of
// absolute index k (depth-first order); each node carries k in its data.
std::vector<QTreeWidgetItem*> FillTree(QTreeWidget& tree, const std::vector<TreeNode>& nodes);

// The absolute index a node carries.
int NodeIndex(const QTreeWidgetItem& item);

} // namespace pelvar
