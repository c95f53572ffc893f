// The status bar: the open file's state, and what the editor did not keep or write.
#include "tests/ui/ui_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QtTest>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// A label that is missing or hidden reads as an empty string, the same as one with no text, so
// comparing with QString() checks that the bar shows nothing in that place.
QString Field(EditorFixture& editor, const char* name) {
    auto* label = editor.Find<QLabel>(name);
    return label && label->isVisible() ? label->text() : QString();
}

// This is the bar's temporary message, apart from the permanent labels that Field reads; it is
// empty once cleared.
QString Message(EditorFixture& editor) {
    return editor.Find<QStatusBar>("StatusBar")->currentMessage();
}

// A version-1.4 skin whose polyline "1" has a line for scale 5 that reads as its default line
// but for the mark, and whose polyline "2" has a default line only.
QStringList Skin14() {
    // Only the scale line contains "none 5", which lets the save test look for that text to tell
    // whether the line was written.
    return {"NAVITEL Skin Version 1.4",
            "NAVITELSKINVERSION 1.4",
            "BackgroundColor FFFFFF",
            "POLYGONS",
            "POLYLINES",
            "1 0 solid 4 FF0000 1 000000 medium black white false none 5",
            "1 0 solid 4 FF0000 1 000000 medium black white false",
            "2 0 solid 5 A05000 1 000000 medium black white false",
            "POINTS"};
}

// Types the colour key by key over the selected old text and leaves the focus in the box, so a
// test that needs the box left must send Tab itself. The whole typed colour counts as one undo
// step: a single undo after "00ff00" brings back the unmodified state.
void ChangeBackground(EditorFixture& editor, const QString& color) {
    editor.SelectEntry("BackgroundColor");
    auto* edit = editor.Find<QLineEdit>("Edit2");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, color);
}

} // namespace

// Each slot builds its own EditorFixture, so no file, edit or message carries over from one test
// to the next.
class StatusLineTest : public QObject {
    Q_OBJECT
private slots:
    // One editor goes through the whole sequence: no file, three loads, an edit, undo, redo and a
    // save under another name. Each step starts from the state the one before it left.
    void ShowsTheOpenFilesState() {
        EditorFixture editor;
        QVERIFY(editor.Find<QStatusBar>("StatusBar")->isVisible());
        for (const char* field :
             {"StatusFile", "StatusVersion", "StatusVariant", "StatusSeparator", "StatusModified"})
            QCOMPARE(Field(editor, field), QString());

        struct Case {
            const char* fixture;
            bool vga;
            const char* version;
            const char* variant;
        };
        // The variant goes VGA, QVGA, VGA and the version changes with each load, so a field left
        // over from the previous file would fail the comparison.
        for (const Case& c : {Case{"v12.skin", true, "версия 1.2", "VGA"},
                              Case{"v11.skin", false, "версия 1.1", "QVGA"},
                              Case{"v14.skin", true, "версия 1.4", "VGA"}}) {
            editor.LoadFixture(QString::fromLatin1(c.fixture), c.vga);
            QCOMPARE(Field(editor, "StatusFile"), QString::fromLatin1(c.fixture));
            QCOMPARE(Field(editor, "StatusVersion"), QString::fromUtf8(c.version));
            QCOMPARE(Field(editor, "StatusVariant"), QString::fromLatin1(c.variant));
            QCOMPARE(Field(editor, "StatusSeparator"), QStringLiteral("разделитель: пробел"));
            QCOMPARE(Field(editor, "StatusModified"), QString());
        }

        ChangeBackground(editor, QStringLiteral("00ff00"));
        QCOMPARE(Field(editor, "StatusModified"), QStringLiteral("изменён"));
        editor.form().OnUndoChosen();
        QCOMPARE(Field(editor, "StatusModified"), QString());
        // The separator is set directly in the state and the bar is read after the redo, so this
        // one step checks both the new separator and the return of the modified mark.
        editor.state().ParamSeparator = "\t";
        editor.form().OnRedoChosen();
        QCOMPARE(Field(editor, "StatusSeparator"), QStringLiteral("разделитель: TAB"));
        QCOMPARE(Field(editor, "StatusModified"), QStringLiteral("изменён"));
        // The name holds a space and Cyrillic letters, and the field must show it without its
        // folder.
        editor.Save(editor.PathInWorkFolder(QStringLiteral("другое имя.skin")));
        QCOMPARE(Field(editor, "StatusFile"), QStringLiteral("другое имя.skin"));
        QCOMPARE(Field(editor, "StatusModified"), QString());
    }

