// "Файл", "Последние файлы": the last eight files opened, newest first, kept from one run to the
// next; a file that is gone leaves the list with a message; the open dialog starts in the last
// folder used.
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// The files the recent menu of a window lists, in its order.
QStringList Listed(MainForm& form) {
    QStringList files;
    for (QAction* action : form.findChild<QMenu*>(QStringLiteral("RecentMenu"))->actions())
        files << action->text().section(QLatin1Char(' '), 1);
    return files;
}

// Another run of the editor: a new main window over the same settings.
struct Restarted {
    ScriptedDialogs* dialogs;
    std::unique_ptr<MainForm> form;

    Restarted() {
        auto owned = std::make_unique<ScriptedDialogs>();
        dialogs = owned.get();
        form = std::make_unique<MainForm>(std::move(owned));
    }
};

} // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    // The windows of the tests keep their settings in the fixture's folder, never the user's.
    void SettingsStayInTheFixturesFolder() {
        EditorFixture editor;
        const QString file =
            QSettings(QStringLiteral("pelvar"), QStringLiteral("pelvar")).fileName();
        QVERIFY2(file.startsWith(editor.SettingsFolder() + '/'), qPrintable(file));
    }

    void OpenedFilesAreListedNewestFirstAfterARestart() {
        EditorFixture editor;
        QCOMPARE(Listed(editor.form()), QStringList());
        QVERIFY(!editor.Find<QMenu>("RecentMenu")->menuAction()->isEnabled());
        const QString a = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        const QString b = editor.CopyOfFixture(QStringLiteral("v13.skin"));
        const QString c = editor.CopyOfFixture(QStringLiteral("v14.skin"));
        for (const QString& path : {a, b, c, a})
            editor.Load(path);
        QCOMPARE(Listed(editor.form()), (QStringList{a, c, b}));
        QVERIFY(editor.Find<QMenu>("RecentMenu")->menuAction()->isEnabled());

        Restarted next;
        QCOMPARE(Listed(*next.form), (QStringList{a, c, b}));
        QCOMPARE(next.form->findChild<QAction*>(QStringLiteral("RecentFile2"))->text(),
                 QStringLiteral("&2 ") + c);
        next.form->findChild<QAction*>(QStringLiteral("RecentFile2"))->trigger();
        QVERIFY(next.form->State().FileLoaded);
        QCOMPARE(QString::fromStdString(next.form->State().OpenFileName), c);
        QCOMPARE(Listed(*next.form), (QStringList{c, a, b}));
        QVERIFY(next.dialogs->Quiet());
    }

    // A refused file is not listed; the ninth file opened pushes out the first.
    void OnlyOpenedFilesAndAtMostEight() {
        EditorFixture editor;
        QStringList opened;
        for (int k = 1; k <= 9; ++k) {
            const QString path = editor.PathInWorkFolder(QStringLiteral("s%1.skin").arg(k));
            QFile::copy(QStringLiteral(PELVAR_FIXTURES_DIR "/v13.skin"), path);
            editor.Load(path);
            opened.prepend(path);
        }
        editor.Load(editor.WriteSkin(QStringLiteral("v15.skin"),
                                     {"NAVITEL Skin Version 1.5", "NAVITELSKINVERSION 1.5"}));
        QCOMPARE(editor.dialogs().errors.size() + editor.dialogs().warnings.size(), 1);
        QCOMPARE(Listed(editor.form()), opened.mid(0, 8));
    }

    // The choice asks nothing about unsaved changes: nothing is loaded.
    void VanishedFileLeavesTheListWithAMessage() {
        EditorFixture editor;
        const QString gone = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        const QString kept = editor.CopyOfFixture(QStringLiteral("v13.skin"));
        editor.Load(gone);
        editor.Load(kept);
        editor.state().FileModified = true;
        QVERIFY(QFile::remove(gone));
        editor.Find<QAction>("RecentFile2")->trigger();
        QCOMPARE(editor.dialogs().warnings.size(), 1);
        QVERIFY(editor.dialogs().warnings.front().contains(gone));
        QVERIFY(editor.dialogs().warnings.front().contains(
            QStringLiteral("убран из списка последних файлов")));
        QVERIFY(editor.dialogs().questions.isEmpty());
        QCOMPARE(QString::fromStdString(editor.state().OpenFileName), kept);
        QCOMPARE(Listed(editor.form()), QStringList{kept});
        QCOMPARE(Listed(*Restarted().form), QStringList{kept});
    }

    void OpenDialogStartsInTheLastFolder() {
        EditorFixture editor;
        const QString folder = editor.PathInWorkFolder(QStringLiteral("skins"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/v13.skin");
        QFile::copy(QStringLiteral(PELVAR_FIXTURES_DIR "/v13.skin"), path);
        editor.Load(path);
        editor.dialogs().openAnswers.push_back(std::nullopt);
        editor.form().OnLoadChosen();
        QCOMPARE(editor.dialogs().openFolders, (QStringList{QString(), folder}));

        Restarted next;
        next.dialogs->openAnswers.push_back(std::nullopt);
        next.form->OnLoadChosen();
        QCOMPARE(next.dialogs->openFolders, QStringList{folder});
    }
};

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
