#pragma once

#include "core/model/editor_state.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/main_form.h"

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTreeWidgetItem;

namespace pelvar::test {

// Dialogs that answer from a script and record what they were asked. A dialog the script has no
// answer for is recorded in unexpected and answered as if cancelled.
class ScriptedDialogs : public Dialogs {
public:
    std::deque<std::optional<QString>> openAnswers;
    QStringList openFolders;                              // the folder each open dialog started in
    std::deque<std::optional<QString>> imageAnswers;      // kTakeOffer as for saveAnswers
    std::vector<std::pair<QString, QString>> imageOffers; // folder, file name
    std::deque<std::optional<QString>> saveAnswers;       // kTakeOffer: the offered folder and name
    static inline const QString kTakeOffer = QStringLiteral("<Enter>");
    std::deque<Answer> questionAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<bool> vgaAnswers; // empty: the chooser keeps the offered choice
    std::deque<std::optional<QString>> brushesFileAnswers;

    QStringList questions;
    QStringList informations;
    QStringList warnings;
    QStringList errors;
    QStringList messages;
    QStringList brushesFileStarts; // the file each brush file dialog started at
    QStringList colorTitles;
    std::vector<QColor> colorStarts;
    std::vector<bool> vgaOffers;
    std::vector<std::pair<QString, QString>> saveOffers; // folder, file name
    std::function<void(QDialog&)> onModal;
    int modalRuns = 0;
    QStringList unexpected;

    std::optional<QString> ChooseOpenFile(QWidget* parent, const QString& folder) override;
    std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& folder,
                                          const QString& fileName) override;
    std::optional<QString> ChooseImageFile(QWidget* parent, const QString& folder,
                                           const QString& fileName) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& question) override;
    void ShowInformation(QWidget* parent, const QString& text) override;
    void ShowWarning(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    std::optional<QString> ChooseBrushesFile(QWidget* parent, const QString& current) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QString& title,
                                      const QColor& start) override;
    bool ChooseVGA(QWidget* parent, bool currentVGA) override;
    void RunModal(QDialog& dialog) override;

    // Nothing was shown that the test did not expect to see.
    bool Quiet() const {
        return unexpected.isEmpty() && errors.isEmpty() && warnings.isEmpty() && messages.isEmpty();
    }
};

// A main window over scripted dialogs, shown (offscreen), with a private copy of the fixtures.
class EditorFixture {
public:
    EditorFixture();
    ~EditorFixture();

    MainForm& form() { return *form_; }
    ScriptedDialogs& dialogs() { return *dialogs_; }
    EditorState& state() { return form_->State(); }

    // A copy of tests/fixtures/<name> in a folder of this fixture.
    QString CopyOfFixture(const QString& name);
    QString PathInWorkFolder(const QString& name) const;
    // Where the editor's settings of this fixture's windows are kept.
    QString SettingsFolder() const;
    // Writes a skin file of these lines (UTF-8 here, code page 1251 with CR LF in the file) into
    // the work folder; returns its path.
    QString WriteSkin(const QString& name, const QStringList& lines);
    // Loads through the load command: its open dialog answers path, the chooser vga.
    void Load(const QString& path, bool vga = true);
    void LoadFixture(const QString& name, bool vga = true) { Load(CopyOfFixture(name), vga); }

    // The tree node of absolute index k, counted depth-first in the tree view.
    QTreeWidgetItem* NodeAt(int k);
    // Selects the tree leaf of the entry with this key; returns the entry's index (0: none).
    int SelectEntry(const std::string& key);
    // Selects the first leaf whose entry has this TYPEITEM; returns the entry's index.
    int SelectFirstOfKind(int kind);
    // Selects the first folder of the tree.
    void SelectFolder();
    TRecItem& Entry(int index) { return state().ItemsForEditing[size_t(index)]; }

    template <typename T> T* Find(const char* name) {
        return form_->findChild<T*>(QString::fromLatin1(name));
    }

    // Saves through the save command, its dialog answering path.
    void Save(const QString& path);

private:
    void SelectNode(int k);

    QTemporaryDir work_;
    ScriptedDialogs* dialogs_;
    std::unique_ptr<MainForm> form_;
};

// The text of a file, code page 1251 turned to UTF-8.
QString ReadSkin(const QString& path);

} // namespace pelvar::test
