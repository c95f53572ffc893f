// The dock "Проблемы": check's findings for the open file as edited, and the entries they name.
#include "tests/ui/ui_test_support.h"

#include "core/model/text.h"
#include "ui/main_window/problems_dock.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// One row of the list as check prints a finding: "LINE: error|warning: message".
QString Printed(const QAbstractItemModel& model, int row) {
    const QString severity =
        model.data(model.index(row, 0), Qt::ToolTipRole).toString() == QStringLiteral("Ошибка")
            ? QStringLiteral("error")
            : QStringLiteral("warning");
    return model.data(model.index(row, 0)).toString() + QStringLiteral(": ") + severity +
           QStringLiteral(": ") + model.data(model.index(row, 2)).toString();
}

QStringList Rows(EditorFixture& editor) {
    editor.Find<ProblemsDock>("ProblemsPanel")->Settle();
    const QAbstractItemModel& model = *editor.Find<QTreeView>("ProblemsList")->model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << Printed(model, row);
    return rows;
}

// What `pelvar-cli check` prints for the file, its name taken off each line.
QStringList CheckPrints(const QString& path) {
    QProcess check;
    check.start(QStringLiteral(PELVAR_CLI), {QStringLiteral("check"), path});
    if (!check.waitForFinished(30000))
        return {QStringLiteral("check did not end")};
    QStringList lines;
    for (const QString& line :
         QString::fromUtf8(check.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        lines << line.mid(path.size() + 1);
    return lines;
}

int RowOfLine(EditorFixture& editor, int line) {
    editor.Find<ProblemsDock>("ProblemsPanel")->Settle();
    const QAbstractItemModel& model = *editor.Find<QTreeView>("ProblemsList")->model();
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row, 0)).toString() == QString::number(line))
            return row;
    return -1;
}

void DoubleClickRow(EditorFixture& editor, int row) {
    auto* list = editor.Find<QTreeView>("ProblemsList");
    const QModelIndex index = list->model()->index(row, 2);
    list->scrollTo(index);
    const QRect place = list->visualRect(index);
    QVERIFY(list->viewport()->rect().contains(place.center()));
    // A click first, as a user's double-click begins.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

const QString kBadColor =
    QStringLiteral("3: error: цвет \"FFFFFG\" не является цветом: нужны шесть "
                   "шестнадцатеричных цифр или имя цвета");

} // namespace

class ProblemsDockTest : public QObject {
    Q_OBJECT
private slots:
    void ShowsWhatCheckPrintsForTheFile() {
        EditorFixture editor;
        const QString path = editor.CopyOfFixture(QStringLiteral("problems_14.skin"));
        QVERIFY(Rows(editor).isEmpty());
        editor.Load(path);
        const QStringList printed = CheckPrints(path);
        QCOMPARE(printed.size(), 5);
        QCOMPARE(Rows(editor), printed);
        QCOMPARE(printed.first(), kBadColor);
        auto* dock = editor.Find<ProblemsDock>("ProblemsPanel");
        QCOMPARE(dock->windowTitle(), QStringLiteral("Проблемы"));
        QVERIFY(dock->isVisible());

        // Caption and key of the entry, the key alone for a line no entry takes.
        const QAbstractItemModel& model = *editor.Find<QTreeView>("ProblemsList")->model();
        const int entry = FindEntryByKey(editor.state(), "BackgroundColor");
        int node = 0;
        while (editor.state().TreeItemIndex[size_t(node)] != entry)
            ++node;
        QCOMPARE(model.data(model.index(RowOfLine(editor, 3), 1)).toString(),
                 editor.NodeAt(node)->text(0) + QStringLiteral(" (BackgroundColor)"));
        QCOMPARE(model.data(model.index(RowOfLine(editor, 6), 1)).toString(),
                 QStringLiteral("UnknownParam"));
        QVERIFY(editor.dialogs().Quiet());
    }

