#include "ui/colour_edit.h"

#include "core/panel_reactions.h"

#include <QKeyEvent>

namespace pelvar {

namespace {

// Typed text, as opposed to editing and navigation keys (backspace, arrows, shortcuts).
bool IsTypedText(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool Accepted(QChar c) {
    return c.unicode() < 128 && ColorKeyAccepted(char(c.unicode()));
}

} // namespace

ColourEdit::ColourEdit(QWidget* parent) : QLineEdit(parent) {}

void ColourEdit::keyPressEvent(QKeyEvent* event) {
    if (IsTypedText(*event)) {
        const qsizetype lengthAfter = text().size() - selectedText().size() + 1;
        if (!Accepted(event->text().at(0)) || lengthAfter > kColorEditMaxLength) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace pelvar
