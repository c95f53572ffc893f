/*
 * Lets user input into a line edit only as far as a filter function accepts its characters and a
 * length limit leaves room. Each way in has its own override. Pastes by key, menu or middle button
 * meet in InsertTyped, which filters, cuts and inserts; drops and input method commits are rebuilt
 * around the filtered text and handed on to QLineEdit, which still does the editing.
 */
#include "ui/widgets/filtered_edit.h"

#include "core/editing/panel_reactions.h"
#include "core/model/text_rules.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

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

// Control characters and line separators beyond ASCII; code page 1251 has none of them.
bool IsUnicodeControl(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

bool AcceptedBy(QChar c, bool (*refusedAscii)(char)) {
    // The char predicates are asked about ASCII only; from 128 up the Unicode category decides.
    if (c.unicode() >= 128)
        return !IsUnicodeControl(c);
    return !refusedAscii(char(c.unicode()));
}

} // namespace

bool CommentCharAccepted(QChar c) {
    return AcceptedBy(c, &IsRefusedInComment);
}

bool WordCharAccepted(QChar c) {
    return AcceptedBy(c, &IsRefusedInWord);
}

bool ColorCharAccepted(QChar c) {
    // The range test must come before the cast, which would turn U+0141 into 0x41, the letter A.
    return c.unicode() < 128 && c.isPrint() && ColorKeyAccepted(char(c.unicode()));
}

FilteredEdit::FilteredEdit(Filter accepted, QWidget* parent, int maxTyped)
    : QLineEdit(parent), accepted_(accepted), maxTyped_(maxTyped) {}

QString FilteredEdit::Filtered(const QString& text) const {
    QString accepted;
    for (QChar c : text)
        if (accepted_(c))
            accepted += c;
    return accepted;
}

QMenu* FilteredEdit::CreateContextMenu() {
    QMenu* menu = createStandardContextMenu();
    // disconnect succeeds only for the action wired to paste(), which finds Paste without relying
    // on its label or position. It also removes the unfiltered paste, which would otherwise run
    // beside the new one. The caller owns the menu.
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this,
                    [this] { InsertTyped(QGuiApplication::clipboard()->text()); });
    return menu;
}

void FilteredEdit::keyPressEvent(QKeyEvent* event) {
    // Caught before QLineEdit sees it, since its own paste does not know the filter.
    if (event->matches(QKeySequence::Paste)) {
        InsertTyped(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (IsTypedText(*event) && (!accepted_(event->text().at(0)) || Room() < 1)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FilteredEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(CreateContextMenu());
    menu->exec(event->globalPos());
}

void FilteredEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the platform has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        InsertTyped(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The edit drops the filtered text where the text was let go, as it would drop any text. Text
// moved within the edit leaves its old place; any other drop adds to the text.
void FilteredEdit::dropEvent(QDropEvent* event) {
    const bool moved = event->source() == this && event->dropAction() == Qt::MoveAction;
    // Room() does not fit here, as it counts the selection as replaced. With a limit of 6 and 5
    // characters present, a drop from outside may add 1; moving 2 selected characters within the
    // edit leaves room for 3.
    const qsizetype room = maxTyped_ - text().size() + (moved ? selectedText().size() : 0);
    QString text = Filtered(event->mimeData()->text());
    text.truncate(std::max<qsizetype>(room, 0));
    if (text.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData filtered;
    filtered.setText(text);
    QDropEvent drop(event->position(), event->possibleActions(), &filtered, event->buttons(),
                    event->modifiers());
    // A new event starts with a default action, so the one already chosen is carried over.
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setAccepted(drop.isAccepted());
}

void FilteredEdit::inputMethodEvent(QInputMethodEvent* event) {
    QString commit = Filtered(event->commitString());
    commit.truncate(std::max<qsizetype>(Room(), 0));
    if (commit == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The copy keeps the composition in progress and the range to replace; only the committed text
    // differs.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

qsizetype FilteredEdit::Room() const {
    // With a limit of 6, a full edit with 2 characters selected has room for 2. A nine-letter name
    // set by the program gives -3, so callers clamp the result or test for less than 1.
    return maxTyped_ - (text().size() - selectedText().size());
}

void FilteredEdit::InsertTyped(const QString& text) {
    QString accepted = Filtered(text);
    accepted.truncate(std::max<qsizetype>(Room(), 0));
    // insert() deletes the selection even when given nothing, so a paste refused as a whole must
    // not reach it.
    if (!accepted.isEmpty())
        insert(accepted);
}

} // namespace pelvar
