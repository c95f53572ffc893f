// The main window before any file is loaded: frame, menu, panels and the commands that need no
// file.
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

using namespace pelvar;
using namespace pelvar::test;

// Checks the editor as it stands with no file loaded: the places of its widgets, the menu with its
// shortcuts, and what the commands do when there is nothing to save. Each test builds its own
// EditorFixture, so none sees a window another has resized or closed. Widgets and actions are
// looked up by object name, which makes those names part of what the tests fix. Commands are run
// by calling the form or by sending it a key, and their effect is read from the window's
// visibility and the recorded dialogs.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void FrameHasItsCaptionSizeAndPlaces() {
        EditorFixture editor;
        MainForm& form = editor.form();
        QCOMPARE(form.objectName(), QStringLiteral("MainForm"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Редактор файлов .skin для НН"));
        // The central widget is measured, not the window, whose size also includes the menu bar.
        QCOMPARE(form.centralWidget()->size(), QSize(645, 456));
        // The tree ends at x = 3 + 365 = 368, 8 pixels before the label and the panels at 376.
        // Those end at 376 + 261 = 637, again 8 pixels before the edge at 645.
        QCOMPARE(editor.Find<QTreeWidget>("JvTreeView")->geometry(), QRect(3, 5, 365, 445));
        QCOMPARE(editor.Find<QLabel>("Label2")->geometry(), QRect(376, 5, 261, 20));
        // pointSize gives -1 for a font set in pixels, so this also fixes that the size is given
        // in points.
        QCOMPARE(form.font().pointSize(), 8);
    }

    void TreeAndPanelsAreHiddenAtStart() {
        EditorFixture editor;
        QVERIFY(editor.Find<QTreeWidget>("JvTreeView")->isHidden());
        for (int kind = 1; kind <= 9; ++kind) {
            auto* panel = editor.Find<QWidget>(qPrintable(QStringLiteral("Panel%1").arg(kind)));
            // Checked by name first, because the next line would use a null pointer if the panel
            // were absent.
            QVERIFY2(panel, qPrintable(QStringLiteral("Panel%1").arg(kind)));
            // The nine panels share one rectangle, so two visible at once would cover each other.
            QCOMPARE(panel->geometry(), QRect(376, 30, 261, 420));
            QVERIFY(panel->isHidden());
        }
    }

    // Captions with "&" before the letter of their Alt key.
    void MenuHasEveryEntryInOrder() {
        EditorFixture editor;
        // Before a file is loaded, the save-as entry N7 and its three version entries are the only
        // hidden ones. The two entries without a caption are the separators.
        const struct {
            const char* name;
            QString caption;
            bool visible;
        } entries[] = {
            {"N1", QStringLiteral("&Файл"), true},
            {"N3", QStringLiteral("&Загрузить"), true},
            {"N4", QStringLiteral("&Сохранить"), true},
            {"N7", QStringLiteral("Сохранить &как"), false},
            {"N111", QStringLiteral("Файл версии 1.&1"), false},
            {"N121", QStringLiteral("Файл версии 1.&2"), false},
            {"N131", QStringLiteral("Файл версии 1.&3"), false},
            {"RecentMenu", QStringLiteral("&Последние файлы"), true},
            {"N5", QString(), true},
            {"N6", QStringLiteral("&Выход"), true},
            {"EditMenu", QStringLiteral("П&равка"), true},
            {"Undo", QStringLiteral("&Отменить"), true},
            {"Redo", QStringLiteral("&Повторить"), true},
            {"N2", QStringLiteral("&Настройки"), true},
            {"N8", QStringLiteral("&Помощь"), true},
            {"N9", QString(), true},
            {"N10", QStringLiteral("&О программе"), true},
            {"HelpContents", QStringLiteral("&Справка"), true},
        };
        // This loop checks each entry by itself; the order is compared below from the action list
        // of the menu.
        for (const auto& entry : entries) {
            QAction* action = editor.Find<QAction>(entry.name);
            QVERIFY2(action, entry.name);
            QCOMPARE(action->text(), entry.caption);
            QCOMPARE(action->isVisible(), entry.visible);
        }
        QVERIFY(editor.Find<QAction>("N5")->isSeparator());
        QVERIFY(editor.Find<QAction>("N9")->isSeparator());

        // A menu and the action that opens it share their object name, so the type passed to Find
        // decides which is returned. A submenu counts as one action here, which is why the three
        // version entries are not among the six.
        const QList<QAction*> file = editor.Find<QMenu>("N1")->actions();
        QCOMPARE(file.size(), 6);
        QStringList names;
        for (QAction* action : file)
            names << action->objectName();
        QCOMPARE(names, (QStringList{"N3", "N4", "N7", "RecentMenu", "N5", "N6"}));
        QCOMPARE(editor.Find<QMenu>("N8")->actions().first()->objectName(), QStringLiteral("N9"));
    }

    void CommandsHaveTheirShortcuts() {
        EditorFixture editor;
        // Open, save and help follow the platform's standard keys, whatever these are, while
        // leaving is fixed to Ctrl+Q.
        QCOMPARE(editor.Find<QAction>("N3")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(editor.Find<QAction>("N4")->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(editor.Find<QAction>("N6")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(editor.Find<QAction>("HelpContents")->shortcut(),
                 QKeySequence(QKeySequence::HelpContents));
        // The mnemonic is derived from the caption: the letter after "&" in "&Файл" gives Alt+Ф.
        QCOMPARE(QKeySequence::mnemonic(editor.Find<QAction>("N1")->text()),
                 QKeySequence(QStringLiteral("Alt+Ф")));
    }

    void CtrlQLeaves() {
        EditorFixture editor;
        QTest::keyClick(&editor.form(), Qt::Key_Q, Qt::ControlModifier);
        // Closing hides the form but does not destroy it, so it can still be asked.
        QVERIFY(!editor.form().isVisible());
    }

    // The window opens at the documented size, which is its smallest, and grows: the tree and the
    // panels with it.
    void WindowGrowsFromItsDocumentedSize() {
        EditorFixture editor;
        MainForm& form = editor.form();
        QCOMPARE(form.centralWidget()->minimumSize(), QSize(645, 456));
        QVERIFY(!(form.windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
        form.resize(form.size() + QSize(200, 100));
        // 645 + 200 = 845 and 456 + 100 = 556. The comparison is retried because the new size may
        // reach the layout only after some events.
        QTRY_COMPARE(form.centralWidget()->size(), QSize(845, 556));
        // The 200 extra pixels are shared equally: the tree widens from 365 to 465 and the panels
        // from 261 to 361, their left edge moving from 376 to 476. The extra height goes to the
        // tree and panels in full, while the label keeps its 20 pixels.
        QCOMPARE(editor.Find<QTreeWidget>("JvTreeView")->geometry(), QRect(3, 5, 465, 545));
        QCOMPARE(editor.Find<QLabel>("Label2")->geometry(), QRect(476, 5, 361, 20));
        for (int kind = 1; kind <= 9; ++kind)
            QCOMPARE(
                editor.Find<QWidget>(qPrintable(QStringLiteral("Panel%1").arg(kind)))->geometry(),
                QRect(476, 30, 361, 520));
        form.resize(QSize(300, 200));
        // The request for 300 x 200 stops at the minimum size.
        QTRY_COMPARE(form.centralWidget()->size(), QSize(645, 456));
    }

    void StyleListsHoldTheFiveRussianNames() {
        EditorFixture editor;
        const QStringList names{"нет", "нет (null)", "сплошная", "тире", "точки"};
        // All four lists must agree in order as well as content, since the whole list is compared.
        for (const char* list : {"ComboBox1", "ComboBox2", "ComboBox4", "ComboBox5"}) {
            QStringList items;
            QComboBox* combo = editor.Find<QComboBox>(list);
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            QCOMPARE(items, names);
        }
        for (const char* list : {"ComboBox3", "ComboBox6", "ComboBox7"})
            QCOMPARE(editor.Find<QComboBox>(list)->count(), 2);
    }

    void SaveBeforeAnyLoadSaysSo() {
        EditorFixture editor;
        editor.form().OnSaveChosen();
        QCOMPARE(editor.dialogs().informations, QStringList{"Файл не загружался!"});
        // The command ends with the message; no save dialog is offered.
        QVERIFY(editor.dialogs().saveOffers.empty());
    }

    void ExitBeforeAnyLoadClosesWithoutPrompt() {
        EditorFixture editor;
        editor.form().OnExitChosen();
        QVERIFY(!editor.form().isVisible());
        // With nothing loaded there can be no unsaved changes, so leaving asks nothing.
        QVERIFY(editor.dialogs().questions.isEmpty());
    }

    void CancelledOpenDialogChangesNothing() {
        EditorFixture editor;
        editor.dialogs().openAnswers.push_back(std::nullopt);
        editor.form().OnLoadChosen();
        QVERIFY(!editor.state().FileLoaded);
        QVERIFY(editor.Find<QTreeWidget>("JvTreeView")->isHidden());
        QVERIFY(editor.dialogs().Quiet());
    }

    void AboutShowsTheProgramVersion() {
        EditorFixture editor;
        QString version;
        QString caption;
        // The callback runs while the dialog is up and copies its texts out, so the comparisons
        // below do not touch the dialog after it has closed.
        editor.dialogs().onModal = [&](QDialog& dialog) {
            caption = dialog.windowTitle();
            version = dialog.findChild<QLabel*>(QStringLiteral("VersionLabel"))->text();
        };
        editor.form().OnAboutChosen();
        // One run proves that the callback was reached and that the command opened a single
        // dialog.
        QCOMPARE(editor.dialogs().modalRuns, 1);
        QCOMPARE(caption, QStringLiteral("О программе"));
        QCOMPARE(version, QStringLiteral("2.0.0.0"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
