// Editing in every kind of panel through its controls: the entry's value and comment, the file's
// modified flag, and the file written by the save command and read again.
#include "core/model/text.h"
#include "tests/ui/ui_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// The model keeps its strings in code page 1251; this converts them by way of UTF-8, so Cyrillic
// can be compared with QString literals.
QString Text(const std::string& cp1251) {
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

// Saves the edited file under a new name, opens that file and returns the entry of key there;
// an empty entry when the load asked a question (then nothing was opened again).
TRecItem SavedAndReopened(EditorFixture& editor, const std::string& key) {
    // The name is fixed, so a second call in one test would write over the first file.
    const QString saved = editor.PathInWorkFolder(QStringLiteral("saved.skin"));
    editor.Save(saved);
    // The count is taken after the save and before the load, so only questions asked by the load
    // make a difference.
    const qsizetype asked = editor.dialogs().questions.size();
    // Passes on the current VGA choice, so a file with two alternatives is read back with the same
    // one.
    editor.Load(saved, editor.state().UseVGA);
    if (editor.dialogs().questions.size() != asked)
        return TRecItem();
    // The entry is looked up by key in the newly loaded state and returned by value. The editor
    // now holds the reopened file, so whatever a test needs from the earlier state must be copied
    // before this call.
    return editor.Entry(FindEntryByKey(editor.state(), key));
}

// Types any text, Cyrillic too, key by key.
void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // The line edit inserts the text carried by the event, so the key code can stay unknown.
        // Each character is a separate press and release, and the panel therefore reacts to each
        // intermediate text as well as to the final one.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The first typed character replaces the selection, so the edit does not pass through an empty
// text. With an empty text nothing is typed and the old content stays.
void TypeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    TypeText(edit, text);
}

// Takes the name of the arrow pair, which must contain tool buttons named TopButton and
// BottomButton.
void ClickArrow(EditorFixture& editor, const char* arrows, bool up) {
    editor.Find<QWidget>(arrows)
        ->findChild<QToolButton*>(up ? QStringLiteral("TopButton") : QStringLiteral("BottomButton"))
        ->click();
}

void Choose(QComboBox* list, int index) {
    // Setting the index in code does not emit activated, which Qt reserves for a choice made by
    // the user. Emitting it by hand makes the panel react as it would to a real choice.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Both conditions are needed: with autoFillBackground off the palette may still hold a colour that
// is not painted, which is how a swatch for "none" looks.
bool ShowsColor(QLabel* swatch, const QColor& color) {
    return swatch->autoFillBackground() && swatch->palette().color(QPalette::Window) == color;
}

} // namespace

