/*
 * Decides for each tooltip request whether the item's text fits its cell, and leaves other help
 * events to the base class.
 */
#include "ui/cut_caption_tips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace pelvar {

bool CutCaptionTips::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                               const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem item = option;
    // initStyleOption fills in the index's text and font, which the measurement below needs.
    initStyleOption(&item, index);
    const QRect textRect = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    if (item.fontMetrics.horizontalAdvance(item.text) <= textRect.width()) {
        // Removes a tip that may still be showing for another item.
        QToolTip::hideText();
        return true;
    }
    // Given option.rect, Qt hides the tip once the mouse leaves the item.
    QToolTip::showText(event->globalPos(), item.text, view->viewport(), option.rect);
    return true;
}

} // namespace pelvar
