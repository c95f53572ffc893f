// The open file at the main window's level: its name and unsaved mark in the window title, and
// skin files dropped onto the window.
#include "ui/main_window/main_form.h"

#include "ui/main_window/client_area.h"
#include "ui/main_window/status_line.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace pelvar {

namespace {

// The one local skin file that data carries; none for anything else.
std::optional<QString> DroppedSkinFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (!path.endsWith(QStringLiteral(".skin"), Qt::CaseInsensitive))
        return std::nullopt;
    return path;
}

bool IsShortcutOf(const QAction& action, const QKeyEvent& key) {
    return action.shortcuts().contains(QKeySequence(key.keyCombination()));
}

} // namespace

void MainForm::ShowFileState() {
    const QString caption = QStringLiteral("Редактор файлов .skin для НН");
    if (state_.FileLoaded) {
        QString name = saveName_;
        name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")); // shown as written
        setWindowTitle(name + QStringLiteral("[*] — ") + caption);
    } else {
        setWindowTitle(caption);
    }
    setWindowModified(state_.FileLoaded && state_.FileModified);
    undo_->setEnabled(history_.CanUndo());
    redo_->setEnabled(history_.CanRedo());
    addParameter_->setEnabled(state_.FileLoaded);
    treeMarks_.Show(state_); // the command may have edited, undone or saved an entry
    status_->ShowFile(state_, saveName_);
}

void MainForm::KeepKeysAndDropsForTheWindow() {
    for (QLineEdit* edit : client_->findChildren<QLineEdit*>())
        edit->installEventFilter(this);
}

void MainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedSkinFile(*event->mimeData()))
        event->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = DroppedSkinFile(*event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // The load command asks in modal boxes: it runs once the drop has ended, not inside it.
    QMetaObject::invokeMethod(
        this, [this, file = *path] { RunCommand([this, &file] { LoadCommand(file); }); },
        Qt::QueuedConnection);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Not taken by the edit, the key reaches the window's undo and redo; the edits' own
        // undo would only make a second history of what the window's history already holds.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (IsShortcutOf(*undo_, key) || IsShortcutOf(*redo_, key))
            return true;
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDragMoveEvent&>(*event);
        if (DroppedSkinFile(*drag.mimeData())) {
            // A file for the window: the edit shows no place to insert it as text.
            drag.acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        if (DroppedSkinFile(*drop.mimeData())) {
            dropEvent(&drop);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace pelvar
