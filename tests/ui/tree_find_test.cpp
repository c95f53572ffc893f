// The tree's filter box and the marks of its leaves: what a typed text keeps, letter case and
// Cyrillic, Ctrl+F and Esc, and bold and grey leaves as edits, undo, redo and a save change them.
#include "core/model/text.h"
#include "tests/ui/ui_test_support.h"
#include "ui/main_window/problems_dock.h"
#include "ui/preview/preview_surface.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>

using namespace pelvar;
using namespace pelvar::test;

namespace {

const QString kAbsentTip = QStringLiteral("Нет в файле: будет записан при изменении");

QTreeWidget* Tree(EditorFixture& editor) {
    return editor.Find<QTreeWidget>("JvTreeView");
}

// The tree node of the first leaf of the entry with this key.
QTreeWidgetItem* LeafOf(EditorFixture& editor, const std::string& key) {
    const int entry = FindEntryByKey(editor.state(), key);
    for (int k = 0; entry != 0 && k < kTreeSize; ++k)
        if (editor.state().TreeItemIndex[size_t(k)] == entry)
            return editor.NodeAt(k);
    return nullptr;
}

QStringList ShownLeaves(EditorFixture& editor) {
    QStringList shown;
    for (QTreeWidgetItemIterator it(Tree(editor)); *it; ++it)
        if ((*it)->childCount() == 0 && !(*it)->isHidden())
            shown << (*it)->text(0);
    return shown;
}

// A shown node's folders are shown too, and a shown folder has a shown node below it.
bool FoldersFollowTheirLeaves(QTreeWidget& tree) {
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const QTreeWidgetItem* node = *it;
        if (node->isHidden())
            continue;
        if (node->parent() && node->parent()->isHidden())
            return false;
        bool shownChild = node->childCount() == 0;
        for (int c = 0; c < node->childCount(); ++c)
            shownChild = shownChild || !node->child(c)->isHidden();
        if (!shownChild)
            return false;
    }
    return true;
}

const TRecItem& EntryOfLeaf(EditorFixture& editor, const QTreeWidgetItem* leaf) {
    for (int k = 0; k < kTreeSize; ++k)
        if (editor.NodeAt(k) == leaf)
            return editor.Entry(editor.state().TreeItemIndex[size_t(k)]);
    return editor.Entry(0);
}

// The first polygon the file lacks, or 0.
int AbsentPolygon(EditorFixture& editor) {
    for (int i = 1; i <= CatalogueCount(editor.state()); ++i)
        if (editor.Entry(i).ItsPolygon && editor.Entry(i).LineIndex < 0)
            return i;
    return 0;
}

bool IsBold(const QTreeWidgetItem* leaf) {
    return leaf && leaf->font(0).bold();
}

bool IsGrey(const QTreeWidgetItem* leaf) {
    return leaf && leaf->data(0, Qt::ForegroundRole).isValid() && leaf->toolTip(0) == kAbsentTip;
}

// Double-clicks the problems row of that file line.
void DoubleClickProblemOfLine(EditorFixture& editor, int line) {
    editor.Find<ProblemsDock>("ProblemsPanel")->Settle();
    auto* list = editor.Find<QTreeView>("ProblemsList");
    const QAbstractItemModel& model = *list->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row, 0)).toString() != QString::number(line))
            continue;
        const QModelIndex index = model.index(row, 2);
        list->scrollTo(index);
        const QPoint center = list->visualRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, center);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, center);
        return;
    }
    QFAIL("no problem of that line");
}

} // namespace

