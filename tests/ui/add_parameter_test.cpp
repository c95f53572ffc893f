// "Правка" -> "Добавить параметр…": the dialog's list and filter, the parameter chosen getting its
// line and leaf, undo and redo of that, other steps across it, and the saved file read back.
#include "core/editing/added_parameters.h"
#include "core/model/text.h"
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using namespace pelvar;
using namespace pelvar::test;

namespace {

QTreeWidgetItem* LeafOf(EditorFixture& editor, const std::string& key) {
    const int entry = FindEntryByKey(editor.state(), key);
    for (int k = 0; entry != 0 && k < kTreeSize; ++k)
        if (editor.state().TreeItemIndex[size_t(k)] == entry)
            return editor.NodeAt(k);
    return nullptr;
}

QTreeWidgetItem* CurrentLeaf(EditorFixture& editor) {
    return editor.Find<QTreeWidget>("JvTreeView")->currentItem();
}

std::vector<std::string> Keys(const ItemList& list) {
    std::vector<std::string> keys;
    for (const Item& item : list)
        keys.emplace_back(item.Key());
    return keys;
}

// The rows the dialog shows: caption and key of each.
QStringList ShownRows(QDialog& dialog) {
    QStringList rows;
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("ParameterList"));
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
        if (!list->topLevelItem(i)->isHidden())
            rows << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1);
    return rows;
}

// Answers the dialog by typing typed into its filter and pressing "Добавить" on the row chosen.
void ChooseInDialog(EditorFixture& editor, const QString& typed, QStringList* seen = nullptr) {
    editor.dialogs().onModal = [typed, seen](QDialog& dialog) {
        if (seen)
            *seen = ShownRows(dialog);
        dialog.findChild<QLineEdit*>(QStringLiteral("ParameterFilter"))->setText(typed);
        dialog.findChild<QPushButton*>(QStringLiteral("AddButton"))->click();
    };
    editor.form().OnAddParameterChosen();
}

const QString kSmallFont = QStringLiteral("Мелкий шрифт: размер и жирность | SmallFont");

} // namespace

class AddParameterTest : public QObject {
    Q_OBJECT
private slots:
    void EntryStandsInTheEditMenuOnceAFileIsLoaded() {
        EditorFixture editor;
        auto* add = editor.Find<QAction>("AddParameter");
        QVERIFY(add);
        QCOMPARE(add->text(), QStringLiteral("&Добавить параметр…"));
        QVERIFY(editor.Find<QMenu>("EditMenu")->actions().contains(add));
        QVERIFY(!add->isEnabled());
        editor.LoadFixture(QStringLiteral("v12.skin"));
        QVERIFY(add->isEnabled());
    }

