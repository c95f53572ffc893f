// The save command, the save-as menu per version, and leaving the program by the exit command or
// by closing the window, each with its prompt for unsaved changes.
#include "core/model/text.h"
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidget>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// Drives the editor's main window through its save and exit commands while scripted dialogs stand
// in for the user. A test builds its own EditorFixture, loads a skin file, usually changes one
// flag with Edit, queues the answers the coming dialogs will need, and only then runs the command.
// Afterwards it compares what the dialogs recorded, the modified flag in the editor state and the
// files on disk. Queueing has to come before the command, because the prompts are answered while
// the command is still running.
const QString kAskSave = QStringLiteral("Сохранить изменения?");

// Clicks the flag of TinyFont, which both test files have.
void Edit(EditorFixture& editor) {
    editor.SelectEntry("TinyFont");
    // click() toggles, so the number of calls matters: in v12.skin one Edit leads to "TinyFont 16
    // true" in the saved file, and a second one leads back to false.
    editor.Find<QCheckBox>("CheckBox1")->click();
}

enum class Leave { ExitCommand, CloseWindow };

// The commands that save: the save command, two entries of "Сохранить как", and the exit
// command answered "Да".
enum class SaveBy { SaveCommand, SaveAs11, SaveAs13, ExitYes };

// Rewrites a fixture copy on disk, so it must run before the editor loads the path. A failing
// QVERIFY leaves only this helper, not the test that called it. The check for the old text keeps a
// changed fixture from passing through unaltered.
void ReplaceInFile(const QString& path, const QByteArray& from, const QByteArray& to) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    QVERIFY(bytes.contains(from));
    bytes.replace(from, to);
    // The same QFile is opened a second time, which needs the close() above. Truncating matters
    // when the new text is shorter, and the destructor closes the file, so the bytes are written
    // out by the time the caller loads it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Calls the exit slot directly or closes the widget, which sends it a close event. Neither result
// is returned; callers look at whether the form is still visible.
void LeaveProgram(EditorFixture& editor, Leave how) {
    if (how == Leave::ExitCommand)
        editor.form().OnExitChosen();
    else
        editor.form().close();
}

} // namespace

// Declared before the test functions use them as data columns.
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(SaveBy)
Q_DECLARE_METATYPE(pelvar::Answer)

