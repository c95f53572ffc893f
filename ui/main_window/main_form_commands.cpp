// The menu commands of the main window: load, save, save as, exit and About.
#include "ui/main_window/main_form.h"

#include "core/reading/open_skin.h"
#include "core/writing/atomic_file.h"
#include "core/writing/save_as.h"
#include "core/writing/skin_writer.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/dialogs/help_dlg.h"
#include "ui/main_window/problems_dock.h"
#include "ui/main_window/status_line.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>

#include <tuple>
#include <utility>

namespace pelvar {

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A path the save dialog chose, as the dialog takes it back: the folder with its "/", the name.
std::pair<QString, QString> FolderAndName(const QString& path) {
    const QFileInfo file(path);
    return {file.absolutePath() + QLatin1Char('/'), file.fileName()};
}

} // namespace

void MainForm::OnLoadChosen() {
    RunCommand([this] { LoadCommand(); });
}

void MainForm::OnSaveChosen() {
    RunCommand([this] {
        ApplyVisiblePanel();
        SaveCommand();
    });
}

void MainForm::OnExitChosen() {
    close();
}

void MainForm::OnAboutChosen() {
    AboutDlg about(this);
    about.SetIcon(QApplication::windowIcon());
    about.SetVersion(QStringLiteral(PELVAR_FILE_VERSION));
    dialogs_->RunModal(about);
}

void MainForm::OnHelpChosen() {
    HelpDlg help(this, QString::fromStdString(state_.DataDir) + QStringLiteral("help.html"));
    dialogs_->RunModal(help);
}

void MainForm::OnSaveAs11Chosen() {
    SaveAsCommand(&SaveAsVersion11);
}

void MainForm::OnSaveAs12Chosen() {
    SaveAsCommand(&SaveAsVersion12);
}

void MainForm::OnSaveAs13Chosen() {
    SaveAsCommand(&SaveAsVersion13);
}

void MainForm::OpenFile(const QString& path) {
    RunCommand([this, &path] { LoadFile(path); });
}

Answer MainForm::AskSaveChanges() {
    return dialogs_->AskYesNoCancel(this, QStringLiteral("Сохранить изменения?"));
}

void MainForm::LoadCommand(const std::optional<QString>& chosen) {
    ApplyVisiblePanel();
    if (state_.FileModified) {
        const Answer answer = AskSaveChanges();
        // "Да" with a cancelled save dialog keeps the changes and ends the command as "Отмена".
        if (answer == Answer::Cancel || (answer == Answer::Yes && !SaveCommand())) {
            ShowEntryOfCurrentItem();
            return;
        }
    }
    if (const std::optional<QString> path =
            chosen ? chosen : dialogs_->ChooseOpenFile(this, recent_.LastFolder()))
        LoadFile(*path);
    else
        ShowEntryOfCurrentItem();
}

void MainForm::LoadFile(const QString& path) {
    DialogPrompts prompts(*dialogs_, this);
    const QFileInfo file(path);
    recent_.SetLastFolder(file.absolutePath());
    // A refused file leaves the editor as it was, the shown entry and the preview included.
    if (OpenSkinFile(state_, prompts, path.toStdString())) {
        recent_.Add(file.absoluteFilePath());
        UpdateRecentMenu();
        problems_->FileOpened(state_.OpenFileName);
        ShowLoadedFile();
        CreatePreview();
    }
    ShowEntryOfCurrentItem();
}

void MainForm::ShowLoadedFile() {
    saveFolder_ = Utf8(state_.OpenFileDir);
    saveName_ = Utf8(state_.OpenFileShortName);
    currentItem_ = -1;
    HidePanels();
    title_->clear();
    treeNodes_.clear(); // a new file's tree opens with its folders closed
    FillTreeNodes();
    tree_->show();
    tree_->setFocus(); // the keyboard goes on from the tree
    UpdateSaveAsMenu();
    history_.Clear();
}

bool MainForm::SaveCommand() {
    if (!state_.FileLoaded) {
        dialogs_->ShowInformation(this, QStringLiteral("Файл не загружался!"));
        return false;
    }
    if (!state_.FileModified) {
        dialogs_->ShowInformation(this, QStringLiteral("Файл не изменился!"));
        return false;
    }
    const std::optional<QString> path = ChooseWritableSaveFile();
    if (!path)
        return false;
    state_.SaveFileName = path->toStdString();
    problems_->Settle(); // the save writes the entries into the items the check reads
    const SaveOmissions omissions = SaveSkinFile(state_);
    problems_->FileRead(state_.SaveFileName);
    status_->Tell(SavedText(omissions));
    state_.FileModified = false;
    history_.MarkSaved();
    // What the editor holds is now that file: the next Ctrl+S must not overwrite the opened one.
    std::tie(saveFolder_, saveName_) = FolderAndName(*path);
    ForgetFileLines();
    return true;
}

void MainForm::SaveAsCommand(void (*saveAs)(EditorState&)) {
    RunCommand([this, saveAs] {
        ApplyVisiblePanel();
        const std::optional<QString> path = ChooseWritableSaveFile();
        if (!path)
            return;
        state_.SaveFileName = path->toStdString();
        problems_->Settle();
        saveAs(state_);
        problems_->ModelChanged();
        state_.FileModified = false;
        history_.MarkSaved();
        ForgetFileLines();
    });
}

std::optional<QString> MainForm::ChooseWritableSaveFile() {
    QString folder = saveFolder_;
    QString fileName = saveName_;
    for (;;) {
        const std::optional<QString> path = dialogs_->ChooseSaveFile(this, folder, fileName);
        if (!path || !IsReadOnlyTarget(path->toStdString()))
            return path;
        // The writer would refuse it too; asking at once lets the user pick another name.
        dialogs_->ShowWarning(this, QStringLiteral("Файл только для чтения:\n\r\"%1\"\n\r\n\r"
                                                   "Выберите другое имя файла.")
                                        .arg(*path));
        std::tie(folder, fileName) = FolderAndName(*path);
    }
}

bool MainForm::ConfirmClose() {
    if (!state_.FileLoaded)
        return true;
    ApplyVisiblePanel();
    if (!state_.FileModified)
        return true;
    switch (AskSaveChanges()) {
    case Answer::No:
        return true;
    case Answer::Yes:
        // The program stays open after saving; a cancelled save dialog acts as "Отмена".
        if (SaveCommand())
            return false;
        break;
    case Answer::Cancel:
        break;
    }
    ShowEntryOfCurrentItem();
    tree_->setFocus();
    return false;
}

} // namespace pelvar