class TreeFindTest : public QObject {
    Q_OBJECT
private slots:
    // Each text keeps the leaves whose caption, key or code holds it, letter case ignored in
    // Latin and Cyrillic alike, and the folders of those leaves only.
    void FilterKeepsMatchingLeavesWithTheirFolders() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        auto* box = editor.Find<QLineEdit>("TreeFilter");
        QVERIFY(box && box->isEnabled());
        const int leaves = ShownLeaves(editor).size();
        const struct {
            const char* typed;
            const char* found; // the key of a leaf it must keep
            const char* lost;  // the key of a leaf it must hide
        } cases[] = {
            {"ФОНА КАРТЫ", "BackgroundColor", "TinyFont"}, // "Цвет фона карты"
            {"backgroundCOLOR", "BackgroundColor", "HouseEdgeColor"},
            {"tinyfont", "TinyFont", "BackgroundColor"},
            {"0B", "p0b", "p01"}, // the code of polygon 0b
            {"P0b", "p0b", "p01"},
        };
        for (const auto& c : cases) {
            box->setText(QString::fromUtf8(c.typed));
            QVERIFY2(!LeafOf(editor, c.found)->isHidden(), c.typed);
            QVERIFY2(LeafOf(editor, c.lost)->isHidden(), c.typed);
            QVERIFY2(FoldersFollowTheirLeaves(*Tree(editor)), c.typed);
            const QString typed = QString::fromUtf8(c.typed);
            for (QTreeWidgetItemIterator it(Tree(editor)); *it; ++it) {
                if ((*it)->childCount() > 0 || (*it)->isHidden())
                    continue;
                const TRecItem& entry = EntryOfLeaf(editor, *it);
                const QString key = QString::fromStdString(Cp1251ToUtf8(entry.NAMECFG));
                const QString name = QString::fromStdString(Cp1251ToUtf8(entry.NAME));
                QVERIFY2((*it)->text(0).contains(typed, Qt::CaseInsensitive) ||
                             key.contains(typed, Qt::CaseInsensitive) ||
                             name.contains(typed, Qt::CaseInsensitive),
                         qPrintable((*it)->text(0)));
            }
        }
        box->setText(QStringLiteral("нет такого текста"));
        QVERIFY(ShownLeaves(editor).isEmpty());
        for (QTreeWidgetItemIterator it(Tree(editor)); *it; ++it)
            QVERIFY((*it)->isHidden());
        box->clear();
        QCOMPARE(ShownLeaves(editor).size(), leaves);
    }

    // Ctrl+F takes the keyboard to the box; Esc clears it, and the folders close again as they
    // were before the typing opened them.
    void CtrlFFocusesAndEscClears() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        auto* box = editor.Find<QLineEdit>("TreeFilter");
        QTreeWidget* tree = Tree(editor);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("tinyf"));
        QVERIFY(ShownLeaves(editor).size() > 0);
        QVERIFY(!LeafOf(editor, "TinyFont")->isHidden());
        QVERIFY(LeafOf(editor, "TinyFont")->parent()->isExpanded());
        QVERIFY(LeafOf(editor, "BackgroundColor")->isHidden());
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), QString());
        QVERIFY(!LeafOf(editor, "BackgroundColor")->isHidden());
        QVERIFY(!LeafOf(editor, "TinyFont")->parent()->isExpanded());
    }

    // Ctrl+Z typed in the box undoes the last edit, as it does from a panel's edit.
    void UndoKeyInTheBoxUndoesTheEdit() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("TinyFont");
        editor.Find<QCheckBox>("CheckBox1")->click();
        QVERIFY(editor.Entry(entry).Edited);
        auto* box = editor.Find<QLineEdit>("TreeFilter");
        QTest::keyClick(Tree(editor), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("font"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!editor.Entry(entry).Edited);
        QCOMPARE(box->text(), QStringLiteral("font"));
    }

    void FilterWaitsForAFile() {
        EditorFixture editor;
        QVERIFY(!editor.Find<QLineEdit>("TreeFilter")->isEnabled());
        QCOMPARE(editor.Find<QAction>("FindInTree")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+F")));
    }

    // An object the file lacks is grey with its tooltip; one the file has is not.
    void AbsentObjectsAreGrey() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int absent = AbsentPolygon(editor);
        QVERIFY(absent != 0);
        QVERIFY(IsGrey(LeafOf(editor, editor.Entry(absent).NAMECFG)));
        QVERIFY(!IsGrey(LeafOf(editor, "p01")));
        QVERIFY(!IsGrey(LeafOf(editor, "BackgroundColor")));
        for (QTreeWidgetItemIterator it(Tree(editor)); *it; ++it)
            QVERIFY(!IsBold(*it));
    }

    // Bold follows Edited through undo and redo; an edited absent object stays grey until the
    // save writes it.
    void MarksFollowEditsUndoRedoAndSave() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        editor.SelectEntry("TinyFont");
        editor.Find<QCheckBox>("CheckBox1")->click();
        QVERIFY(editor.Entry(FindEntryByKey(editor.state(), "TinyFont")).Edited);
        QVERIFY(IsBold(LeafOf(editor, "TinyFont")));
        QVERIFY(!IsBold(LeafOf(editor, "BackgroundColor")));
        editor.form().OnUndoChosen();
        QVERIFY(!IsBold(LeafOf(editor, "TinyFont")));
        editor.form().OnRedoChosen();
        QVERIFY(IsBold(LeafOf(editor, "TinyFont")));

        const int absent = AbsentPolygon(editor);
        const std::string key = editor.Entry(absent).NAMECFG;
        editor.SelectEntry(key);
        auto* color = editor.Find<QLineEdit>("Edit17");
        color->selectAll();
        QTest::keyClicks(color, QStringLiteral("123456"));
        QVERIFY(editor.Entry(absent).Edited);
        QVERIFY(IsBold(LeafOf(editor, key)));
        QVERIFY(IsGrey(LeafOf(editor, key)));
        editor.Save(editor.PathInWorkFolder(QStringLiteral("saved.skin")));
        QVERIFY(editor.dialogs().Quiet());
        QVERIFY(editor.Entry(absent).LineIndex >= 0);
        QVERIFY(!IsGrey(LeafOf(editor, key)));
        QVERIFY(LeafOf(editor, key)->toolTip(0).isEmpty());
        QVERIFY(IsBold(LeafOf(editor, key)));
    }

    // A leaf chosen from the problems list, the preview or undo is selected where the user sees
    // it: the filter that hides it is cleared.
    void ALeafChosenElsewhereIsShownThroughTheFilter() {
        const struct {
            const char* name;
            const char* fixture;
            std::string key;
            bool edited; // the key's colour edited first
            std::function<void(EditorFixture&)> choose;
        } cases[] = {
            {"problems row", "problems_14.skin", "BackgroundColor", false,
             [](EditorFixture& editor) { DoubleClickProblemOfLine(editor, 3); }},
            {"preview click", "v14.skin", "l1", false,
             [](EditorFixture& editor) {
                 QTest::mouseClick(editor.form().findChild<PreviewSurface*>(QStringLiteral("pMap")),
                                   Qt::LeftButton, {}, QPoint(150, 320));
             }},
            {"undo", "v14.skin", "BackgroundColor", true,
             [](EditorFixture& editor) { editor.form().OnUndoChosen(); }},
        };
        for (const auto& c : cases) {
            EditorFixture editor;
            editor.LoadFixture(QString::fromLatin1(c.fixture));
            const int entry = FindEntryByKey(editor.state(), c.key);
            if (c.edited) {
                editor.SelectEntry(c.key);
                auto* color = editor.Find<QLineEdit>("Edit2");
                color->selectAll();
                QTest::keyClicks(color, QStringLiteral("123456"));
                QVERIFY(editor.Entry(entry).Edited);
            }
            editor.SelectEntry("CompassColor");
            auto* box = editor.Find<QLineEdit>("TreeFilter");
            box->setText(QStringLiteral("compass"));
            QTreeWidgetItem* leaf = LeafOf(editor, c.key);
            QVERIFY2(leaf && leaf->isHidden(), c.name);
            c.choose(editor);
            QVERIFY2(box->text().isEmpty(), c.name);
            QCOMPARE(Tree(editor)->currentItem(), leaf);
            QVERIFY2(!leaf->isHidden(), c.name);
            QCOMPARE(editor.state().TreeItemIndex[size_t(editor.form().CurrentItem())], entry);
            QVERIFY2(editor.dialogs().Quiet(), c.name);
        }
    }
};

QTEST_MAIN(TreeFindTest)
#include "tree_find_test.moc"
