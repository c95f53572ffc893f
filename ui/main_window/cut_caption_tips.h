#pragma once

#include <QStyledItemDelegate>

namespace pelvar {

// Draws items as usual; an item whose text the view cuts off (a long caption in a narrow tree)
// shows its whole text as its tooltip, followed by the item's own tooltip where it has one.
class CutCaptionTips : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace pelvar
