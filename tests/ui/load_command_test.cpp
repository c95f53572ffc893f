// The load command: the whole load sequence for each version, the refused file, and the prompt
// for unsaved changes with each answer.
#include "core/model/text.h"
#include "tests/ui/ui_test_support.h"
#include "ui/main_window/tree_builder.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// Each test drives a new EditorFixture through loading and then compares the editor state, the
// tree and the dialogs that were recorded. Dialog answers are queued before the command runs, in
// the order the command asks: first the save question, then the save dialog, then the open dialog.
// A dialog that finds no answer queued shows up in the recorded unexpected ones. MakeModified
// produces the unsaved change the prompt tests need, and HasCommentedLine later looks for that
// change in the written file.
const QString kAskSave = QStringLiteral("Сохранить изменения?");

// Any entry edit marks the file modified; a comment of the first kind-2 entry is the simplest.
// Returns that entry.
int MakeModified(EditorFixture& editor) {
    // The entry is selected first because Edit31 belongs to the panel shown for kind 2.
    const int entry = editor.SelectFirstOfKind(2);
    // End puts the cursor behind the present comment, so the letter is appended; YesSavesThenLoads
    // relies on the comment ending in x.
    QTest::keyClick(editor.Find<QLineEdit>("Edit31"), Qt::Key_End);
    QTest::keyClicks(editor.Find<QLineEdit>("Edit31"), QStringLiteral("x"));
    // The index means something only while this file is loaded; fetch the entry with it before
    // loading another.
    return entry;
}

// The saved line of an entry ends with "# " and its comment as stored.
bool HasCommentedLine(const QString& text, const TRecItem& entry) {
    // Entries hold their strings in code page 1251, while the text to search is a QString, so both
    // parts are converted before comparing.
    const QString name = QString::fromStdString(Cp1251ToUtf8(entry.NAME));
    const QString comment = QString::fromStdString(Cp1251ToUtf8(entry.Comment));
    // The space after the name keeps a longer name from matching: entry 50 finds "50 0 3" but not
    // "501 0 3". The end of the line is compared too, so text behind the comment fails the match.
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        if (line.startsWith(name + ' ') && line.endsWith("# " + comment))
            return true;
    return false;
}

// The iterator also visits the children of collapsed nodes, so the count can be compared with the
// flat list of layout nodes.
int TreeNodeCount(EditorFixture& editor) {
    int count = 0;
    for (QTreeWidgetItemIterator it(editor.Find<QTreeWidget>("JvTreeView")); *it; ++it)
        ++count;
    return count;
}

} // namespace

