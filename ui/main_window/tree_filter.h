#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace pelvar {

// The filter box above the parameter tree (TreeFilter): the tree keeps the leaves whose
// caption, key or code holds the typed text, letter case ignored, with their folders; Esc in
// the box clears it. While a text is typed the folders stand open; cleared, the tree opens as
// it was before. Nodes are shown and hidden in place: the tree is never built anew for a key.
class TreeFilter : public QObject {
    Q_OBJECT
public:
    TreeFilter(QLineEdit& box, QTreeWidget& tree);

    // The tree was filled anew: nodes[k] is node k, texts[k] the texts it is found by (none for
    // a folder). Filters the new nodes by the text in the box, which is disabled until then.
    void SetNodes(const std::vector<QTreeWidgetItem*>& nodes,
                  const std::vector<QStringList>& texts);
    // Clears the box when the filter hides node.
    void Reveal(QTreeWidgetItem* node);
    // The box takes the keyboard with its text selected (Ctrl+F).
    void Focus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();
    void RememberOpenFolders();
    void RestoreOpenFolders();

    QLineEdit& box_;
    QTreeWidget& tree_;
    std::vector<QTreeWidgetItem*> nodes_;
    std::vector<QString> folded_;  // per node; empty for a folder
    std::vector<bool> openBefore_; // the folders open when the typing began
    bool filtering_ = false;
};

} // namespace pelvar
