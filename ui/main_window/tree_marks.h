#pragma once

#include "core/model/editor_state.h"

#include <vector>

class QTreeWidgetItem;

namespace pelvar {

// The marks of the tree's leaves: an entry edited since the file was loaded is bold; an object
// the file lacks, shown with its default, is grey and says so in its tooltip. Only the leaves
// whose mark changed are touched, so marking after every command costs little.
class TreeMarks {
public:
    // The tree was filled anew: nodes[k] is node k, unmarked.
    void SetNodes(const std::vector<QTreeWidgetItem*>& nodes);
    // Marks every leaf as its entry now stands.
    void Show(const EditorState& state);

private:
    std::vector<QTreeWidgetItem*> nodes_;
    std::vector<int> marks_; // per node, the mark it shows
};

} // namespace pelvar