class ExitAndSaveTest : public QObject {
    Q_OBJECT
private slots:
    void SaveWithNothingChangedSaysSo() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        editor.form().OnSaveChosen();
        QCOMPARE(editor.dialogs().informations, QStringList{"Файл не изменился!"});
        // No offer recorded means the command stopped at the message and opened no save dialog.
        QVERIFY(editor.dialogs().saveOffers.empty());
    }

    void SaveOffersTheOpenedFileAndClearsModified() {
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        editor.Load(path);
        Edit(editor);
        editor.Save(path);
        QCOMPARE(editor.dialogs().saveOffers.size(), size_t(1));
        QCOMPARE(editor.dialogs().saveOffers.front().second, QStringLiteral("v12.skin"));
        // An offer is a pair of folder and file name. The folder ends with its separator, so
        // joining the two gives the full path.
        QCOMPARE(editor.dialogs().saveOffers.front().first + "v12.skin", path);
        QVERIFY(!editor.state().FileModified);
        const QString text = ReadSkin(path);
        // The line breaks on both sides pin the whole line and also the CRLF line ends of the
        // saved file.
        QVERIFY(text.contains(QStringLiteral("\r\nTinyFont 16 true\r\n")));
        QVERIFY(text.startsWith(QStringLiteral("NAVITEL Skin Version 1.2\r\n# ")));
    }

    // Saved under another name, the editor holds that file: the next save dialog offers it, so
    // Ctrl+S and Enter (and "Да" to replace it) never overwrite the opened file. A save as
    // another version writes a converted copy and leaves the offer as it was.
    void NextSaveOffersTheFileLastSaved() {
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        editor.Load(path);
        // Taken before the first edit, to show at the end that neither later save touched the
        // opened file.
        const QString original = ReadSkin(path);
        QVERIFY(QDir(editor.PathInWorkFolder(QString())).mkdir(QStringLiteral("copies")));
        const QString copies = editor.PathInWorkFolder(QStringLiteral("copies")) + "/";
        Edit(editor);
        editor.Save(copies + "mine.skin");
        editor.dialogs().saveAnswers.push_back(copies + "as13.skin");
        editor.Find<QAction>("N131")->trigger();
        // With nothing changed the save command only shows a message, so another edit is needed
        // before Ctrl+S. It also flips the flag back to false, which tells the last save from the
        // first.
        Edit(editor);
        editor.dialogs().saveAnswers.push_back(ScriptedDialogs::kTakeOffer);
        // Goes through the keyboard shortcut instead of the slot, so the key binding is covered
        // too.
        QTest::keyClick(&editor.form(), Qt::Key_S, Qt::ControlModifier);
        using Offer = std::pair<QString, QString>;
        // One offer per save, in order: the opened file, then mine.skin for the save as 1.3, then
        // mine.skin again for Ctrl+S. The third pair shows that writing as13.skin did not move the
        // offer.
        const std::vector<Offer> offers = {{QFileInfo(path).absolutePath() + "/", "v12.skin"},
                                           {copies, "mine.skin"},
                                           {copies, "mine.skin"}};
        QCOMPARE(editor.dialogs().saveOffers, offers);
        QCOMPARE(ReadSkin(path), original);
        // The first save wrote this file after one edit, with the flag true; false can only come
        // from the Ctrl+S save after the second edit.
        QVERIFY(
            ReadSkin(copies + "mine.skin").contains(QStringLiteral("\r\nTinyFont 16 false\r\n")));
        QVERIFY(ReadSkin(copies + "as13.skin").contains(QStringLiteral("Skin Version 1.3")));
        QVERIFY(!editor.state().FileModified);
        QVERIFY(editor.dialogs().Quiet());
    }

    void CancelledSaveDialogKeepsModified() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        Edit(editor);
        // An empty optional plays the user cancelling the save dialog.
        editor.dialogs().saveAnswers.push_back(std::nullopt);
        editor.form().OnSaveChosen();
        QVERIFY(editor.state().FileModified);
    }

    // A save that fails keeps the file modified and says why, whichever command saved: the plain
    // save, "Сохранить как" (whose conversion runs before the file is written), or the save that
    // the answer "Да" of the exit prompt runs. The program goes on and no file appears.
    void FailedSaveShowsTheErrorAndKeepsModified_data() {
        QTest::addColumn<SaveBy>("command");
        QTest::addColumn<bool>("widthIsNoNumber");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("message");
        const QString unwritable = QStringLiteral("Не удалось сохранить файл");
        QTest::newRow("save, no folder") << SaveBy::SaveCommand << false << false << unwritable;
        QTest::newRow("save as 1.1, no folder") << SaveBy::SaveAs11 << false << false << unwritable;
        QTest::newRow("save as 1.3, no folder") << SaveBy::SaveAs13 << false << false << unwritable;
        // The only row whose folder exists, so the conversion is the sole cause of failure. The
        // message has to quote the bad value itself.
        QTest::newRow("save as 1.3, conversion error")
            << SaveBy::SaveAs13 << true << true << QStringLiteral("\"thick\"");
        QTest::newRow("exit, Yes, no folder") << SaveBy::ExitYes << false << false << unwritable;
    }

    void FailedSaveShowsTheErrorAndKeepsModified() {
        QFETCH(SaveBy, command);
        QFETCH(bool, widthIsNoNumber);
        QFETCH(bool, folderExists);
        QFETCH(QString, message);
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        // Must happen before Load. The width 12 becomes the word "thick", which the file still
        // loads with but the conversion to 1.3 cannot turn into a number.
        if (widthIsNoNumber)
            ReplaceInFile(path, "1 0 solid 12 A05000", "1 0 solid thick A05000");
        editor.Load(path);
        Edit(editor);
        // The preview has already reported a width it cannot draw; only the save's box counts.
        editor.dialogs().errors.clear();
        const QString target = editor.PathInWorkFolder(
            folderExists ? QStringLiteral("out.skin") : QStringLiteral("no/such/folder/out.skin"));
        editor.dialogs().saveAnswers.push_back(target);
        switch (command) {
        case SaveBy::SaveCommand:
            editor.form().OnSaveChosen();
            break;
        case SaveBy::SaveAs11:
            editor.Find<QAction>("N111")->trigger();
            break;
        case SaveBy::SaveAs13:
            editor.Find<QAction>("N131")->trigger();
            break;
        case SaveBy::ExitYes:
            // The exit command needs two answers, Yes for the question and the target queued above
            // for the save dialog that follows it.
            editor.dialogs().questionAnswers.push_back(Answer::Yes);
            editor.form().OnExitChosen();
            break;
        }
        QVERIFY(editor.dialogs().unexpected.isEmpty());
        // Exactly one box: a failure must not be reported twice, for instance by both the save and
        // the exit that started it.
        QCOMPARE(editor.dialogs().errors.size(), 1);
        QVERIFY2(editor.dialogs().errors.front().contains(message),
                 qPrintable(editor.dialogs().errors.front()));
        QVERIFY(editor.state().FileModified);
        // Matters most for the exit row, where a failed save has to call off the exit.
        QVERIFY(editor.form().isVisible());
        // Tells something mainly in the conversion row: its folder exists, so a file begun before
        // the conversion failed would be found here.
        QVERIFY(!QFile::exists(target));
    }

    // A read-only target is refused before anything is written, and the save dialog comes again
    // at the same place; cancelling it then keeps the changes.
    void ReadOnlyTargetAsksForAnotherName_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("cancelSecond");
        QTest::newRow("save") << "N4" << false;
        QTest::newRow("save then cancel") << "N4" << true;
        QTest::newRow("save as 1.3") << "N131" << false;
    }

    void ReadOnlyTargetAsksForAnotherName() {
        QFETCH(QString, command);
        QFETCH(bool, cancelSecond);
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        editor.Load(path);
        Edit(editor);
        const QString before = ReadSkin(path);
        // Sets read permissions only, which takes away the write permission. The file was loaded
        // and edited before this, so just the save meets it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QString other = editor.PathInWorkFolder(QStringLiteral("other.skin"));
        // The first answer picks the read-only file, the second answers the dialog that comes
        // again. The typed empty optional gives both branches of the conditional a common type.
        editor.dialogs().saveAnswers = {path, cancelSecond ? std::optional<QString>() : other};
        if (command == "N4")
            editor.form().OnSaveChosen();
        else
            editor.Find<QAction>(qPrintable(command))->trigger();
        QCOMPARE(editor.dialogs().warnings, QStringList{"Файл только для чтения:\n\r\"" + path +
                                                        "\"\n\r\n\rВыберите другое имя файла."});
        QVERIFY(editor.dialogs().errors.isEmpty());
        QCOMPARE(editor.dialogs().saveOffers.size(), size_t(2));
        QCOMPARE(editor.dialogs().saveOffers.back(), editor.dialogs().saveOffers.front());
        QCOMPARE(ReadSkin(path), before);
        // Without cancelling, the other file is written and the modified flag cleared; after
        // cancelling, no file exists and the flag stays set.
        QCOMPARE(QFile::exists(other), !cancelSecond);
        QCOMPARE(editor.state().FileModified, cancelSecond);
    }

    void SaveAsMenuFollowsTheVersion_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("offers11");
        QTest::addColumn<bool>("offers12");
        QTest::addColumn<bool>("offers13");
        // A version is never offered as its own target, and 1.4 has no targets at all.
        QTest::newRow("1.1") << "v11.skin" << false << true << true;
        QTest::newRow("1.2") << "v12.skin" << true << false << true;
        QTest::newRow("1.3") << "v13.skin" << true << true << false;
        QTest::newRow("1.4") << "v14.skin" << false << false << false;
        // Loads 1.2, 1.4 and 1.2 again, to show that entries hidden for 1.4 come back and the
        // submenu is enabled again.
        QTest::newRow("1.2 after 1.4") << "v12.skin" << true << false << true;
    }

    void SaveAsMenuFollowsTheVersion() {
        QFETCH(QString, fixture);
        QFETCH(bool, offers11);
        QFETCH(bool, offers12);
        QFETCH(bool, offers13);
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        // The extra load hangs on the end of the row's name, so renaming that row would silently
        // drop the step.
        if (QByteArray(QTest::currentDataTag()).endsWith("after 1.4"))
            editor.LoadFixture(QStringLiteral("v14.skin"));
        editor.LoadFixture(fixture);
        QVERIFY(editor.Find<QAction>("N7")->isVisible());
        QCOMPARE(editor.Find<QAction>("N111")->isVisible(), offers11);
        QCOMPARE(editor.Find<QAction>("N121")->isVisible(), offers12);
        QCOMPARE(editor.Find<QAction>("N131")->isVisible(), offers13);
        // A submenu without entries shows greyed out instead of opening empty.
        QCOMPARE(editor.Find<QAction>("N7")->isEnabled(), offers11 || offers12 || offers13);
    }

    void SaveAsConvertsTheCopyOnly() {
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(QStringLiteral("v11.skin"));
        editor.Load(path);
        Edit(editor);
        const QString target = editor.PathInWorkFolder(QStringLiteral("as13.skin"));
        editor.dialogs().saveAnswers.push_back(target);
        editor.Find<QAction>("N131")->trigger();
        QVERIFY(editor.dialogs().Quiet());
        QVERIFY(ReadSkin(target).contains(QStringLiteral("Skin Version 1.3")));
        QVERIFY(!editor.state().FileModified);
        // Version 1.1 is held as 11. The copy was written as 1.3, yet the open document keeps its
        // own version, though its modified flag is cleared.
        QCOMPARE(editor.state().SkinVersion, 11);
        QCOMPARE(editor.dialogs().saveOffers.front().second, QStringLiteral("v11.skin"));
    }

    void CancelledSaveAsWritesNothing() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        Edit(editor);
        editor.dialogs().saveAnswers.push_back(std::nullopt);
        editor.Find<QAction>("N111")->trigger();
        QVERIFY(editor.state().FileModified);
    }

    void LeavingWithoutChangesAsksNothing_data() {
        QTest::addColumn<Leave>("how");
        QTest::newRow("exit") << Leave::ExitCommand;
        QTest::newRow("close") << Leave::CloseWindow;
    }

    void LeavingWithoutChangesAsksNothing() {
        QFETCH(Leave, how);
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        LeaveProgram(editor, how);
        QVERIFY(!editor.form().isVisible());
        QVERIFY(editor.dialogs().questions.isEmpty());
    }

    void LeavingWithChangesAsks_data() {
        QTest::addColumn<Leave>("how");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveConfirmed");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("staysModified");
        // Builds eight rows, four outcomes for each way of leaving, with names such as "close,
        // Yes, saved".
        for (Leave how : {Leave::ExitCommand, Leave::CloseWindow}) {
            const char* name = how == Leave::ExitCommand ? "exit" : "close";
            QTest::addRow("%s, No", name) << how << Answer::No << false << true << true;
            QTest::addRow("%s, Cancel", name) << how << Answer::Cancel << false << false << true;
            // Answering Yes saves but leaves the window open; it takes a second exit to close it.
            QTest::addRow("%s, Yes, saved", name) << how << Answer::Yes << true << false << false;
            QTest::addRow("%s, Yes, save cancelled", name)
                << how << Answer::Yes << false << false << true;
        }
    }

    void LeavingWithChangesAsks() {
        QFETCH(Leave, how);
        QFETCH(Answer, answer);
        QFETCH(bool, saveConfirmed);
        QFETCH(bool, closes);
        QFETCH(bool, staysModified);
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        editor.Load(path);
        Edit(editor);
        editor.dialogs().questionAnswers.push_back(answer);
        // Only Yes leads to a save dialog, so only then is an answer queued for it.
        if (answer == Answer::Yes)
            editor.dialogs().saveAnswers.push_back(saveConfirmed ? std::optional(path)
                                                                 : std::nullopt);
        LeaveProgram(editor, how);
        QCOMPARE(editor.dialogs().questions, QStringList{kAskSave});
        QCOMPARE(editor.form().isVisible(), !closes);
        QVERIFY(editor.dialogs().unexpected.isEmpty());
        if (closes)
            return;
        QCOMPARE(editor.state().FileModified, staysModified);
        // The flag reads true on disk only if the save went through; after Cancel or a cancelled
        // save dialog the file keeps its old line.
        QCOMPARE(ReadSkin(path).contains(QStringLiteral("TinyFont 16 true")), saveConfirmed);
        if (!saveConfirmed) {
            QVERIFY(editor.Find<QTreeWidget>("JvTreeView")->hasFocus()); // as "Отмена" does
            return;
        }
        // After a save, the next exit closes without asking.
        LeaveProgram(editor, how);
        QVERIFY(!editor.form().isVisible());
        // The count covers both attempts, so it is still 1 when the second one closed without a
        // question.
        QCOMPARE(editor.dialogs().questions.size(), 1);
    }

    // The entry shown last (a colour and thickness, a 1.2 polyline, a polygon, all with colour
    // table codes) is no change: once saved, the exit asks nothing more.
    void AfterASaveTheExitAsksNothing_data() {
        QTest::addColumn<QString>("shownLast");
        QTest::newRow("kind 3") << "PosCursorColor";
        QTest::newRow("kind 6") << "l1";
        QTest::newRow("kind 7") << "p50";
    }

    void AfterASaveTheExitAsksNothing() {
        QFETCH(QString, shownLast);
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        editor.Load(path);
        Edit(editor);
        // Selected after the edit and before the exit, so this entry is the one on show while the
        // save runs and when the second exit checks for changes.
        editor.SelectEntry(shownLast.toStdString());
        editor.dialogs().questionAnswers.push_back(Answer::Yes);
        editor.dialogs().saveAnswers.push_back(path);
        editor.form().OnExitChosen();
        QCOMPARE(editor.dialogs().questions, QStringList{kAskSave});
        // The window is still open here, as Yes only saves. Had showing the entry counted as a
        // change, the flag would be set or the second exit would add a question to the list.
        QVERIFY(!editor.state().FileModified);
        editor.form().OnExitChosen();
        QVERIFY(!editor.form().isVisible());
        QCOMPARE(editor.dialogs().questions, QStringList{kAskSave});
        QVERIFY(editor.dialogs().unexpected.isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ExitAndSaveTest)
#include "exit_and_save_test.moc"
