/*
 * Chooses the tooltip for an item of a view: it measures the item's text against the room the
 * style leaves for it and joins the full text, if cut, with the item's own tip. Help events other
 * than tooltips go to the base class.
 */
#include "ui/main_window/cut_caption_tips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>

namespace pelvar {

bool CutCaptionTips::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                               const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle& style = *view->style();
    // The style pads the text it draws by a margin on either side and cuts what does not fit
    // between them.
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int room =
        style.subElementRect(QStyle::SE_ItemViewItemText, &item, view).width() - 2 * margin;
    QStringList tip;
    // Text that fits comes back from elidedText unchanged, so any difference means that the view
    // cuts it.
    if (item.fontMetrics.elidedText(item.text, item.textElideMode, room) != item.text)
        tip << item.text;
    if (const QString own = index.data(Qt::ToolTipRole).toString(); !own.isEmpty())
        tip << own;
    // A tip still showing for another item is hidden here. Returning true marks the event as
    // handled.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip.join(QLatin1Char('\n')), view->viewport(),
                       option.rect);
    return true;
}

} // namespace pelvar
