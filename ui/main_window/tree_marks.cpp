/*
 * Works out a mark for each tree node from the entry it shows, and sets the item's font, colour
 * and tooltip to match. SetNodes takes the items of a freshly filled tree and records them as
 * unmarked; Show can then be repeated, and compares each new mark with the recorded one.
 */
#include "ui/main_window/tree_marks.h"

#include "core/editing/shown_entry.h"

#include <QApplication>
#include <QPalette>
#include <QTreeWidgetItem>

namespace pelvar {

namespace {

constexpr int kEdited = 1;
constexpr int kAbsent = 2;

// The writer inserts an object the file lacks once it is edited; a general parameter the file
// lacks has no leaf.
bool IsAbsentObject(const TRecItem& entry) {
    return entry.LineIndex < 0 && (entry.ItsPolygon || entry.ItsPolyline);
}

// The marks are bits that combine: an object that is both edited and absent gives 1 | 2 = 3. A
// node without an entry gives 0.
int MarkOf(const EditorState& state, int node) {
    const TRecItem* entry = ShownEntry(state, node);
    if (!entry)
        return 0;
    return (entry->Edited ? kEdited : 0) | (IsAbsentObject(*entry) ? kAbsent : 0);
}

void PutMark(QTreeWidgetItem& node, int mark) {
    if (mark & kEdited) {
        QFont font = node.font(0);
        font.setBold(true);
        node.setFont(0, font);
    } else {
        // An empty variant removes the item's own value, so it falls back to the tree's font; the
        // colour below works likewise.
        node.setData(0, Qt::FontRole, QVariant());
    }
    if (mark & kAbsent) {
        node.setForeground(0, QApplication::palette().color(QPalette::Disabled, QPalette::Text));
        node.setToolTip(0, QStringLiteral("Нет в файле: будет записан при изменении"));
    } else {
        node.setData(0, Qt::ForegroundRole, QVariant());
        node.setData(0, Qt::ToolTipRole, QVariant());
    }
}

} // namespace

void TreeMarks::SetNodes(const std::vector<QTreeWidgetItem*>& nodes) {
    nodes_ = nodes;
    marks_.assign(nodes.size(), 0);
}

void TreeMarks::Show(const EditorState& state) {
    for (size_t k = 0; k < nodes_.size(); ++k) {
        const int mark = MarkOf(state, static_cast<int>(k));
        if (mark != marks_[k])
            PutMark(*nodes_[k], mark);
        marks_[k] = mark;
    }
}

} // namespace pelvar
