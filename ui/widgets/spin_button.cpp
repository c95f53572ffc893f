/*
 * Stacks two arrow buttons and passes their clicks on as TopClick and BottomClick. Up and Down
 * pressed in an edit given to TakeArrowKeysOf become clicks on the same buttons, so keys and mouse
 * reach the receivers by one path.
 */
#include "ui/widgets/spin_button.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

namespace {

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setFixedSize(16, 10);
    // Holding the mouse down repeats clicked, and with it the signal sent on.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    top_ = ArrowButton(this, Qt::UpArrow, QStringLiteral("TopButton"));
    bottom_ = ArrowButton(this, Qt::DownArrow, QStringLiteral("BottomButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top_);
    layout->addWidget(bottom_);
    connect(top_, &QToolButton::clicked, this, &SpinButton::TopClick);
    connect(bottom_, &QToolButton::clicked, this, &SpinButton::BottomClick);
}

void SpinButton::TakeArrowKeysOf(QWidget* edit) {
    edit->installEventFilter(this);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    // While this widget is disabled the keys go on to the edit. The watched object is not
    // compared, so several edits can share the pair.
    if (event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            (key == Qt::Key_Up ? top_ : bottom_)->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pelvar
