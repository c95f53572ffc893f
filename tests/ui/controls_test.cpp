// The small building blocks: colour edits, spin edits, swatches, the tree filler, the data folder,
// the two small dialogs and the prompts core talks through.
#include "core/model/editor_state.h"
#include "tests/ui/ui_test_support.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/dialogs/var_skin11_dlg.h"
#include "ui/main_window/tree_builder.h"
#include "ui/panel_kit/swatch.h"
#include "ui/widgets/color_edit.h"
#include "ui/widgets/filtered_edit.h"
#include "ui/widgets/spin_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// Drops text at the end of the edit, as a drag from another program would; returns the text the
// edit then holds.
QString Dropped(QLineEdit& edit, const QString& text) {
    // The events keep a pointer to this object, so it has to outlive both of them.
    QMimeData data;
    data.setText(text);
    const QPoint end(edit.width() - 1, edit.height() / 2);
    // A real drag enters the widget before it drops, so the two events go in that order. sendEvent
    // delivers at once, and the text can be read right after.
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &drop);
    return edit.text();
}

} // namespace

// Each test makes its own widgets. What they share is the application's clipboard, so a test sets
// it right before the paste that reads it.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void ColorEditTakesOnlySixHexDigits() {
        ColorEdit edit;
        // Of these, a, 1, b, 2, c and 3 go in; z, the blank, G and the dash are refused, and d9f
        // comes when the edit is full.
        QTest::keyClicks(&edit, QStringLiteral("a1z G-b2c3d9f"));
        QCOMPARE(edit.text(), QStringLiteral("a1b2c3"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        // With one place free the F goes in and keeps its case, while x is refused.
        QTest::keyClicks(&edit, QStringLiteral("Fx"));
        QCOMPARE(edit.text(), QStringLiteral("a1b2cF"));
    }

    // Pasting acts as typing the clipboard's characters: only hexadecimal digits go in, and the
    // edit holds six at most, so a pasted text cannot add words to a value.
    void ColorEditPastesOnlyHexDigits() {
        ColorEdit edit;
        int edits = 0;
        // textEdited reports changes by the user and not those made with setText, so the counter
        // shows which pastes took effect.
        connect(&edit, &QLineEdit::textEdited, [&edits] { ++edits; });
        QApplication::clipboard()->setText(QStringLiteral("12 zz 34"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1234"));
        QCOMPARE(edits, 1);
        // Four digits are in the edit, so only the first two of the six pasted ones fit.
        QApplication::clipboard()->setText(QStringLiteral("abcdef"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1234ab"));
        // With all the text selected a plain paste would replace it. Nothing of "xyz" passes the
        // filter, so the selection must not be deleted and no edit reported.
        edit.selectAll();
        QApplication::clipboard()->setText(QStringLiteral("xyz"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1234ab")); // nothing to insert: the text stays
        QCOMPARE(edits, 2);
        // The edit already holds six digits, so neither 9 finds room.
        QCOMPARE(Dropped(edit, QStringLiteral("9z9")), QStringLiteral("1234ab"));
        edit.clear();
        // Seven digits remain once the "#", the line break and the blank are gone, and the last of
        // them, 7, no longer fits.
        QCOMPARE(Dropped(edit, QStringLiteral("1#2\r\n3 4567")), QStringLiteral("123456"));
    }

    // Typed, pasted, dropped and composed text alike: a comment takes no line break or other
    // control character, a word of a value not "#" or a blank either; everything else goes in.
    void TextEditsRefuseWhatTheFileCannotHold_data() {
        // The column typed holds what is left after typing "ab# d" and Return, and kept what is
        // left of the longer text given by paste, drop or input method.
        QTest::addColumn<bool>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Of the control characters in that text a comment keeps the tab alone; a word loses the
        // tab too, along with "#" and the blank.
        QTest::newRow("comment") << false << QStringLiteral("ab# d") << QStringLiteral("ab#ц d\tz");
        QTest::newRow("word") << true << QStringLiteral("abd") << QStringLiteral("abцdz");
    }

    void TextEditsRefuseWhatTheFileCannotHold() {
        QFETCH(bool, word);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        const FilteredEdit::Filter filter = word ? &WordCharAccepted : &CommentCharAccepted;
        // Mixes carriage return, line feed, U+0001, U+007F, U+0085 and the line separator U+2028
        // with letters. The Cyrillic letter shows that the filter does not stop at ASCII.
        const QString text = QStringLiteral("a\rb#\nц\u0001 d\u007f\u0085\tz\u2028");
        FilteredEdit keys(filter);
        QTest::keyClicks(&keys, QStringLiteral("ab# d"));
        QTest::keyClick(&keys, Qt::Key_Return);
        QCOMPARE(keys.text(), typed);
        // Each way in gets a fresh edit, so that text left by one cannot hide a failure of the
        // next.
        FilteredEdit pasted(filter);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&pasted, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(pasted.text(), kept);
        FilteredEdit dropped(filter);
        QCOMPARE(Dropped(dropped, text), kept);
        FilteredEdit composed(filter);
        // Text from an input method arrives as a commit string and not as key presses, so a filter
        // on keys alone would miss it.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&composed, &event);
        QCOMPARE(composed.text(), kept);
    }

    // A colour name longer than six letters can be shown, and shortened by the user.
    void ColorEditShowsLongNames() {
        ColorEdit edit;
        // Text set by the program goes past the limit of six and the digit filter, which hold for
        // the user's input.
        edit.setText(QStringLiteral("dkmagenta"));
        QTest::keyClick(&edit, Qt::Key_End);
        // 0 is a hexadecimal digit, but the nine letters already exceed six, so it is refused.
        // Backspace still works and leaves eight.
        QTest::keyClicks(&edit, QStringLiteral("0"));
        QCOMPARE(edit.text(), QStringLiteral("dkmagenta"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("dkmagent"));
    }

    void SpinEditKeepsATextItCannotHold() {
        SpinEdit spin;
        for (const QString& text : {QStringLiteral("3.5"), QStringLiteral("-4"),
                                    QStringLiteral("007"), QStringLiteral("")}) {
            // None of these is a plain number the box could give back unchanged: 007, for one,
            // would return as 7. Both the shown text and ValueText must repeat them exactly, so
            // that merely showing a value does not alter it.
            spin.SetValueText(text);
            QCOMPARE(spin.ValueText(), text);
            QCOMPARE(spin.text(), text);
        }
        // A number after such texts sets value() as well, and the text kept before is gone.
        spin.SetValueText(QStringLiteral("12"));
        QCOMPARE(spin.value(), 12);
        QCOMPARE(spin.ValueText(), QStringLiteral("12"));
    }

    void SpinEditStepsByOneWithinItsRange() {
        SpinEdit spin;
        int steps = 0;
        connect(&spin, &SpinEdit::Stepped, [&steps] { ++steps; });
        // One step below the maximum of 10000, so the first key press reaches it and the second
        // finds no room.
        spin.SetValueText(QStringLiteral("9999"));
        QTest::keyClick(&spin, Qt::Key_Up);
        QTest::keyClick(&spin, Qt::Key_Up); // at the maximum the up arrow does nothing
        QCOMPARE(spin.ValueText(), QStringLiteral("10000"));
        // Text that is no number counts as 0 when stepped, so one step up gives 1.
        spin.SetValueText(QStringLiteral("abc"));
        QTest::keyClick(&spin, Qt::Key_Up);
        QCOMPARE(spin.ValueText(), QStringLiteral("1"));
        // One from 9999 to 10000 and one from "abc" to 1; the press at the maximum sends no
        // signal.
        QCOMPARE(steps, 2);
        // Typed digits do not enter the box, or its value would no longer be 1.
        QTest::keyClicks(&spin, QStringLiteral("5"));
        QCOMPARE(spin.ValueText(), QStringLiteral("1"));
    }

    void SwatchShowsValidColorsOnly() {
        QLabel swatch;
        ShowSwatch(swatch, "dkgreen");
        // A label paints the Window colour of its palette only with this flag on, so the flag
        // tells a shown colour from none.
        QVERIFY(swatch.autoFillBackground());
        QCOMPARE(swatch.palette().color(QPalette::Window), QColor(0x00, 0x88, 0x00));
        ShowSwatch(swatch, "00ff00");
        QCOMPARE(swatch.palette().color(QPalette::Window), QColor(0x00, 0xFF, 0x00));
        for (const std::string& text : {std::string("none"), std::string(), std::string("12345")}) {
            // Red first turns the fill on, so the next call has to turn it off; without this a
            // swatch that ignored the text could pass.
            ShowSwatch(swatch, "red");
            ShowSwatch(swatch, text);
            QVERIFY(!swatch.autoFillBackground());
        }
    }

    void TreeFollowsTheDepthsAndKeepsTheIndexes() {
        QTreeWidget tree;
        // The number is the depth, and a node hangs under the nearest one before it that is a
        // level higher: c at depth 2 goes under b, then d at depth 0 opens a second top item that
        // takes e. The first caption is in single bytes and must come out as Cyrillic text.
        const std::vector<TreeNode> nodes = {
            {"\xD6\xE2\xE5\xF2\xE0", 0}, {"a", 1}, {"b", 1}, {"c", 2}, {"d", 0}, {"e", 1}};
        const std::vector<QTreeWidgetItem*> items = FillTree(tree, nodes);
        QCOMPARE(items.size(), nodes.size());
        QCOMPARE(tree.topLevelItemCount(), 2);
        QCOMPARE(items[0]->text(0), QStringLiteral("Цвета"));
        QCOMPARE(items[0]->childCount(), 2);
        QCOMPARE(items[3]->parent(), items[2]);
        QCOMPARE(items[5]->parent(), items[4]);
        // Each item carries its place in the node list, which leads from an item back to its node
        // whatever its depth.
        for (size_t k = 0; k < items.size(); ++k)
            QCOMPARE(NodeIndex(*items[k]), int(k));
        // The second fill replaces the first, or three top items would stand here. The pointers in
        // items belong to the former tree and must not be used from here on.
        FillTree(tree, {{"x", 0}});
        QCOMPARE(tree.topLevelItemCount(), 1);
    }

    void ChooserOffersTheLastChoice() {
        VarSkin11Dlg chooser;
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Выбор варианта для редактирования"));
        QCOMPARE(chooser.size(), QSize(360, 143));
        // The children come in the order they were created, so the checks by index rely on QVGA
        // being made before VGA.
        const QList<QRadioButton*> items = chooser.findChildren<QRadioButton*>();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("QVGA"));
        QCOMPARE(items[1]->text(), QStringLiteral("VGA"));
        chooser.SetVGA(false);
        QVERIFY(items[0]->isChecked());
        QVERIFY(!chooser.IsVGA());
        chooser.SetVGA(true);
        QVERIFY(chooser.IsVGA());
        // The choice is now VGA, so a click on the QVGA button has to change what IsVGA returns.
        items[0]->click();
        QVERIFY(!chooser.IsVGA());
        QCOMPARE(chooser.findChild<QPushButton*>()->text(), QStringLiteral("OK"));
    }

    void AboutHoldsAuthorAndHistory() {
        AboutDlg about;
        about.SetVersion(QStringLiteral("2.0.0.0"));
        QCOMPARE(about.size(), QSize(336, 239));
        QStringList texts;
        for (QLabel* label : about.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Автор: Kestovan")));
        QVERIFY(texts.contains(QStringLiteral("Версия:")));
        QVERIFY(texts.contains(QStringLiteral("2.0.0.0")));
        // The history is found by its object name, so renaming the widget gives a null pointer
        // here.
        auto* history = about.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(history->isReadOnly());
        // The newest entry comes first, and its number is the version set above.
        QVERIFY(history->toPlainText().startsWith(QStringLiteral("2.0.0.0")));
    }

    void PromptsReachTheDialogs() {
        // Stands in for the real dialogs: it records the messages and offers it gets and answers
        // from a list filled beforehand, so no window waits for a click.
        ScriptedDialogs dialogs;
        DialogPrompts prompts(dialogs, nullptr);
        prompts.ShowError("Неизвестный формат файла!");
        prompts.ShowWarning("w");
        prompts.ShowInformation("i");
        // The answer differs from the offer of true made below, so a prompt that merely returned
        // its offer would fail.
        dialogs.vgaAnswers = {false};
        QVERIFY(!prompts.ChooseVGA(true));
        QCOMPARE(dialogs.errors, QStringList{"Неизвестный формат файла!"});
        QCOMPARE(dialogs.warnings, QStringList{"w"});
        QCOMPARE(dialogs.informations, QStringList{"i"});
        QCOMPARE(dialogs.vgaOffers, std::vector<bool>{true});
    }
};

// Widgets and the clipboard need a full QApplication, which this macro creates before the tests
// run.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