    // The list holds the parameters the file lacks, by caption and key, and none it has; the
    // filter finds as the tree's does.
    void DialogListsWhatTheFileLacksAndFilters() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        QStringList all;
        QStringList filtered;
        editor.dialogs().onModal = [&](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Добавить параметр"));
            all = ShownRows(dialog);
            dialog.findChild<QLineEdit*>(QStringLiteral("ParameterFilter"))
                ->setText(QStringLiteral("МЕЛКИЙ ШРИФТ"));
            filtered = ShownRows(dialog);
            // The arrow keys choose from the filter box: down to the second row and back.
            auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("ParameterFilter"));
            auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("ParameterList"));
            filter->setText(QStringLiteral("font"));
            QCOMPARE(list->currentItem()->text(1), QStringLiteral("SmallFont"));
            QTest::keyClick(filter, Qt::Key_Down);
            QCOMPARE(list->currentItem()->text(1), QStringLiteral("MediumFont"));
            QTest::keyClick(filter, Qt::Key_Up);
            QCOMPARE(list->currentItem()->text(1), QStringLiteral("SmallFont"));
            dialog.findChild<QLineEdit*>(QStringLiteral("ParameterFilter"))
                ->setText(QStringLiteral("нет такого"));
            QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("AddButton"))->isEnabled());
            dialog.reject();
        };
        const std::vector<std::string> before = Keys(editor.state().SkinLines);
        editor.form().OnAddParameterChosen();
        QCOMPARE(editor.dialogs().modalRuns, 1);
        QCOMPARE(all.size(), int(OfferedParameters(editor.state()).size()));
        QVERIFY(all.contains(kSmallFont));
        for (const QString& row : all) {
            const std::string key =
                Utf8ToCp1251(row.section(QStringLiteral(" | "), 1).toStdString());
            QVERIFY2(editor.Entry(FindEntryByKey(editor.state(), key)).LineIndex < 0,
                     qPrintable(row));
        }
        QVERIFY(!all.join(' ').contains(QStringLiteral("| TinyFont")));
        QCOMPARE(filtered, (QStringList{kSmallFont}));
        // Cancelled: nothing changes.
        QCOMPARE(Keys(editor.state().SkinLines), before);
        QVERIFY(!editor.state().FileModified);
        QVERIFY(!editor.Find<QAction>("Undo")->isEnabled());
    }

    // The chosen parameter gets its default in a line of its own, a leaf that is selected and
    // shown, bold; undo takes line and leaf away, redo brings both back.
    void ChosenParameterIsAddedAndUndoneAndRedone() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = FindEntryByKey(editor.state(), "SmallFont");
        QVERIFY(!LeafOf(editor, "SmallFont"));
        const std::vector<std::string> before = Keys(editor.state().SkinLines);

        ChooseInDialog(editor, QStringLiteral("smallfont"));
        QVERIFY(editor.dialogs().Quiet());
        const TRecItem& added = editor.Entry(entry);
        QVERIFY(added.LineIndex >= 0);
        QCOMPARE(added.Values[1], added.DefaultValue);
        QCOMPARE(editor.state().SkinLines[size_t(added.LineIndex)].Key(), std::string("SmallFont"));
        QCOMPARE(Keys(editor.state().SkinLines).size(), before.size() + 1);
        QVERIFY(editor.state().FileModified);
        QTreeWidgetItem* leaf = LeafOf(editor, "SmallFont");
        QVERIFY(leaf);
        QCOMPARE(CurrentLeaf(editor), leaf);
        QVERIFY(leaf->font(0).bold());
        QCOMPARE(editor.Find<QLabel>("Label2")->text(), QStringLiteral("SmallFont"));
        QVERIFY(editor.Find<QWidget>("Panel5")->isVisible());

        editor.form().OnUndoChosen();
        QVERIFY(!LeafOf(editor, "SmallFont"));
        QCOMPARE(Keys(editor.state().SkinLines), before);
        QCOMPARE(editor.Entry(entry).LineIndex, -1);
        QVERIFY(!editor.state().FileModified);
        QVERIFY(!editor.Find<QWidget>("Panel5")->isVisible());

        editor.form().OnRedoChosen();
        QVERIFY(LeafOf(editor, "SmallFont"));
        QCOMPARE(CurrentLeaf(editor), LeafOf(editor, "SmallFont"));
        QCOMPARE(editor.Entry(entry).Values[1], editor.Entry(entry).DefaultValue);
        QCOMPARE(Keys(editor.state().SkinLines).size(), before.size() + 1);
        QVERIFY(editor.state().FileModified);
        QVERIFY(editor.dialogs().Quiet());
    }

    // An edit made before the add is undone on its own leaf, which the new leaf moved down.
    void EarlierStepsFindTheirLeavesInTheNewTree() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int polylineFont = editor.SelectEntry("SmallPolylineFont");
        editor.Find<QCheckBox>("CheckBox1")->click();
        QCOMPARE(editor.Entry(polylineFont).Values[1], std::string("21 true"));
        ChooseInDialog(editor, QStringLiteral("SmallFont"));
        QCOMPARE(CurrentLeaf(editor), LeafOf(editor, "SmallFont"));

        editor.form().OnUndoChosen(); // the add
        editor.form().OnUndoChosen(); // the flag
        QCOMPARE(editor.Entry(polylineFont).Values[1], std::string("21 false"));
        QCOMPARE(CurrentLeaf(editor), LeafOf(editor, "SmallPolylineFont"));
        QCOMPARE(editor.Find<QLabel>("Label2")->text(), QStringLiteral("SmallPolylineFont"));
        editor.form().OnRedoChosen();
        editor.form().OnRedoChosen();
        QCOMPARE(editor.Entry(polylineFont).Values[1], std::string("21 true"));
        QCOMPARE(CurrentLeaf(editor), LeafOf(editor, "SmallFont"));
        QVERIFY(editor.dialogs().Quiet());
    }

    // The saved file has the added line and is otherwise the file saved without it; opened
    // again, the parameter is bound to that line and shown in the tree.
    void SavedLineIsReadBack() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        editor.SelectEntry("TinyFont");
        editor.Find<QCheckBox>("CheckBox1")->click(); // something to save without the add
        const QString plain = editor.PathInWorkFolder(QStringLiteral("plain.skin"));
        editor.Save(plain);
        ChooseInDialog(editor, QStringLiteral("SmallFont"));
        const QString added = editor.PathInWorkFolder(QStringLiteral("added.skin"));
        editor.Save(added);
        QStringList lines = ReadSkin(added).split(QStringLiteral("\r\n"));
        const QStringList plainLines = ReadSkin(plain).split(QStringLiteral("\r\n"));
        const int at = lines.indexOf(QRegularExpression(QStringLiteral("SmallFont .*")));
        QVERIFY2(at > 0, qPrintable(lines.join("/")));
        QCOMPARE(lines[at],
                 QStringLiteral("SmallFont ") +
                     QString::fromStdString(Cp1251ToUtf8(
                         editor.Entry(FindEntryByKey(editor.state(), "SmallFont")).DefaultValue)));
        lines.removeAt(at);
        QCOMPARE(lines, plainLines);

        editor.Load(added);
        QVERIFY(editor.dialogs().Quiet());
        QVERIFY(editor.Entry(FindEntryByKey(editor.state(), "SmallFont")).LineIndex >= 0);
        QVERIFY(LeafOf(editor, "SmallFont"));
        QVERIFY(!editor.Find<QAction>("Undo")->isEnabled());
    }

    // A word that stops the preview is told with the line of the loaded file only while the
    // items still are the file's: not after a line was added above it, again once it is undone.
    void PreviewErrorsNameNoLineThatTheAddMoved() {
        EditorFixture editor;
        editor.Load(editor.WriteSkin(
            QStringLiteral("road.skin"),
            {QStringLiteral("NAVITEL Skin Version 1.3"), QStringLiteral("NAVITELSKINVERSION 1.3"),
             QStringLiteral("POLYGONS"), QStringLiteral("POLYLINES"),
             QStringLiteral("2 0 solid 8 FFC850 1O A07828 medium 0 FFFFFF false none"),
             QStringLiteral("POINTS")}));
        const QString road = QStringLiteral("Линия \"2\" (Основная дорога (2))");
        const auto told = [&road](const char* line, const char* word) {
            return road + QString::fromUtf8(line) + QStringLiteral(": \"") +
                   QString::fromLatin1(word) + QStringLiteral("\" не является целым числом");
        };
        QCOMPARE(editor.dialogs().errors, QStringList{told(", строка 5", "1O")});
        std::string& value = editor.Entry(FindEntryByKey(editor.state(), "l2")).Values[1];
        const auto widthTo = [&editor, &value](const char* word) {
            value.replace(value.find('O') - 1, 2, word);
            editor.form().RedrawPreview();
        };
        ChooseInDialog(editor, QStringLiteral("ScaleBarTextColor"));
        widthTo("2O");
        editor.form().OnUndoChosen();
        widthTo("3O");
        QCOMPARE(editor.dialogs().errors,
                 (QStringList{told(", строка 5", "1O"), told("", "2O"), told(", строка 5", "3O")}));
    }
};

QTEST_MAIN(AddParameterTest)
#include "add_parameter_test.moc"