// Each test builds its own EditorFixture, so tests share no loaded file, dialog answers or
// modified flag and can run alone or in any order. Controls are found by object name, so renaming
// one in a panel breaks the tests that use it.
class PanelsTest : public QObject {
    Q_OBJECT
private slots:
    void NumberStepsUp() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("LogPixel");
        QVERIFY(editor.Find<QWidget>("Panel1")->isVisible());
        QCOMPARE(editor.Find<QLabel>("Label2")->text(), QStringLiteral("LogPixel"));
        // Label19 shows the entry as it was when selected, Label21 further down the entry after
        // the edit.
        QCOMPARE(editor.Find<QLabel>("Label19")->text(), QStringLiteral("LogPixel 2"));
        // Checked before the key press: selecting alone must leave the file unmodified, otherwise
        // the same flag below would prove nothing about the step.
        QVERIFY(!editor.state().FileModified);
        // The up key steps the spin box by one, from 2 to 3, and the entry follows at once without
        // a confirming key.
        QTest::keyClick(editor.Find<QSpinBox>("Edit1"), Qt::Key_Up);
        QCOMPARE(editor.Entry(entry).Values[1], std::string("3"));
        QVERIFY(editor.Entry(entry).Edited);
        QVERIFY(editor.state().FileModified);
        QCOMPARE(editor.Find<QLabel>("Label21")->text(), QStringLiteral("LogPixel 3"));
        QCOMPARE(SavedAndReopened(editor, "LogPixel").Values[1], std::string("3"));
        // No step of the whole run, including the save and the second load, may have raised a
        // dialog.
        QVERIFY(editor.dialogs().Quiet());
    }

    void ColorIsTyped() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("BackgroundColor");
        auto* color = editor.Find<QLineEdit>("Edit2");
        QCOMPARE(color->text(), QStringLiteral("white"));
        // The z is no hexadecimal digit and does not get into the text; the six characters left,
        // 12ab34, make a whole colour. The entry keeps them in lower case as typed.
        TypeInto(color, QStringLiteral("12ab3z4"));
        QCOMPARE(color->text(), QStringLiteral("12ab34"));
        QCOMPARE(editor.Entry(entry).Values[1], std::string("12ab34"));
        QCOMPARE(editor.Find<QLabel>("Label27")->text(), QStringLiteral("BackgroundColor 12ab34"));
        QVERIFY(ShowsColor(editor.Find<QLabel>("Label77"), QColor(0x12, 0xAB, 0x34)));
        // The second swatch still shows the colour from before the edit.
        QVERIFY(ShowsColor(editor.Find<QLabel>("Label9"), Qt::white));
        // Copied now, because the reload replaces the state it comes from.
        const std::string comment = editor.Entry(entry).Comment;
        const TRecItem reopened = SavedAndReopened(editor, "BackgroundColor");
        QCOMPARE(reopened.Values[1], std::string("12ab34"));
        QCOMPARE(reopened.Comment, comment);
    }

    void ColorThicknessTakesTheDialogsColor() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("PosCursorColor");
        QVERIFY(editor.Find<QWidget>("Panel3")->isVisible());
        // The answer must be queued before the click, since the dialog is answered while the click
        // is being handled.
        editor.dialogs().colorAnswers.push_back(QColor(0x00, 0xFF, 0x00));
        editor.Find<QToolButton>("SpeedButton2")->click();
        // The dialog opens on the entry's present colour, 0000FF.
        QCOMPARE(editor.dialogs().colorStarts.front(), QColor(0x00, 0x00, 0xFF));
        const QString caption = editor.Find<QTreeWidget>("JvTreeView")->currentItem()->text(0);
        QCOMPARE(editor.dialogs().colorTitles.front(), caption + " (PosCursorColor)");
        // A colour picked in the dialog is shown and stored by its name where it has one: 00FF00
        // becomes "green". The thickness 16 beside it stays as it was.
        QCOMPARE(editor.Find<QLineEdit>("Edit3")->text(), QStringLiteral("green"));
        QCOMPARE(editor.Entry(entry).Values[1], std::string("green 16"));
        QCOMPARE(editor.Find<QLabel>("Label33")->text(), QStringLiteral("PosCursorColor green 16"));
        QVERIFY(ShowsColor(editor.Find<QLabel>("Label80"), QColor(0x00, 0xFF, 0x00)));
        QCOMPARE(SavedAndReopened(editor, "PosCursorColor").Values[1], std::string("green 16"));
    }

    // The tree caption "Лес (50)" already names the code: the title says it once.
    void ColorDialogTitleNamesTheColorsRole() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        editor.SelectEntry("p50");
        // An empty optional stands for a cancelled dialog. The title and start colour are recorded
        // all the same, and they are all this test looks at.
        editor.dialogs().colorAnswers.push_back(std::nullopt);
        editor.Find<QToolButton>("SpeedButton10")->click();
        QCOMPARE(editor.Find<QTreeWidget>("JvTreeView")->currentItem()->text(0),
                 QStringLiteral("Лес (50)"));
        // The title is the tree caption followed by what the colour is used for. The key p50 is
        // not appended, unlike the title for PosCursorColor, whose caption is followed by the key
        // in brackets.
        QCOMPARE(editor.dialogs().colorTitles, QStringList{"Лес (50) - цвет полигона"});
        QCOMPARE(editor.dialogs().colorStarts.front(), QColor(0xB4, 0xD7, 0x9B));
    }

    void CancelledColorDialogChangesNothing() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("PosCursorColor");
        editor.dialogs().colorAnswers.push_back(std::nullopt);
        editor.Find<QToolButton>("SpeedButton2")->click();
        // The value must stay exactly as the file has it: a cancelled dialog may not even turn the
        // code 0000FF into a name.
        QCOMPARE(editor.Entry(entry).Values[1], std::string("0000FF 16"));
        QVERIFY(!editor.state().FileModified);
    }

    void MetresArrowsAddAndDropTheMetres() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("ActiveRouteColor1");
        QVERIFY(editor.Find<QWidget>("Panel4")->isVisible());
        ClickArrow(editor, "JvSpinButton5", false);
        QVERIFY(!editor.state().FileModified); // down on an empty metres edit does nothing
        // Up on an empty metres edit starts at 1, and the width gains its metres part: 2 becomes
        // 2/1m.
        ClickArrow(editor, "JvSpinButton5", true);
        QCOMPARE(editor.Find<QLineEdit>("Edit36")->text(), QStringLiteral("1"));
        QCOMPARE(editor.Entry(entry).Values[1], std::string("800080 2/1m"));
        QCOMPARE(editor.Find<QLabel>("Label15")->text(),
                 QStringLiteral("ActiveRouteColor1 800080 2/1m"));
        // Stepping the pixels changes only the part before the slash, so 2/1m becomes 3/1m.
        QTest::keyClick(editor.Find<QSpinBox>("JvSpinEdit2"), Qt::Key_Up);
        QCOMPARE(editor.Entry(entry).Values[1], std::string("800080 3/1m"));
        QCOMPARE(SavedAndReopened(editor, "ActiveRouteColor1").Values[1],
                 std::string("800080 3/1m"));
    }

    void FlagIsClicked() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("TinyFont");
        QVERIFY(editor.Find<QWidget>("Panel5")->isVisible());
        auto* flag = editor.Find<QCheckBox>("CheckBox1");
        // Makes sure that the click below checks the box rather than clearing it.
        QVERIFY(!flag->isChecked());
        flag->click();
        // The size word 16 is written back unchanged beside the new flag.
        QCOMPARE(editor.Entry(entry).Values[1], std::string("16 true"));
        QCOMPARE(editor.Find<QLabel>("Label40")->text(), QStringLiteral("TinyFont 16 true"));
        QCOMPARE(SavedAndReopened(editor, "TinyFont").Values[1], std::string("16 true"));
    }

    void Polyline12StyleIsChosen() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("l1");
        QVERIFY(editor.Find<QWidget>("Panel6")->isVisible());
        QCOMPARE(editor.Find<QLineEdit>("Edit12")->text(), QStringLiteral("сплошная"));
        // The metres are shown apart from the pixels: 30 here is the second half of the width
        // 10/30m.
        QCOMPARE(editor.Find<QLineEdit>("Edit10")->text(), QStringLiteral("30"));
        // Index 3 stands for the style that the file calls dash. Only the fourth word of the value
        // may change; the first style stays solid, and widths and colours are kept.
        Choose(editor.Find<QComboBox>("ComboBox2"), 3);
        QCOMPARE(editor.Find<QLineEdit>("Edit12")->text(), QStringLiteral("тире"));
        const std::string edited = "solid 12 A05000 dash 10/30m FFA040 medium 000000 FFFFFF false";
        QCOMPARE(editor.Entry(entry).Values[1], edited);
        QCOMPARE(SavedAndReopened(editor, "l1").Values[1], edited);
    }

    // A version-1.1 file with QVGA and VGA alternatives edits the chosen one and keeps the other.
    void TwoVariantValuesOfVersion11_data() {
        QTest::addColumn<bool>("vga");
        QTest::addColumn<QString>("shownWidth");
        QTest::addColumn<QString>("savedLine");
        // Each width is written twice, the QVGA number first and the VGA number second. The step
        // turns the second pair, 5 10, into 5 11 for VGA and into 6 10 for QVGA; the first pair
        // stays 6 12 in both rows.
        QTest::newRow("VGA")
            << true << "12"
            << "1 0 solid 6 12 A05000 solid 5 11 FFA040 medium 000000 FFFFFF false";
        QTest::newRow("QVGA")
            << false << "6"
            << "1 0 solid 6 12 A05000 solid 6 10 FFA040 medium 000000 FFFFFF false";
    }

    void TwoVariantValuesOfVersion11() {
        QFETCH(bool, vga);
        QFETCH(QString, shownWidth);
        QFETCH(QString, savedLine);
        EditorFixture editor;
        // The VGA choice is given at load time, as it decides which number of each pair the panel
        // shows and edits.
        editor.LoadFixture(QStringLiteral("v11.skin"), vga);
        editor.SelectEntry("l1");
        QVERIFY(editor.Find<QWidget>("Panel6")->isVisible());
        // Shows which alternative was taken: of the pair 6 12, VGA shows 12 and QVGA 6.
        QCOMPARE(editor.Find<QSpinBox>("JvSpinEdit4")->text(), shownWidth);
        QTest::keyClick(editor.Find<QSpinBox>("JvSpinEdit5"), Qt::Key_Up);
        QVERIFY(editor.state().FileModified);
        const QString saved = editor.PathInWorkFolder(QStringLiteral("saved.skin"));
        editor.Save(saved);
        // The line breaks on both sides force a match of the whole line. The raw file is searched
        // instead of being loaded again, because a load picks one alternative and would not show
        // that the other survived.
        QVERIFY2(ReadSkin(saved).contains("\r\n" + savedLine + "\r\n"),
                 qPrintable(ReadSkin(saved)));
    }

    void PolygonBrushAndCommentAreChanged() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("p50");
        QVERIFY(editor.Find<QWidget>("Panel7")->isVisible());
        auto* picker = editor.Find<QComboBox>("JvImageComboBox1");
        QCOMPARE(picker->currentIndex(), 1); // brush -1
        // List indexes run two ahead of the brush numbers: brush -1 sits at index 1, so index 5 is
        // brush 3, the first word of the value below.
        Choose(picker, 5);
        QCOMPARE(editor.Entry(entry).Values[1], std::string("3 B4D79B 000000 FFFFFF"));
        // Typed without selecting first, so the result equals the typed word only because the
        // comment was empty before.
        TypeText(editor.Find<QLineEdit>("Edit30"), QStringLiteral("луг"));
        QCOMPARE(Text(editor.Entry(entry).Comment), QStringLiteral("луг"));
        const TRecItem reopened = SavedAndReopened(editor, "p50");
        QCOMPARE(reopened.Values[1], std::string("3 B4D79B 000000 FFFFFF"));
        QCOMPARE(Text(reopened.Comment), QStringLiteral(" луг")); // written "# луг"
    }

    void BrushValueBeyondThePictureListWarns() {
        EditorFixture editor;
        const QString path = editor.PathInWorkFolder(QStringLiteral("brush.skin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "NAVITEL Skin Version 1.2\r\nNAVITELSKINVERSION 1.2\r\nBackgroundColor FFFFFF\r\n"
            "POLYGONS\r\n50 0 27 B4D79B 000000 FFFFFF\r\nPOLYLINES\r\nPOINTS\r\n");
        // Closing flushes the buffered text, so the load that follows reads the complete file.
        file.close();
        editor.Load(path);
        editor.SelectEntry("p50");
        // Selecting the entry raises the warning, exactly once, and it names the number 27 as it
        // stands in the file.
        QCOMPARE(editor.dialogs().warnings.size(), 1);
        QVERIFY(editor.dialogs().warnings.first().contains(QStringLiteral("Индекс = 27")));
        // With no picture for the brush, the list falls back to its first row, not to the row of
        // brush -1.
        QCOMPARE(editor.Find<QComboBox>("JvImageComboBox1")->currentIndex(), 0);
    }

    void Polyline13NoColorBox() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        const int entry = editor.SelectEntry("l1");
        QVERIFY(editor.Find<QWidget>("Panel8")->isVisible());
        auto* noColor = editor.Find<QCheckBox>("CheckBox4");
        // Checking the box writes "none" in place of the colour and takes away both ways of
        // showing or picking one: the button is disabled and the swatch is no longer painted.
        noColor->click();
        QCOMPARE(editor.Find<QLineEdit>("Edit21")->text(), QStringLiteral("none"));
        QVERIFY(!editor.Find<QToolButton>("SpeedButton12")->isEnabled());
        QVERIFY(!editor.Find<QLabel>("Label110")->autoFillBackground());
        const std::string edited = "solid 10/30m FFA040 1 none medium black white false none 0";
        QCOMPARE(editor.Entry(entry).Values[1], edited);
        // Clearing the box puts a real colour, black, back into the edit and enables the button
        // again.
        noColor->click();
        QCOMPARE(editor.Find<QLineEdit>("Edit21")->text(), QStringLiteral("black"));
        QVERIFY(editor.Find<QToolButton>("SpeedButton12")->isEnabled());
        // Checked a third time so that the value saved below is the one with "none" again.
        noColor->click();
        QCOMPARE(SavedAndReopened(editor, "l1").Values[1], edited);
    }

    // Typed text of the scale index is applied by the next reaction, here a click into it.
    void Polyline13ScaleIndexIsTakenOnClick() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        const int entry = editor.SelectEntry("l2");
        auto* scaleIndex = editor.Find<QLineEdit>("Edit27");
        QCOMPARE(scaleIndex->text(), QStringLiteral("0"));
        TypeInto(scaleIndex, QStringLiteral("4"));
        // Typing into this edit does not touch the entry by itself, unlike typing into a colour
        // edit.
        QVERIFY(!editor.state().FileModified);
        // The click makes the panel read its controls again, and the typed 4 replaces the 0 at the
        // end of the value.
        QTest::mouseClick(scaleIndex, Qt::LeftButton);
        QCOMPARE(editor.Entry(entry).Values[1],
                 std::string("solid 8/24m FFC850 1 A07828 medium black white false none 4"));
    }

    // Typed scale-index text not yet applied is not lost by a save.
    void SaveTakesTheTypedScaleIndex() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        editor.SelectEntry("l2");
        TypeInto(editor.Find<QLineEdit>("Edit27"), QStringLiteral("4"));
        const std::string edited = "solid 8/24m FFC850 1 A07828 medium black white false none 4";
        // There is no click or other reaction between typing and saving, so the save itself has to
        // collect the text still waiting in the edit.
        QCOMPARE(SavedAndReopened(editor, "l2").Values[1], edited);
    }

    // Pasted text with line breaks, control characters, blanks and "#" reaches the value's word
    // and the comment without what the file could not hold there, so the saved file gains no
    // line and the value no word.
    void EditBoxesTakeWhatTheFileCanHold() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        const int entry = editor.SelectEntry("l2");
        auto* scaleIndex = editor.Find<QLineEdit>("Edit27");
        scaleIndex->selectAll();
        // From this text the "#", the blank, the line break and the control character are dropped,
        // which leaves the single word 45POINTS. A blank kept there would split the value into
        // more words, and a "#" would begin a comment.
        QApplication::clipboard()->setText(QStringLiteral("4# 5\r\nPOINTS\u0001"));
        QTest::keyClick(scaleIndex, Qt::Key_V, Qt::ControlModifier);
        // The pasted scale index, like a typed one, reaches the entry only with the next reaction.
        QTest::mouseClick(scaleIndex, Qt::LeftButton);
        QCOMPARE(editor.Entry(entry).Values[1],
                 std::string("solid 8/24m FFC850 1 A07828 medium black white false none 45POINTS"));
        // The comment edit is less strict: it loses the line break but keeps blanks and "#", since
        // a comment runs to the end of its line.
        QApplication::clipboard()->setText(QStringLiteral("дорога\r\nPOINTS # 2"));
        QTest::keyClick(editor.Find<QLineEdit>("Edit28"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Text(editor.Entry(entry).Comment), QStringLiteral("дорогаPOINTS # 2"));
        const TRecItem reopened = SavedAndReopened(editor, "l2");
        // Trimmed because the comment comes back with the blank that the save puts after the "#".
        QCOMPARE(Text(reopened.Comment).trimmed(), QStringLiteral("дорогаPOINTS # 2"));
        QCOMPARE(reopened.Values[1], editor.Entry(entry).Values[1]);
    }

    void ScaleRowsOfAVersion14Polyline() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v14.skin"));
        const int entry = editor.SelectEntry("l1");
        QVERIFY(editor.Find<QWidget>("Panel9")->isVisible());
        auto* list = editor.Find<QListWidget>("CheckListBox1");
        QCOMPARE(list->count(), 30);
        QCOMPARE(list->item(3)->text(), QStringLiteral("до  20 м"));
        QCOMPARE(list->item(29)->text(), QStringLiteral("по умолчанию"));
        QList<int> checked;
        for (int row = 0; row < 30; ++row)
            if (list->item(row)->checkState() == Qt::Checked)
                checked << row;
        // The value has definitions for rows 2, 4 and 29 only, the last being the default row. The
        // first checked row becomes the current one.
        QCOMPARE(checked, (QList<int>{2, 4, 29}));
        QCOMPARE(list->currentRow(), 2);

        // Checking "до 80 м" copies the next checked row's definition; leaving it stores it
        // with its own scale number.
        list->setCurrentRow(6);
        // An unchecked row has no definition, so its controls are disabled until it is checked.
        QVERIFY(!editor.Find<QLineEdit>("Edit37")->isEnabled());
        list->item(6)->setCheckState(Qt::Checked);
        QVERIFY(editor.Find<QLineEdit>("Edit37")->isEnabled());
        // Checking only fills the controls. The definition enters the entry when the row is left,
        // so the order check, then leave, matters here.
        QVERIFY(!editor.state().FileModified);
        list->setCurrentRow(29);
        QVERIFY(editor.state().FileModified);
        // Row n is kept in Values[n + 1] and its definition ends in the number n + 1: row 6 is in
        // Values[7] and ends in 7. The copied definition is that of row 29, the next checked row
        // after 6.
        QCOMPARE(editor.Entry(entry).Values[7],
                 std::string("solid 10/30m FFA040 1 A05000 medium black white false none 7"));
        const TRecItem reopened = SavedAndReopened(editor, "l1");
        QCOMPARE(reopened.Values[7], editor.Entry(entry).Values[7]);
    }

    void ScaleRowEditIsStoredForThatRow() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v14.skin"));
        const int entry = editor.SelectEntry("l1");
        // Row 4 is checked in the fixture, so its controls are enabled and the edit can be typed
        // into straight away.
        editor.Find<QListWidget>("CheckListBox1")->setCurrentRow(4);
        QCOMPARE(editor.Find<QLineEdit>("Edit37")->text(), QStringLiteral("FFA040"));
        TypeInto(editor.Find<QLineEdit>("Edit37"), QStringLiteral("00FF00"));
        // The edit goes to Values[5], the place of row 4, without leaving the row first, in
        // contrast to a newly checked row. This panel stores the typed 00FF00 by its name, green.
        QCOMPARE(editor.Entry(entry).Values[5],
                 std::string("solid 6/30m green 1 A05000 medium black white false none 5"));
        QVERIFY(ShowsColor(editor.Find<QLabel>("Label132"), QColor(0x00, 0xFF, 0x00)));
    }

    void SelectingAFolderHidesThePanelsAndKeepsTheEdit() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("TinyFont");
        editor.Find<QCheckBox>("CheckBox1")->click();
        editor.SelectFolder();
        // With a folder selected there is no current entry, which the form reports as -1.
        QCOMPARE(editor.form().CurrentItem(), -1);
        QVERIFY(editor.Find<QLabel>("Label2")->text().isEmpty());
        for (int kind = 1; kind <= 9; ++kind)
            QVERIFY(
                editor.Find<QWidget>(qPrintable(QStringLiteral("Panel%1").arg(kind)))->isHidden());
        // The edit was made before the selection moved away and must still be in the entry.
        QCOMPARE(editor.Entry(entry).Values[1], std::string("16 true"));
    }

    // Looking at entries is no edit, with either separator: also where a panel shows the table
    // codes of a value as they stand while the comparison names them (kinds 3, 6 and 7).
    void LookingIsNoEdit_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("keys");
        for (const char* separator : {" ", "\t"}) {
            const char* name = separator[0] == ' ' ? "space" : "TAB";
            // The lists return at the end to a key already visited, or to one selected first, so
            // an entry is also looked at again after other panels have been used.
            QTest::addRow("1.2, %s", name)
                << "v12.skin" << separator << QStringList{"LogPixel",
                                                          "BackgroundColor",
                                                          "PosCursorColor",
                                                          "ActiveRouteColor1",
                                                          "TinyFont",
                                                          "l1",
                                                          "p50",
                                                          "p01",
                                                          "LogPixel"};
            QTest::addRow("1.3, %s", name)
                << "v13.skin" << separator
                << QStringList{"l1", "RouteManeuverColor2", "l2", "p4e", "BackgroundColor", "l1"};
            QTest::addRow("1.4, %s", name)
                << "v14.skin" << separator << QStringList{"l1", "l14", "l6", "l2", "l1f", "l1"};
        }
    }

    void LookingIsNoEdit() {
        QFETCH(QString, fixture);
        QFETCH(QString, separator);
        QFETCH(QStringList, keys);
        EditorFixture editor;
        // Set before the load, so that it is in force when the first entry is selected and its
        // value is put together for comparison.
        editor.state().ParamSeparator = separator.toStdString();
        editor.LoadFixture(fixture);
        for (const QString& key : keys) {
            QVERIFY2(editor.SelectEntry(key.toStdString()) != 0, qPrintable(key));
            // Checked after each selection and not just at the end, because leaving an entry can
            // store something too; the message then names the key at which the flag first went up.
            QVERIFY2(!editor.state().FileModified, qPrintable(key));
        }
    }

    // A 1.4 polyline the file lacks shows its default definition on the default row, and the
    // saved file holds the rows the list shows, no other.
    void AbsentVersion14PolylineSavesTheRowsTheListShows() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v14.skin"));
        const int entry = editor.SelectEntry("l3");
        // A line index of -1 marks an entry that has no line in the loaded file.
        QCOMPARE(editor.Entry(entry).LineIndex, -1);
        auto* list = editor.Find<QListWidget>("CheckListBox1");
        QList<int> checked;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->checkState() == Qt::Checked)
                checked << row;
        QCOMPARE(checked, QList<int>{29});
        QCOMPARE(list->currentRow(), 29);
        // The step turns the default width 1 into 2 and makes the absent polyline part of the
        // file.
        QTest::keyClick(editor.Find<QSpinBox>("JvSpinEdit3"), Qt::Key_Up);
        QVERIFY(editor.state().FileModified);
        const QString saved = editor.PathInWorkFolder(QStringLiteral("saved.skin"));
        editor.Save(saved);
        const QStringList lines = ReadSkin(saved).split(QStringLiteral("\r\n"));
        QStringList objectLines;
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral(" 3 ")))
                objectLines << line;
        QCOMPARE(objectLines.size(), 1);
        // After the code and the 0 comes the definition with the stepped width 2.
        QVERIFY2(objectLines.first().startsWith(QStringLiteral(" 3 0 solid 2 ")),
                 qPrintable(objectLines.first()));
        QVERIFY(editor.dialogs().Quiet());
    }

    // Every pixels box shows the pixels of a width with metres and steps them, keeping the metres,
    // also where the panel has no metres box (kind 3).
    void PixelsStepAndMetresStay_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("valueIndex");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("colour and thickness") << "1.2"
                                              << "PosCursorColor 800080 8/12m"
                                              << "PosCursorColor"
                                              << "JvSpinEdit1" << 1 << "800080 9/12m";
        QTest::newRow("colour and width") << "1.2"
                                          << "ActiveRouteColor1 800080 8/12m"
                                          << "ActiveRouteColor1"
                                          << "JvSpinEdit2" << 1 << "800080 9/12m";
        QTest::newRow("1.2 polyline")
            << "1.2"
            << "1 0 solid 8/12m A05000 solid 5 FFA040 medium 111111 222222 false"
            << "l1"
            << "JvSpinEdit4" << 1 << "solid 9/12m A05000 solid 5 FFA040 medium 111111 222222 false";
        QTest::newRow("1.3 polyline")
            << "1.3"
            << "1 0 solid 8/12m FFA040 1 A05000 medium 111111 222222 false none 0"
            << "l1"
            << "JvSpinEdit6" << 1
            << "solid 9/12m FFA040 1 A05000 medium 111111 222222 false none 0";
        // This line has no scale number at its end, so it is the default definition: row 29, kept
        // in Values[30].
        QTest::newRow("1.4 polyline")
            << "1.4"
            << "1 0 solid 8/12m FFA040 1 A05000 medium 111111 222222 false none"
            << "l1"
            << "JvSpinEdit3" << 30 << "solid 9/12m FFA040 1 A05000 medium 111111 222222 false none";
    }

    void PixelsStepAndMetresStay() {
        QFETCH(QString, version);
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(QString, spin);
        QFETCH(int, valueIndex);
        QFETCH(QString, stepped);
        EditorFixture editor;
        QStringList lines{"NAVITEL Skin Version " + version, "NAVITELSKINVERSION " + version,
                          "POLYGONS", "POLYLINES", "POINTS"};
        // A general parameter before the sections, a polyline in its section.
        lines.insert(key == "l1" ? 4 : 2, line);
        editor.Load(editor.WriteSkin(QStringLiteral("width.skin"), lines));
        const int entry = editor.SelectEntry(key.toStdString());
        auto* box = editor.Find<QSpinBox>(qPrintable(spin));
        // Only the pixels are shown, 8 of 8/12m; the metres must come back from elsewhere when the
        // value is written again.
        QCOMPARE(box->text(), QStringLiteral("8"));
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->text(), QStringLiteral("9"));
        // The whole value is compared, so this also proves that 12m and the other words are kept.
        QCOMPARE(Text(editor.Entry(entry).Values[size_t(valueIndex)]), stepped);
    }

    // Only the metres "1" step down to none; any other integer steps down by one.
    void MetresStepDownReadsTheInteger_data() {
        QTest::addColumn<QString>("metres");
        QTest::addColumn<QString>("stepped");
        // The text "1" is a case of its own: the metres part disappears, and 3/1m becomes plain 3.
        QTest::newRow("1") << "1"
                           << "800080 3";
        // The text here is not "1", although its integer is 1, so one is subtracted and 0m stays
        // in the value. The same holds for +1 and $1 below.
        QTest::newRow("01") << "01"
                            << "800080 3/0m";
        QTest::newRow("+1") << "+1"
                            << "800080 3/0m";
        QTest::newRow("$1") << "$1"
                            << "800080 3/0m";
        QTest::newRow("12") << "12"
                            << "800080 3/11m";
    }

    void MetresStepDownReadsTheInteger() {
        QFETCH(QString, metres);
        QFETCH(QString, stepped);
        EditorFixture editor;
        editor.Load(editor.WriteSkin(QStringLiteral("metres.skin"),
                                     {"NAVITEL Skin Version 1.2", "NAVITELSKINVERSION 1.2",
                                      "ActiveRouteColor1 800080 3/" + metres + "m", "POLYGONS",
                                      "POLYLINES", "POINTS"}));
        const int entry = editor.SelectEntry("ActiveRouteColor1");
        // The edit shows the metres exactly as the file has them, sign and leading zero included;
        // the step depends on that text.
        QCOMPARE(editor.Find<QLineEdit>("Edit36")->text(), metres);
        ClickArrow(editor, "JvSpinButton5", false);
        QCOMPARE(Text(editor.Entry(entry).Values[1]), stepped);
    }

    // A colour edit whose text is no colour is marked, and the entry keeps its colour; the other
    // words of the panel are still applied.
    void TextThatIsNoColorIsNotStored() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const int entry = editor.SelectEntry("BackgroundColor");
        auto* color = editor.Find<QLineEdit>("Edit2");
        QCOMPARE(color->text(), QStringLiteral("white"));
        QVERIFY(color->toolTip().isEmpty());
        color->setFocus();
        // Moves the cursor to the end without selecting, so that Backspace removes just the last
        // letter: "white" becomes "whit" and then "whit0".
        color->end(false);
        QTest::keyClick(color, Qt::Key_Backspace);
        QTest::keyClick(color, Qt::Key_0);
        QCOMPARE(color->text(), QStringLiteral("whit0"));
        // The edit shows the name, but the entry still holds the code FFFFFF. Neither the faulty
        // text nor the name may be written over it.
        QCOMPARE(editor.Entry(entry).Values[1], std::string("FFFFFF"));
        QVERIFY(!editor.state().FileModified);
        QCOMPARE(color->toolTip(), QStringLiteral("Неправильный цвет"));
        // On the way to the full colour the edit holds shorter texts; what counts is that the
        // complete one is stored as typed and the mark is removed.
        TypeInto(color, QStringLiteral("00ff00"));
        QCOMPARE(editor.Entry(entry).Values[1], std::string("00ff00"));
        QVERIFY(color->toolTip().isEmpty());

        const int line = editor.SelectEntry("l1");
        auto* underlay = editor.Find<QLineEdit>("Edit7");
        TypeInto(underlay, QStringLiteral("A0"));
        QCOMPARE(underlay->toolTip(), QStringLiteral("Неправильный цвет"));
        // A step in another control makes the panel apply its words while the colour edit still
        // holds A0. The second width goes from 10/30m to 11/30m, and the first colour stays
        // A05000.
        QTest::keyClick(editor.Find<QSpinBox>("JvSpinEdit5"), Qt::Key_Up);
        QCOMPARE(editor.Entry(line).Values[1],
                 std::string("solid 12 A05000 solid 11/30m FFA040 medium 000000 FFFFFF false"));
        // The first edit has to survive both the move to another entry and the save.
        QCOMPARE(SavedAndReopened(editor, "BackgroundColor").Values[1], std::string("00ff00"));
    }

    void ALongCommentShowsFromItsStart() {
        EditorFixture editor;
        const QString comment =
            QStringLiteral(" цвет фона карты днём, в городе и за городом, на всех масштабах");
        editor.Load(editor.WriteSkin(QStringLiteral("comment.skin"),
                                     {"NAVITEL Skin Version 1.2", "NAVITELSKINVERSION 1.2",
                                      "BackgroundColor FFFFFF #" + comment, "POLYGONS", "POLYLINES",
                                      "POINTS"}));
        editor.SelectEntry("BackgroundColor");
        auto* edit = editor.Find<QLineEdit>("Edit31");
        QCOMPARE(edit->text(), comment);
        // The test depends on the comment being wider than the edit; a text that fits would be
        // seen from its start wherever the cursor is.
        QVERIFY(edit->fontMetrics().horizontalAdvance(comment) > edit->width());
        // QLineEdit scrolls to keep its cursor in view, and setText leaves the cursor at the end,
        // so the panel has to move it back to 0.
        QCOMPARE(edit->cursorPosition(), 0);
    }

    void WithTabSeparatorTheWordsAreTabbed() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        // Changed after the load this time: the separator is used when a value is put together,
        // not when the file is read.
        editor.state().ParamSeparator = "\t";
        const int entry = editor.SelectEntry("ActiveRouteColor1");
        QTest::keyClick(editor.Find<QSpinBox>("JvSpinEdit2"), Qt::Key_Up);
        QCOMPARE(editor.Entry(entry).Values[1], std::string("800080\t3"));
        // The label keeps blanks between the words even though the entry itself holds a tab.
        QCOMPARE(editor.Find<QLabel>("Label15")->text(),
                 QStringLiteral("ActiveRouteColor1 800080 3"));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