    // The entry keeps its colour; leaving a box that holds a colour says nothing.
    void LeavingAColorBoxThatHoldsNoColorSaysSo() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        // Five digits are no colour yet, but nothing is said while the focus stays in the box; the
        // message comes when Tab leaves it.
        ChangeBackground(editor, QStringLiteral("00ff0"));
        QCOMPARE(Message(editor), QString());
        QTest::keyClick(editor.Find<QLineEdit>("Edit2"), Qt::Key_Tab);
        QCOMPARE(Message(editor), QStringLiteral("Неправильный цвет: значение не сохранено"));
        // The old value also shows that none of the shorter texts passed through while typing, "0"
        // to "00ff0", was stored.
        QCOMPARE(editor.Entry(FindEntryByKey(editor.state(), "BackgroundColor")).Values[1],
                 std::string("FFFFFF"));

        // Without this the message of the first half could still be showing, and the check for an
        // empty one below would prove nothing.
        editor.Find<QStatusBar>("StatusBar")->clearMessage();
        ChangeBackground(editor, QStringLiteral("00ff00"));
        QTest::keyClick(editor.Find<QLineEdit>("Edit2"), Qt::Key_Tab);
        QCOMPARE(Message(editor), QString());
    }

    void ASaveTellsWhatItLeftOut() {
        EditorFixture editor;
        const QString path = editor.WriteSkin(QStringLiteral("rows.skin"), Skin14());
        editor.Load(path);
        // The edit touches only the background, so the line missing from polyline "1" is left out
        // by the save itself and not by a change to that object.
        ChangeBackground(editor, QStringLiteral("00ff00"));
        editor.Save(path);
        QCOMPARE(Message(editor),
                 QStringLiteral("Файл сохранён; строка \"до 30 м\" линии \"1\" не записана: она "
                                "совпадает со строкой \"по умолчанию\""));
        QVERIFY(!ReadSkin(path).contains(QStringLiteral("none 5")));

        // Every row of "2" unchecked: the save writes no line of it.
        editor.SelectEntry("l2");
        auto* rows = editor.Find<QListWidget>("CheckListBox1");
        // Row 29 stands for the default line, the only one "2" has, so unchecking it alone leaves
        // the object without definitions.
        rows->setCurrentRow(29);
        rows->item(29)->setCheckState(Qt::Unchecked);
        editor.SelectEntry("BackgroundColor");
        editor.Save(path);
        // The model keeps the row the file does not get: each save leaves it out again.
        QCOMPARE(Message(editor), QStringLiteral("Файл сохранён; объект \"2\" не записан: у него "
                                                 "не осталось ни одного определения; строка "
                                                 "\"до 30 м\" линии \"1\" не записана: она "
                                                 "совпадает со строкой \"по умолчанию\""));
        // The leading newline ties the match to the start of a line, so the same digits inside
        // another line do not count.
        QVERIFY(!ReadSkin(path).contains(QStringLiteral("\n2 0 ")));

        // A file with nothing left out gets the bare message, with no notes remaining from the
        // saves before.
        editor.LoadFixture(QStringLiteral("v12.skin"));
        ChangeBackground(editor, QStringLiteral("0000ff"));
        editor.Save(editor.PathInWorkFolder(QStringLiteral("v12.skin")));
        QCOMPARE(Message(editor), QStringLiteral("Файл сохранён"));
        QVERIFY(editor.dialogs().Quiet());
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
