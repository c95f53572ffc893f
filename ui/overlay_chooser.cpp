/*
 * Stacks a line edit on a combo box inside one fixed-size widget and refits both when it is
 * resized.
 */
#include "ui/overlay_chooser.h"

#include <QComboBox>
#include <QLineEdit>

namespace pelvar {

OverlayChooser::OverlayChooser(QWidget* parent, const QString& listName, const QString& boxName,
                               int width)
    : QWidget(parent) {
    list_ = new QComboBox(this);
    list_->setObjectName(listName);
    box_ = new QLineEdit(this);
    box_->setObjectName(boxName);
    box_->setReadOnly(true);
    // The list fills the whole widget, so the box has to lie above it to be seen.
    box_->raise();
    setFixedSize(width, list_->sizeHint().height());
}

void OverlayChooser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    list_->setGeometry(rect());
    // At a width of 202 the box takes 184 and leaves 18 for the arrow.
    box_->setGeometry(0, 0, width() - kArrowWidth, height());
}

} // namespace pelvar
