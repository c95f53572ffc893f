// Undo and redo in the editor: the "Правка" menu and its keys, the entry shown again, the saved
// state, the history emptied by a load, and the scale rows of a 1.4 polyline.
#include "core/model/text.h"
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

using namespace pelvar;
using namespace pelvar::test;

namespace {

const std::string kTinyFont = "TinyFont 16 false";

QString Text(const std::string& cp1251) {
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

// Clicks the flag of TinyFont, "16 false" in the fixtures; returns the entry.
int ClickTinyFontFlag(EditorFixture& editor) {
    const int entry = editor.SelectEntry("TinyFont");
    editor.Find<QCheckBox>("CheckBox1")->click();
    return entry;
}

void PressKeys(EditorFixture& editor, const QKeySequence& keys) {
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &editor.form();
    const QKeyCombination key = keys[0];
    QTest::keyClick(focused, key.key(), key.keyboardModifiers());
}

QTreeWidgetItem* CurrentNode(EditorFixture& editor) {
    return editor.Find<QTreeWidget>("JvTreeView")->currentItem();
}

} // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT
private slots:
    void EditMenuFollowsTheFileMenu() {
        EditorFixture editor;
        QStringList bar;
        for (QAction* action : editor.form().menuBar()->actions())
            bar << action->objectName();
        QCOMPARE(bar, (QStringList{"N1", "EditMenu", "N2", "N8"}));
        QCOMPARE(editor.Find<QAction>("EditMenu")->text(), QStringLiteral("П&равка"));
        QCOMPARE(editor.Find<QAction>("Undo")->text(), QStringLiteral("&Отменить"));
        QCOMPARE(editor.Find<QAction>("Redo")->text(), QStringLiteral("&Повторить"));
        QCOMPARE(editor.Find<QAction>("Undo")->shortcuts(),
                 QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
        QCOMPARE(editor.Find<QAction>("Redo")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                      QKeySequence(QStringLiteral("Ctrl+Y"))}));
        QVERIFY(!editor.Find<QAction>("Undo")->isEnabled());
        QVERIFY(!editor.Find<QAction>("Redo")->isEnabled());
    }

    // An edit, its undo back to the file as loaded, and its redo: value, Edited, FileModified,
    // the panel and the menu entries.
    void UndoAndRedoAnEdit() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = ClickTinyFontFlag(editor);
        QCOMPARE(editor.Entry(entry).Values[1], std::string("16 true"));
        QVERIFY(editor.state().FileModified);
        QVERIFY(editor.Find<QAction>("Undo")->isEnabled());

        editor.form().OnUndoChosen();
        QCOMPARE(editor.Entry(entry).Values[1], std::string("16 false"));
        QVERIFY(!editor.Entry(entry).Edited);
        QVERIFY(!editor.state().FileModified);
        QVERIFY(!editor.Find<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(editor.Find<QLabel>("Label40")->text(), QString::fromStdString(kTinyFont));
        QVERIFY(!editor.Find<QAction>("Undo")->isEnabled());
        QVERIFY(editor.Find<QAction>("Redo")->isEnabled());

        editor.form().OnRedoChosen();
        QCOMPARE(editor.Entry(entry).Values[1], std::string("16 true"));
        QVERIFY(editor.Entry(entry).Edited);
        QVERIFY(editor.state().FileModified);
        QVERIFY(editor.Find<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!editor.Find<QAction>("Redo")->isEnabled());
        QVERIFY(editor.dialogs().Quiet());
    }

    // Saving keeps the history; undoing back to what was saved clears FileModified, undoing
    // past it sets it again, and the save command then has something to save.
    void UndoBackToTheSavedStateClearsFileModified() {
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        editor.Load(path);
        const int entry = ClickTinyFontFlag(editor);
        editor.Save(path);
        QVERIFY(!editor.state().FileModified);
        QVERIFY(editor.Find<QAction>("Undo")->isEnabled());

        editor.Find<QSpinBox>("Edit5")->stepUp();
        QCOMPARE(editor.Entry(entry).Values[1], std::string("17 true"));
        QVERIFY(editor.state().FileModified);
        editor.form().OnUndoChosen();
        QCOMPARE(editor.Entry(entry).Values[1], std::string("16 true"));
        QVERIFY(!editor.state().FileModified);
        QVERIFY(!editor.form().isWindowModified());

        editor.form().OnUndoChosen();
        QCOMPARE(editor.Entry(entry).Values[1], std::string("16 false"));
        QVERIFY(editor.state().FileModified);
        QVERIFY(editor.form().isWindowModified());
        editor.Save(path);
        QVERIFY(ReadSkin(path).contains(QStringLiteral("\r\nTinyFont 16 false\r\n")));
        QVERIFY(editor.dialogs().Quiet());
    }

    // Undo selects the entry that changes, wherever the tree was.
    void UndoShowsTheEntryThatChanges() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int tinyFont = ClickTinyFontFlag(editor);
        QTreeWidgetItem* tinyFontNode = CurrentNode(editor);
        const int background = editor.SelectEntry("BackgroundColor");
        QVERIFY(editor.Find<QWidget>("Panel2")->isVisible());

        editor.form().OnUndoChosen();
        QCOMPARE(CurrentNode(editor), tinyFontNode);
        QCOMPARE(editor.Find<QLabel>("Label2")->text(), QStringLiteral("TinyFont"));
        QVERIFY(editor.Find<QWidget>("Panel5")->isVisible());
        QVERIFY(!editor.Find<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(editor.Entry(tinyFont).Values[1], std::string("16 false"));
        QVERIFY(!editor.Entry(background).Edited);

        editor.SelectFolder();
        editor.form().OnRedoChosen();
        QCOMPARE(CurrentNode(editor), tinyFontNode);
        QVERIFY(editor.Find<QCheckBox>("CheckBox1")->isChecked());
    }

    void KeysUndoAndRedo_data() {
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
        QTest::newRow("Ctrl+Y") << QKeySequence(QStringLiteral("Ctrl+Y"));
    }

    // The keys work from the tree and from inside an edit, whose own undo would otherwise take
    // them: a comment typed key by key comes back whole with one Ctrl+Z.
    void KeysUndoAndRedo() {
        QFETCH(QKeySequence, redo);
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("BackgroundColor");
        const std::string comment = editor.Entry(entry).Comment;
        auto* edit = editor.Find<QLineEdit>("Edit31");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QCOMPARE(editor.Entry(entry).Comment, comment + "abc");

        PressKeys(editor, QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(editor.Entry(entry).Comment, comment);
        QCOMPARE(edit->text(), Text(comment));
        QVERIFY(!editor.state().FileModified);

        PressKeys(editor, redo);
        QCOMPARE(editor.Entry(entry).Comment, comment + "abc");
        QCOMPARE(edit->text(), Text(comment + "abc"));
        QVERIFY(editor.state().FileModified);

        editor.Find<QTreeWidget>("JvTreeView")->setFocus();
        PressKeys(editor, QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(editor.Entry(entry).Comment, comment);
    }

    // Text typed into the scale-index edit is applied only by the next reaction: undo first
    // applies it and then takes it back, as any other edit.
    void UndoTakesBackTextNotAppliedYet() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        const int entry = editor.SelectEntry("l2");
        const std::string before = editor.Entry(entry).Values[1];
        auto* scaleIndex = editor.Find<QLineEdit>("Edit27");
        scaleIndex->selectAll();
        QTest::keyClicks(scaleIndex, QStringLiteral("4"));
        QCOMPARE(editor.Entry(entry).Values[1], before);

        editor.form().OnUndoChosen();
        QCOMPARE(editor.Entry(entry).Values[1], before);
        QVERIFY(!editor.state().FileModified);
        editor.form().OnRedoChosen();
        QVERIFY(
            QString::fromStdString(editor.Entry(entry).Values[1]).endsWith(QStringLiteral(" 4")));
        QCOMPARE(scaleIndex->text(), QStringLiteral("4"));
    }

    void LoadingEmptiesTheHistory() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        ClickTinyFontFlag(editor);
        editor.form().OnUndoChosen();
        ClickTinyFontFlag(editor);
        editor.dialogs().questionAnswers.push_back(Answer::No);
        editor.LoadFixture(QStringLiteral("v12.skin"));
        QVERIFY(!editor.Find<QAction>("Undo")->isEnabled());
        QVERIFY(!editor.Find<QAction>("Redo")->isEnabled());
        const int entry = FindEntryByKey(editor.state(), "TinyFont");
        editor.form().OnUndoChosen();
        QCOMPARE(editor.Entry(entry).Values[1], std::string("16 false"));
        QVERIFY(!editor.state().FileModified);
    }

    // A 1.4 polyline: the undo brings back all its scale rows and shows the row that changed.
    void UndoOfAScaleRowShowsThatRow() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v14.skin"));
        const int entry = editor.SelectEntry("l1");
        const TRecItem before = editor.Entry(entry);
        auto* list = editor.Find<QListWidget>("CheckListBox1");
        list->setCurrentRow(4);
        editor.Find<QSpinBox>("JvSpinEdit3")->stepUp();
        QCOMPARE(editor.Entry(entry).Values[5],
                 std::string("solid 7/30m FFA040 1 A05000 medium black white false none 5"));
        list->setCurrentRow(6);
        list->item(6)->setCheckState(Qt::Checked);
        list->setCurrentRow(29);
        QVERIFY(!editor.Entry(entry).Values[7].empty());

        editor.form().OnUndoChosen(); // the checked row "до 80 м", stored on leaving it
        QCOMPARE(list->currentRow(), 6);
        QCOMPARE(list->item(6)->checkState(), Qt::Unchecked);
        QVERIFY(editor.Entry(entry).Values[7].empty());
        editor.form().OnUndoChosen(); // the width of "до 30 м"
        QCOMPARE(list->currentRow(), 4);
        QCOMPARE(editor.Find<QSpinBox>("JvSpinEdit3")->value(), 6);
        QCOMPARE(editor.Entry(entry).Values, before.Values);
        QVERIFY(!editor.state().FileModified);
        QVERIFY(editor.dialogs().Quiet());
    }
};

QTEST_MAIN(UndoRedoTest)
#include "undo_redo_test.moc"