class LoadCommandTest : public QObject {
    Q_OBJECT
private slots:
    // Versions are written as one number, major times ten plus minor: 1.4 becomes 14.
    void EveryVersionLoads_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("version");
        QTest::newRow("1.1") << "v11.skin" << 11;
        // A second 1.1 file, which must be recognised as the same version 11.
        QTest::newRow("1.1 single") << "v11_single.skin" << 11;
        QTest::newRow("1.2") << "v12.skin" << 12;
        QTest::newRow("1.3") << "v13.skin" << 13;
        QTest::newRow("1.4") << "v14.skin" << 14;
    }

    void EveryVersionLoads() {
        QFETCH(QString, fixture);
        QFETCH(int, version);
        EditorFixture editor;
        // The path is kept because the state must hold it in full, and the bare file name beside
        // it.
        const QString path = editor.CopyOfFixture(fixture);
        editor.Load(path);
        // Checked before the state, so a refused file fails here with its error text instead of on
        // a puzzling later comparison.
        QVERIFY2(editor.dialogs().Quiet(), qPrintable(editor.dialogs().errors.join('\n')));
        EditorState& state = editor.state();
        QVERIFY(state.FileLoaded);
        QVERIFY(!state.FileModified);
        QCOMPARE(state.SkinVersion, version);
        QCOMPARE(QString::fromStdString(state.OpenFileName), path);
        QCOMPARE(QString::fromStdString(state.OpenFileShortName), fixture);
        auto* tree = editor.Find<QTreeWidget>("JvTreeView");
        QVERIFY(tree->isVisible());
        QCOMPARE(TreeNodeCount(editor), int(state.TreeNodes.size()));
        // Rules out that the counts above agreed only because both were zero.
        QVERIFY(!state.TreeNodes.empty());
        // N7 is hidden until a file is loaded; loading must show it for each of these versions.
        QVERIFY(editor.Find<QAction>("N7")->isVisible());
        // -1 means that no node is current: loading fills the tree but selects nothing.
        QCOMPARE(editor.form().CurrentItem(), -1);
    }

    // Captions are the layout's, converted from code page 1251, in depth-first order.
    void TreeShowsTheCleanedLayout() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const std::vector<TreeNode>& nodes = editor.state().TreeNodes;
        // k is the position in the flat depth-first list, and the same number addresses the tree
        // item.
        for (size_t k = 0; k < nodes.size(); ++k) {
            QTreeWidgetItem* node = editor.NodeAt(int(k));
            QCOMPARE(node->text(0), QString::fromStdString(Cp1251ToUtf8(nodes[k].caption)));
            int depth = 0;
            // Depth is the number of parents: a top-level node has none and gives 0, its child
            // gives 1.
            for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
                ++depth;
            QCOMPARE(depth, nodes[k].depth);
            // The mapping is checked in both directions, from index to item and from item to
            // index.
            QCOMPARE(editor.form().NodeItem(int(k)), node);
            QCOMPARE(NodeIndex(*node), int(k));
        }
        // The first index past the end yields null rather than some other node.
        QVERIFY(!editor.form().NodeItem(int(nodes.size())));
    }

    void ChooserIsOfferedTheLastChoice() {
        EditorFixture editor;
        // The second argument is the answer given to the VGA chooser during this load.
        editor.LoadFixture(QStringLiteral("v12.skin"), false);
        QVERIFY(!editor.state().UseVGA);
        editor.LoadFixture(QStringLiteral("v13.skin"), true);
        // The recorded offers are what the chooser was preset to, not what was answered: true
        // before any choice was made, then false, the answer to the first load.
        QCOMPARE(editor.dialogs().vgaOffers, (std::vector<bool>{true, false}));
        QVERIFY(editor.state().UseVGA);
    }

    // A refused file leaves the earlier file in place: names, version, tree and shown entry.
    void RefusedFileChangesNothing() {
        EditorFixture editor;
        const QString good = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        editor.Load(good);
        // An entry is shown before the bad load, so that the test can tell whether the panel and
        // the current node survive it.
        const int entry = editor.SelectFirstOfKind(2);
        const int shownNode = editor.form().CurrentItem();
        const QString bad = editor.PathInWorkFolder(QStringLiteral("v15.skin"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "NAVITEL Skin Version 1.5\r\nNAVITELSKINVERSION 1.5\r\nBackgroundColor 000000\r\n");
        // Closed before loading, so that the buffered bytes are in the file when the editor reads
        // it.
        file.close();

        editor.Load(bad);
        QCOMPARE(editor.dialogs().errors.size(), 1);
        QVERIFY(editor.dialogs().errors.first().startsWith(QStringLiteral("Неизвестный формат")));
        EditorState& state = editor.state();
        QCOMPARE(QString::fromStdString(state.OpenFileName), good);
        QCOMPARE(state.SkinVersion, 12);
        QVERIFY(state.FileLoaded);
        QCOMPARE(editor.form().CurrentItem(), shownNode);
        QVERIFY(editor.Find<QWidget>("Panel2")->isVisible());
        // The label still names the entry of the earlier file, so its entries were not replaced
        // either.
        QCOMPARE(editor.Find<QLabel>("Label2")->text(),
                 QString::fromStdString(editor.Entry(entry).NAME));
    }

    void NothingModifiedMeansNoPrompt() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        editor.LoadFixture(QStringLiteral("v13.skin"));
        // Replacing a loaded file asks nothing as long as it is unmodified.
        QVERIFY(editor.dialogs().questions.isEmpty());
        QCOMPARE(editor.state().SkinVersion, 13);
    }

    void CancelKeepsTheEditorAsItWas() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        MakeModified(editor);
        // Without a real modification no question would come up, and the test would not reach the
        // case it is about.
        QVERIFY(editor.state().FileModified);
        const int shownNode = editor.form().CurrentItem();
        editor.dialogs().questionAnswers.push_back(Answer::Cancel);
        // Called directly with no open answer queued, so an open dialog appearing after the cancel
        // would be recorded as unexpected.
        editor.form().OnLoadChosen();
        QCOMPARE(editor.dialogs().questions, QStringList{kAskSave});
        QVERIFY(editor.dialogs().unexpected.isEmpty()); // no open dialog
        QVERIFY(editor.state().FileModified);
        QCOMPARE(editor.state().SkinVersion, 12);
        QCOMPARE(editor.form().CurrentItem(), shownNode);
    }

    void NoDropsTheChangesAndLoads() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        MakeModified(editor);
        QVERIFY(editor.state().FileModified);
        editor.dialogs().questionAnswers.push_back(Answer::No);
        editor.LoadFixture(QStringLiteral("v13.skin"));
        QCOMPARE(editor.state().SkinVersion, 13);
        QVERIFY(!editor.state().FileModified);
        // "No" goes straight on to loading: the save dialog is never offered.
        QVERIFY(editor.dialogs().saveOffers.empty());
    }

    void YesSavesThenLoads() {
        EditorFixture editor;
        const QString first = editor.CopyOfFixture(QStringLiteral("v12.skin"));
        editor.Load(first);
        // The entry is copied, because after the second load the editor's entries are those of
        // v13.skin.
        const TRecItem edited = editor.Entry(MakeModified(editor));
        QVERIFY(editor.state().FileModified);
        QVERIFY(QString::fromStdString(edited.Comment).endsWith('x'));
        editor.dialogs().questionAnswers.push_back(Answer::Yes);
        // The save goes back to the path the file came from, so reading that path afterwards shows
        // whether the change was written.
        editor.dialogs().saveAnswers.push_back(first);
        editor.LoadFixture(QStringLiteral("v13.skin"));
        QCOMPARE(editor.state().SkinVersion, 13);
        QVERIFY(!editor.state().FileModified);
        QVERIFY(HasCommentedLine(ReadSkin(first), edited));
        // Quiet holds although a question and a save dialog came up: both had their answers
        // queued.
        QVERIFY(editor.dialogs().Quiet());
    }

    // "Да" and then a cancelled save dialog ends the command as "Отмена" would.
    void YesWithCancelledSaveKeepsTheChanges() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        MakeModified(editor);
        QVERIFY(editor.state().FileModified);
        editor.dialogs().questionAnswers.push_back(Answer::Yes);
        // An empty optional stands for a dialog the user cancelled.
        editor.dialogs().saveAnswers.push_back(std::nullopt);
        editor.form().OnLoadChosen();
        QVERIFY(editor.state().FileModified);
        QCOMPARE(editor.state().SkinVersion, 12);
        QVERIFY(editor.dialogs().unexpected.isEmpty()); // the open dialog was not shown
    }

    // "pelvar FILE.skin": the file opens without the open dialog, the chooser still asks.
    void FileOfTheCommandLineOpens() {
        EditorFixture editor;
        // OpenFile skips the open dialog but not the VGA chooser, so this answer has to be queued
        // by hand.
        editor.dialogs().vgaAnswers.push_back(false);
        editor.form().OpenFile(editor.CopyOfFixture(QStringLiteral("v13.skin")));
        QVERIFY(editor.state().FileLoaded);
        QCOMPARE(editor.state().SkinVersion, 13);
        QVERIFY(!editor.state().UseVGA);
        QCOMPARE(editor.dialogs().vgaOffers.size(), size_t(1));
        QVERIFY(editor.dialogs().Quiet());
    }

    void MissingFileEndsTheCommandWithAnError() {
        EditorFixture editor;
        editor.form().OpenFile(editor.PathInWorkFolder(QStringLiteral("missing.skin")));
        QCOMPARE(editor.dialogs().errors.size(), 1);
        QVERIFY(!editor.state().FileLoaded);
        // The tree stays hidden as at the start, so a failed first load leaves no empty tree on
        // screen.
        QVERIFY(editor.Find<QTreeWidget>("JvTreeView")->isHidden());
    }

    void CancelledOpenDialogKeepsTheLoadedFile() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        // No question is queued, as the file is unmodified; the cancelled open dialog is the only
        // step of the command.
        editor.dialogs().openAnswers.push_back(std::nullopt);
        editor.form().OnLoadChosen();
        QVERIFY(editor.state().FileLoaded);
        QCOMPARE(editor.state().SkinVersion, 12);
        QVERIFY(editor.Find<QTreeWidget>("JvTreeView")->isVisible());
    }
};

QTEST_MAIN(LoadCommandTest)
#include "load_command_test.moc"
