#include "ui/colour_edit.h"

#include "core/editing/panel_reactions.h"
#include "core/model/text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <memory>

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

// Dropped text would bypass the key filter, as pasted text would (handled below).
ColourEdit::ColourEdit(QWidget* parent, ColourUse use) : QLineEdit(parent), use_(use) {
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &ColourEdit::MarkIfNoColour);
}

void ColourEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        MarkIfNoColour();
}

// A disabled edit (a scale row without definition) is empty, not wrong.
void ColourEdit::MarkIfNoColour() {
    const bool accepted =
        !isEnabled() || ColourTextAccepted(Utf8ToCp1251(text().toStdString()), use_);
    setToolTip(accepted ? QString() : QStringLiteral("Неправильный цвет"));
    setStyleSheet(accepted ? QString()
                           : QStringLiteral("QLineEdit { border: 2px solid #D00000; }"));
}

QMenu* ColourEdit::CreateContextMenu() {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this,
                    [this] { InsertTyped(QGuiApplication::clipboard()->text()); });
    return menu;
}

void ColourEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        InsertTyped(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (IsTypedText(*event)) {
        const qsizetype lengthAfter = text().size() - selectedText().size() + 1;
        if (!Accepted(event->text().at(0)) || lengthAfter > kColorEditMaxLength) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void ColourEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(CreateContextMenu());
    menu->exec(event->globalPos());
}

void ColourEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the platform has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        InsertTyped(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ColourEdit::InsertTyped(const QString& text) {
    QString accepted;
    for (QChar c : text)
        if (Accepted(c))
            accepted += c;
    const qsizetype room = kColorEditMaxLength - (this->text().size() - selectedText().size());
    accepted.truncate(std::max<qsizetype>(room, 0));
    if (!accepted.isEmpty())
        insert(accepted);
}

} // namespace pelvar
