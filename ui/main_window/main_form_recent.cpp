// "Файл", "Последние файлы": the skins opened last, kept between runs.
#include "ui/main_window/main_form.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace pelvar {

void MainForm::UpdateRecentMenu() {
    recentMenu_->clear();
    const QStringList files = recent_.Files();
    for (int k = 0; k < files.size(); ++k) {
        // "&1" to "&8": the digit chooses the file from the keyboard.
        QString shown = QDir::toNativeSeparators(files[k]);
        // A single & in a menu text marks the key of the next letter and is not drawn; doubled, it
        // shows as itself.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is filled in before the path, so a path that itself contains "%1" is not
        // taken for a placeholder.
        QAction* entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(shown));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(k + 1));
        connect(entry, &QAction::triggered, this,
                [this, file = files[k]] { OnRecentFileChosen(file); });
    }
    recentMenu_->menuAction()->setEnabled(!files.isEmpty());
}

void MainForm::OnRecentFileChosen(const QString& path) {
    // A path that is gone, or that names a folder, leaves both the stored list and the menu before
    // the warning appears, and no load is tried.
    if (!QFileInfo(path).isFile()) {
        recent_.Remove(path);
        UpdateRecentMenu();
        dialogs_->ShowWarning(this, QStringLiteral("Файл не найден:\n\r\"%1\"\n\r\n\r"
                                                   "Он убран из списка последних файлов.")
                                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    RunCommand([this, &path] { LoadCommand(path); });
}

} // namespace pelvar
