/*
 * Stacks a read-only line edit over a combo box and splits the work between them: the box holds
 * the focus, and an event filter on it sends the list's keys to the combo box, which takes no
 * focus itself.
 */
#include "ui/widgets/overlay_chooser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace pelvar {

namespace {

// Modifiers are not looked at, so Alt+Down passes as Down.
bool IsListKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

OverlayChooser::OverlayChooser(QWidget* parent, const QString& listName, const QString& boxName,
                               int width)
    : QWidget(parent) {
    list_ = new QComboBox(this);
    list_->setObjectName(listName);
    list_->setFocusPolicy(Qt::NoFocus);
    box_ = new QLineEdit(this);
    box_->setObjectName(boxName);
    box_->setReadOnly(true);
    box_->raise();
    box_->installEventFilter(this);
    setFocusProxy(box_);
    setFixedSize(width, list_->sizeHint().height());
}

void OverlayChooser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    list_->setGeometry(rect());
    // At a width of 100 the box covers 82 pixels and leaves 18 for the arrow.
    box_->setGeometry(0, 0, width() - kArrowWidth, height());
}

bool OverlayChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::KeyPress &&
        IsListKey(*static_cast<QKeyEvent*>(event))) {
        QCoreApplication::sendEvent(list_, event);
        // Stops the box from also acting on the key, as Home would move its cursor.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pelvar