    void ADoubleClickSelectsTheEntryAndItsScaleRow() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("problems_14.skin"));
        auto* tree = editor.Find<QTreeWidget>("JvTreeView");
        struct Case {
            int line;
            const char* key;
            const char* panel;
            int scaleRow; // the list row shown, -1 for none
        };
        for (const Case& c :
             {Case{12, "l1", "Panel9", 4}, Case{3, "BackgroundColor", "Panel2", -1}}) {
            const int row = RowOfLine(editor, c.line);
            QVERIFY2(row >= 0, c.key);
            DoubleClickRow(editor, row);
            const int entry = FindEntryByKey(editor.state(), c.key);
            QCOMPARE(editor.state().TreeItemIndex[size_t(editor.form().CurrentItem())], entry);
            QCOMPARE(tree->currentItem(), editor.form().NodeItem(editor.form().CurrentItem()));
            QVERIFY(editor.Find<QWidget>(c.panel)->isVisible());
            if (c.scaleRow >= 0)
                QCOMPARE(editor.Find<QListWidget>("CheckListBox1")->currentRow(), c.scaleRow);
        }
        // A line that no entry takes selects nothing.
        const int shown = editor.form().CurrentItem();
        for (const int line : {6, 11}) {
            DoubleClickRow(editor, RowOfLine(editor, line));
            QCOMPARE(editor.form().CurrentItem(), shown);
        }
        QVERIFY(editor.dialogs().Quiet());
    }

    void FollowsEveryApplyUndoAndRedo() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("problems_14.skin"));
        const QStringList loaded = Rows(editor);
        editor.SelectEntry("BackgroundColor");
        TypeInto(editor.Find<QLineEdit>("Edit2"), QStringLiteral("00ff00"));
        QStringList mended = loaded;
        mended.removeAll(kBadColor);
        QCOMPARE(Rows(editor), mended);

        // The 1.4 row 5 mended in its panel: its finding goes, the others keep their lines.
        const int outline = RowOfLine(editor, 12);
        QVERIFY(outline >= 0);
        DoubleClickRow(editor, outline);
        QCOMPARE(editor.Find<QListWidget>("CheckListBox1")->currentRow(), 4);
        auto* outlineColor = editor.Find<QLineEdit>("Edit40");
        QCOMPARE(outlineColor->text(), QStringLiteral("nothing"));
        TypeInto(outlineColor, QStringLiteral("000000"));
        QVERIFY(RowOfLine(editor, 12) < 0);
        QCOMPARE(Rows(editor).size(), mended.size() - 1);

        editor.form().OnUndoChosen();
        QCOMPARE(Rows(editor), mended);
        editor.form().OnUndoChosen();
        QCOMPARE(Rows(editor), loaded);
        editor.form().OnRedoChosen();
        QCOMPARE(Rows(editor), mended);
        QVERIFY(editor.dialogs().Quiet());
    }

    // A row chosen while the list has not yet caught up with a parameter added above its entry
    // in the tree still selects that entry and its scale row.
    void ARowChosenBeforeTheRefreshSelectsItsEntry() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("problems_14.skin"));
        const int outline = RowOfLine(editor, 12);
        QVERIFY(outline >= 0);
        editor.dialogs().onModal = [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("ParameterFilter"))
                ->setText(QStringLiteral("ScaleBarTextColor"));
            dialog.findChild<QPushButton*>(QStringLiteral("AddButton"))->click();
        };
        editor.form().OnAddParameterChosen();
        QVERIFY(editor.Entry(FindEntryByKey(editor.state(), "ScaleBarTextColor")).LineIndex >= 0);
        DoubleClickRow(editor, outline);
        QCOMPARE(editor.state().TreeItemIndex[size_t(editor.form().CurrentItem())],
                 FindEntryByKey(editor.state(), "l1"));
        QCOMPARE(editor.Find<QListWidget>("CheckListBox1")->currentRow(), 4);
        QVERIFY(editor.dialogs().Quiet());
    }

    // The list waits for no check: a change made while one runs is checked after it.
    void AChangeWhileACheckRunsIsCheckedAfterIt() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("problems_14.skin"));
        const QStringList loaded = Rows(editor);
        editor.SelectEntry("BackgroundColor");
        TypeInto(editor.Find<QLineEdit>("Edit2"), QStringLiteral("00ff00"));
        QTest::qWait(150); // the pause after a change is over: its check starts
        editor.form().OnUndoChosen();
        QCOMPARE(Rows(editor), loaded);
        QVERIFY(editor.dialogs().Quiet());
    }

    // Another file loaded, also while a check of the first runs: the list holds none of the first
    // file's rows, not even until its own check ends.
    void AnotherFileLoadedShowsNoneOfTheOldRows() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("problems_14.skin"));
        QCOMPARE(Rows(editor).size(), 5);
        editor.SelectEntry("CompassColor");
        TypeInto(editor.Find<QLineEdit>("Edit2"), QStringLiteral("00ff00"));
        QTest::qWait(150); // the pause after the change is over: its check starts
        const QString next = editor.CopyOfFixture(QStringLiteral("v14.skin"));
        editor.dialogs().questionAnswers.push_back(Answer::No); // the changes are not saved
        editor.Load(next);
        QVERIFY(editor.dialogs().Quiet());
        QCOMPARE(editor.Find<QTreeView>("ProblemsList")->model()->rowCount(), 0);
        const QStringList printed = CheckPrints(next);
        QVERIFY(!printed.isEmpty());
        QCOMPARE(Rows(editor), printed);
    }

    void AfterASaveNamesTheLinesOfTheSavedFile() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("problems_14.skin"));
        editor.SelectEntry("CompassColor");
        TypeInto(editor.Find<QLineEdit>("Edit2"), QStringLiteral("00ff00"));
        const QString saved = editor.PathInWorkFolder(QStringLiteral("saved.skin"));
        editor.Save(saved);
        const QStringList printed = CheckPrints(saved);
        QCOMPARE(Rows(editor), printed);
        QVERIFY(!printed.contains(kBadColor)); // the saved file has a line more in front
        QVERIFY(editor.dialogs().Quiet());
    }
};

QTEST_MAIN(ProblemsDockTest)
#include "problems_dock_test.moc"
