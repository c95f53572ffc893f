/*
 * Runs the real main window in UI tests with no person at its dialogs. Answers are queued in
 * ScriptedDialogs before a command runs; a dialog call records its arguments and takes the front
 * answer, so answers for one kind of dialog must be queued in the order they are asked for. The
 * fixture builds the window over these dialogs and keeps its settings and skin files in a
 * temporary folder. Load and Save call the form's own command handlers, and the Select helpers set
 * the tree's current item, so tests go through the window's normal reactions.
 */
#include "tests/ui/ui_test_support.h"

#include "core/model/text.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace pelvar::test {

namespace {

// Each answer is used once. An empty queue does not stop the test: the call is noted in
// unexpected, which makes Quiet() false, and whenMissing is returned.
template <typename T>
T Next(std::deque<T>& answers, QStringList& unexpected, const QString& what, T whenMissing) {
    if (answers.empty()) {
        unexpected << what;
        return whenMissing;
    }
    T answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

std::optional<QString> ScriptedDialogs::ChooseOpenFile(QWidget*, const QString& folder) {
    openFolders << folder;
    return Next(openAnswers, unexpected, QStringLiteral("open dialog"), std::optional<QString>());
}

std::optional<QString> ScriptedDialogs::ChooseSaveFile(QWidget*, const QString& folder,
                                                       const QString& fileName) {
    saveOffers.emplace_back(folder, fileName);
    const std::optional<QString> answer =
        Next(saveAnswers, unexpected, QStringLiteral("save dialog"), std::optional<QString>());
    // A cancelled answer holds no string, so it never equals kTakeOffer and passes through. The
    // parts are joined without a separator: "/tmp/" and "a.skin" give "/tmp/a.skin", so the folder
    // must end in a slash.
    return answer == kTakeOffer ? folder + fileName : answer;
}

std::optional<QString> ScriptedDialogs::ChooseImageFile(QWidget*, const QString& folder,
                                                        const QString& fileName) {
    imageOffers.emplace_back(folder, fileName);
    const std::optional<QString> answer =
        Next(imageAnswers, unexpected, QStringLiteral("image dialog"), std::optional<QString>());
    return answer == kTakeOffer ? folder + fileName : answer;
}

Answer ScriptedDialogs::AskYesNoCancel(QWidget*, const QString& question) {
    questions << question;
    return Next(questionAnswers, unexpected, QStringLiteral("question: ") + question,
                Answer::Cancel);
}

void ScriptedDialogs::ShowInformation(QWidget*, const QString& text) {
    informations << text;
}

void ScriptedDialogs::ShowWarning(QWidget*, const QString& text) {
    warnings << text;
}

void ScriptedDialogs::ShowError(QWidget*, const QString& text) {
    errors << text;
}

void ScriptedDialogs::ShowMessage(QWidget*, const QString& text) {
    messages << text;
}

std::optional<QString> ScriptedDialogs::ChooseBrushesFile(QWidget*, const QString& current) {
    brushesFileStarts << current;
    return Next(brushesFileAnswers, unexpected, QStringLiteral("brush file dialog"),
                std::optional<QString>());
}

std::optional<QColor> ScriptedDialogs::ChooseColor(QWidget*, const QString& title,
                                                   const QColor& start) {
    colorTitles << title;
    colorStarts.push_back(start);
    return Next(colorAnswers, unexpected, QStringLiteral("colour dialog"), std::optional<QColor>());
}

bool ScriptedDialogs::ChooseVGA(QWidget*, bool currentVGA) {
    vgaOffers.push_back(currentVGA);
    // Bypasses Next, so a chooser without a scripted answer is not counted as unexpected.
    if (vgaAnswers.empty())
        return currentVGA;
    const bool answer = vgaAnswers.front();
    vgaAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::RunModal(QDialog& dialog) {
    ++modalRuns;
    // The dialog is not executed here: onModal works on it directly, and without onModal the call
    // returns at once.
    if (onModal)
        onModal(dialog);
}

EditorFixture::EditorFixture() {
    // The editor's settings (its recent files) go to this fixture's folder, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Must precede the form, because setPath does not affect QSettings objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsFolder());
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // Taken before the move empties the unique_ptr; dialogs_ owns nothing.
    dialogs_ = dialogs.get();
    form_ = std::make_unique<MainForm>(std::move(dialogs));
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get()))
        qWarning("the main window did not become active; focus checks will fail");
}

// Members are destroyed in reverse order, so the window goes before work_ removes its folder.
EditorFixture::~EditorFixture() = default;

QString EditorFixture::SettingsFolder() const {
    return work_.filePath(QStringLiteral("settings"));
}

QString EditorFixture::PathInWorkFolder(const QString& name) const {
    return work_.filePath(name);
}

QString EditorFixture::CopyOfFixture(const QString& name) {
    const QString copy = PathInWorkFolder(name);
    // QFile::copy refuses to overwrite, so a second copy of the same fixture needs the first one
    // gone.
    QFile::remove(copy);
    QFile::copy(QStringLiteral(PELVAR_FIXTURES_DIR "/") + name, copy);
    // The copy inherits the source's permissions; a read-only fixture could not be saved over.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

QString EditorFixture::WriteSkin(const QString& name, const QStringList& lines) {
    const QString path = PathInWorkFolder(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // Every line gets its own ending, the last included: "a", "b" become a CR LF b CR LF.
    for (const QString& line : lines)
        file.write(QByteArray::fromStdString(Utf8ToCp1251((line + "\r\n").toStdString())));
    return path;
}

void EditorFixture::Load(const QString& path, bool vga) {
    // Both answers are queued first because the command asks during the call. Loading over unsaved
    // edits also needs a question answer from the caller.
    dialogs_->openAnswers.push_back(path);
    dialogs_->vgaAnswers.push_back(vga);
    form_->OnLoadChosen();
}

QTreeWidgetItem* EditorFixture::NodeAt(int k) {
    // Folders count too, keeping k in step with TreeItemIndex. A k past the end gives nullptr,
    // which can end a caller's loop.
    QTreeWidgetItemIterator it(Find<QTreeWidget>("JvTreeView"));
    for (int index = 0; *it; ++it, ++index)
        if (index == k)
            return *it;
    return nullptr;
}

void EditorFixture::SelectNode(int k) {
    QTreeWidgetItem* node = NodeAt(k);
    if (node)
        Find<QTreeWidget>("JvTreeView")->setCurrentItem(node);
}

int EditorFixture::SelectEntry(const std::string& key) {
    const int entry = FindEntryByKey(state(), key);
    // Entry 0 means none, so a missing key must not be matched against nodes that have no entry.
    for (int k = 0; entry != 0 && k < kTreeSize; ++k)
        if (state().TreeItemIndex[size_t(k)] == entry) {
            SelectNode(k);
            return entry;
        }
    return 0;
}

int EditorFixture::SelectFirstOfKind(int kind) {
    for (int k = 0; k < kTreeSize; ++k) {
        const int entry = state().TreeItemIndex[size_t(k)];
        if (entry != 0 && Entry(entry).TYPEITEM == kind) {
            SelectNode(k);
            return entry;
        }
    }
    return 0;
}

void EditorFixture::SelectFolder() {
    QTreeWidgetItemIterator it(Find<QTreeWidget>("JvTreeView"));
    for (; *it; ++it)
        if ((*it)->childCount() > 0) {
            Find<QTreeWidget>("JvTreeView")->setCurrentItem(*it);
            return;
        }
}

void EditorFixture::Save(const QString& path) {
    dialogs_->saveAnswers.push_back(path);
    form_->OnSaveChosen();
}

QString ReadSkin(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromStdString(Cp1251ToUtf8(file.readAll().toStdString()));
}

} // namespace pelvar::test
