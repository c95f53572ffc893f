// The parameter tree beyond its selection: the filter box above it, the marks of its leaves, and
// the command that adds a parameter the file lacks, which builds the tree anew.
#include "ui/main_window/main_form.h"

#include "core/editing/added_parameters.h"
#include "core/editing/shown_entry.h"
#include "core/editing/tree_rebuild.h"
#include "core/model/text.h"
#include "ui/dialogs/add_parameter_dlg.h"
#include "ui/main_window/problems_dock.h"
#include "ui/main_window/tree_builder.h"
#include "ui/main_window/tree_filter.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>

#include <set>

namespace pelvar {

namespace {

QString Shown(const std::string& cp1251) {
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

// A folder's captions from the top of the tree, to find it again in a tree built anew.
QString FolderPath(const QTreeWidgetItem* node) {
    QString path;
    for (; node; node = node->parent())
        path.prepend(node->text(0) + QLatin1Char('\n'));
    return path;
}

} // namespace

void MainForm::BuildTreeFilter() {
    QToolBar* bar = addToolBar(QStringLiteral("Поиск"));
    bar->setObjectName(QStringLiteral("TreeFilterBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* box = new QLineEdit(bar);
    bar->addWidget(box);
    treeFilter_ = new TreeFilter(*box, *tree_);
    // Undo, redo and dropped files go to the window, as from the panels' edits.
    box->installEventFilter(this);

    auto* find = new QAction(this);
    find->setObjectName(QStringLiteral("FindInTree"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(find);
    connect(find, &QAction::triggered, this, [this] { treeFilter_->Focus(); });
}

void MainForm::FillTreeNodes() {
    std::set<QString> open;
    for (const QTreeWidgetItem* node : treeNodes_)
        if (node->isExpanded())
            open.insert(FolderPath(node));
    {
        const QSignalBlocker blocker(tree_);
        treeNodes_ = FillTree(*tree_, state_.TreeNodes);
        for (QTreeWidgetItem* node : treeNodes_)
            node->setExpanded(open.count(FolderPath(node)) > 0);
    }
    std::vector<QStringList> texts(treeNodes_.size());
    for (size_t k = 0; k < treeNodes_.size(); ++k)
        if (const TRecItem* entry = ShownEntry(state_, static_cast<int>(k)))
            texts[k] = {treeNodes_[k]->text(0), Shown(entry->NAMECFG), Shown(entry->NAME)};
    treeFilter_->SetNodes(treeNodes_, texts);
    treeMarks_.SetNodes(treeNodes_);
    treeMarks_.Show(state_);
}

int MainForm::FirstNodeOf(int entry) const {
    for (size_t k = 0; k < treeNodes_.size(); ++k)
        if (EntryOfNode(state_, static_cast<int>(k)) == entry)
            return static_cast<int>(k);
    return -1;
}

// The nodes that the history and the panel name follow their leaves into the new tree.
void MainForm::RebuildTreeKeepingNodes() {
    const std::vector<int> renumbered = RebuildTree(state_);
    const auto renumber = [&renumbered](int node) {
        return node >= 0 && node < static_cast<int>(renumbered.size())
                   ? renumbered[static_cast<size_t>(node)]
                   : -1;
    };
    history_.RenumberNodes(renumber);
    currentItem_ = renumber(currentItem_);
    FillTreeNodes();
    const QSignalBlocker blocker(tree_);
    if (QTreeWidgetItem* current = NodeItem(currentItem_)) {
        tree_->setCurrentItem(current);
        return;
    }
    HidePanels();
    title_->clear();
}

// The added parameter's leaf is selected and shown, as a click on it would.
void MainForm::SelectAddedParameter(int entry) {
    QTreeWidgetItem* node = NodeItem(FirstNodeOf(entry));
    if (!node)
        return;
    treeFilter_->Reveal(node);
    tree_->setCurrentItem(node);
    tree_->scrollToItem(node);
    tree_->setFocus();
}

void MainForm::OnAddParameterChosen() {
    RunCommand([this] { AddParameterCommand(); });
}

void MainForm::AddParameterCommand() {
    if (!state_.FileLoaded) {
        dialogs_->ShowInformation(this, QStringLiteral("Файл не загружался!"));
        return;
    }
    ApplyVisiblePanel();
    const std::vector<OfferedParameter> offered = OfferedParameters(state_);
    if (offered.empty()) {
        dialogs_->ShowInformation(this, QStringLiteral("В файле есть все параметры."));
        return;
    }
    AddParameterDlg dialog(this, offered);
    dialogs_->RunModal(dialog);
    const std::optional<int> chosen = dialog.Chosen();
    if (dialog.result() != QDialog::Accepted || !chosen)
        return;
    history_.AddParameter(state_, *chosen);
    problems_->ModelChanged();
    RebuildTreeKeepingNodes();
    SelectAddedParameter(*chosen);
    RedrawPreview();
}

// The line came or went: the tree shows the leaf again, or no longer.
void MainForm::ShowAddedParameterStep(const EditStep& step) {
    RebuildTreeKeepingNodes();
    if (state_.ItemsForEditing[static_cast<size_t>(step.entry)].LineIndex >= 0)
        SelectAddedParameter(step.entry);
}

} // namespace pelvar
