// The options command: the dialog and its presets, the separator of composed values, brush
// patterns from a PNG strip in the picker and the preview, and the preview's visibility.
#include "render/brush_patterns.h"
#include "tests/render/brush_strips.h"
#include "tests/ui/ui_test_support.h"
#include "ui/dialogs/options_dlg.h"
#include "ui/preview/preview_form.h"
#include "ui/preview/preview_surface.h"
#include "ui/widgets/file_name_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

using namespace pelvar;
using namespace pelvar::test;
using namespace pelvar::strip_test;

namespace {

// Runs the options command as a user would and checks what it changes in the state, the brush
// picker and the preview. RunOptions triggers the menu action and, while the modal dialog is up,
// hands an OptionsScript to the test's lambda, which clicks through the dialog and ends with OK or
// Cancel. Strips are written to the work folder first, through Strip or LoadStrip, so tests can
// also damage, replace or delete them between choosing and confirming. After the dialog closes,
// the tests read the editor again, together with the messages and warnings it recorded.
const QString kRefused = QStringLiteral("Неправильный формат файла!");

// Acts on the shown options dialog, as the user would.
class OptionsScript {
public:
    // Only references are kept, so a script object must not outlive the callback that receives it.
    OptionsScript(OptionsDlg& dialog, ScriptedDialogs& dialogs)
        : dialog_(dialog), dialogs_(dialogs) {}

    // k counts the radio buttons of the group from 0: in RadioGroup1 0 is the space and 1 the tab,
    // in RadioGroup2 0 is the standard patterns and 1 the file.
    QRadioButton* Item(const char* group, int k) const {
        return Find<QGroupBox>(group)->findChildren<QRadioButton*>().at(k);
    }
    void Click(const char* group, int k) const { Item(group, k)->click(); }
    FileNameEdit* Brushes() const { return Find<FileNameEdit>("BrushesEdit"); }
    QCheckBox* ShowBox() const { return Find<QCheckBox>("CheckBox1"); }
    // The browse button, its file dialog answering path (nothing: cancelled).
    void Browse(const std::optional<QString>& path) const {
        // The answer is queued before the click, because the file dialog is run from within it.
        dialogs_.brushesFileAnswers.push_back(path);
        Brushes()->BrowseButton()->click();
    }
    void ChooseStrip(const QString& path) const {
        // The file choice has to be selected first: until then the file name box is disabled, and
        // click() on a disabled button does nothing.
        Click("RadioGroup2", 1);
        Browse(path);
    }
    void Ok() const { Find<QPushButton>("OKBtn")->click(); }
    void Cancel() const { Find<QPushButton>("CancelBtn")->click(); }

    OptionsDlg& Dialog() const { return dialog_; }
    // Gives null when no child has both this type and this name.
    template <typename T> T* Find(const char* name) const {
        return dialog_.findChild<T*>(QString::fromLatin1(name));
    }

private:
    OptionsDlg& dialog_;
    ScriptedDialogs& dialogs_;
};

// Runs the options command from the menu bar; the script acts while the dialog shows.
void RunOptions(EditorFixture& editor, const std::function<void(const OptionsScript&)>& script) {
    // Counts the dialogs that really were options dialogs. A failed QVERIFY inside the lambda
    // leaves only the lambda, so the count stays 0 and the comparison at the end fails as well.
    int shown = 0;
    editor.dialogs().onModal = [&](QDialog& dialog) {
        auto* options = qobject_cast<OptionsDlg*>(&dialog);
        QVERIFY(options != nullptr);
        ++shown;
        script(OptionsScript(*options, editor.dialogs()));
    };
    // The script has already run when this returns, so callers can check the results right after
    // RunOptions.
    editor.Find<QAction>("N2")->trigger();
    // The callback refers to locals of this function and must be gone before they are; otherwise
    // the next modal dialog would use dead references.
    editor.dialogs().onModal = nullptr;
    QCOMPARE(shown, 1);
}

// The bytes are written as given, so a file named .png may hold something else, which the refusal
// tests use.
QString Strip(EditorFixture& editor, const char* name, const QByteArray& bytes) {
    const QString path = editor.PathInWorkFolder(QString::fromLatin1(name));
    WriteFile(path, bytes);
    return path;
}

// Loads a strip of this many tiles, 10 pixels high, through the dialog.
QString LoadStrip(EditorFixture& editor, int tiles) {
    // The name is the same each time: a second call in one test overwrites the strip, and the
    // dialog gets the same path with new contents.
    const QString path = Strip(editor, "brushes.png", StripPng(tiles, 10));
    RunOptions(editor, [&](const OptionsScript& dialog) {
        dialog.ChooseStrip(path);
        dialog.Ok();
    });
    return path;
}

QComboBox* Picker(EditorFixture& editor) {
    return editor.Find<QComboBox>("JvImageComboBox1");
}

// Reads the captions in list order, to be compared with Numbers.
QStringList PickerTexts(EditorFixture& editor) {
    QStringList texts;
    for (int k = 0; k < Picker(editor)->count(); ++k)
        texts << Picker(editor)->itemText(k);
    return texts;
}

// Builds the captions expected for a strip of count tiles. The two entries without a pattern come
// first, so brush n stands at index n + 2: brush 6 at index 8. The standard set of 27 gives 29
// entries, the last one reading 26.
QStringList Numbers(int count) {
    QStringList texts = {QStringLiteral("Нет заливки (-2)"),
                         QStringLiteral("Заливка цветом полигона (-1)")};
    for (int k = 0; k < count; ++k)
        texts << QString::number(k);
    return texts;
}

// All four places that depend on the patterns must agree: the flag, the empty file name, the
// pictures and the picker's captions. Checking the flag alone would miss a picker that still lists
// an old strip.
bool HasStandardBrushes(EditorFixture& editor) {
    return editor.state().StandardBrushes && editor.state().BrushesFileName.empty() &&
           editor.form().BrushImages() == StandardBrushImages() &&
           PickerTexts(editor) == Numbers(27);
}

// Null until a file has been loaded, as the preview window does not exist before that.
PreviewForm* PreviewOf(EditorFixture& editor) {
    return editor.form().findChild<PreviewForm*>(QStringLiteral("PreviewForm"));
}

// Needs a loaded file, as the preview is used without a null check. The result refers to the
// surface's own image, so ask again after each dialog instead of keeping it.
const QImage& MapImage(EditorFixture& editor) {
    return PreviewOf(editor)->findChild<PreviewSurface*>(QStringLiteral("pMap"))->Image();
}

// Both ends are included, as QRect's bottom and right are the last row and column inside:
// QRect(16, 65, 32, 10) covers columns 16 to 47 and rows 65 to 74.
int CountColor(const QImage& image, const QColor& color, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

// The first house (6c) with brush 0, 50 with brush 30 and 4e with brush 6.
QString PolygonSkin(EditorFixture& editor) {
    // The brush numbers are picked for their limits: 30 lies beyond the 27 standard patterns,
    // while 6 fits these and a strip of seven tiles but not one of five. In the entry's second
    // value the brush is the first field.
    return editor.WriteSkin(QStringLiteral("polygons.skin"),
                            {"NAVITEL Skin Version 1.2", "NAVITELSKINVERSION 1.2",
                             "BackgroundColor FFFFFF", "POLYGONS", "6c 0 0 00FF00 000000 FFFFFF",
                             "50 0 30 B4D79B 000000 FFFFFF", "4e 0 6 D4EBC0 000000 FFFFFF",
                             "POLYLINES", "POINTS"});
}

} // namespace

// The tests count on the state a new fixture starts with: a space as separator, the standard
// patterns and the preview switched on.
class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void DialogHasItsControlsInPlace() {
        EditorFixture editor;
        // The options can be opened before any file is loaded.
        QVERIFY(editor.Find<QAction>("N2")->isEnabled());
        RunOptions(editor, [](const OptionsScript& dialog) {
            const OptionsDlg& options = dialog.Dialog();
            QCOMPARE(options.windowTitle(), QStringLiteral("Настройки"));
            QCOMPARE(options.size(), QSize(324, 212));
            // Without a close button in the frame, the dialog's own buttons are the visible way
            // out.
            QVERIFY(!(options.windowFlags() & Qt::WindowCloseButtonHint));
            const struct {
                const char* name;
                QString title;
                QRect place;
            } groups[] = {
                {"RadioGroup1", QStringLiteral("Разделитель параметров"), QRect(8, 8, 303, 53)},
                {"RadioGroup2", QStringLiteral("Использование шаблонов кистей для полигонов"),
                 QRect(8, 64, 303, 63)},
                {"GroupBox1", QStringLiteral("Окно визуализации"), QRect(8, 132, 303, 36)},
            };
            for (const auto& group : groups) {
                QCOMPARE(dialog.Find<QGroupBox>(group.name)->title(), group.title);
                QCOMPARE(dialog.Find<QGroupBox>(group.name)->geometry(), group.place);
            }
            QCOMPARE(dialog.Item("RadioGroup1", 0)->text(), QStringLiteral("Пробел"));
            QCOMPARE(dialog.Item("RadioGroup1", 1)->text(), QStringLiteral("Табуляция"));
            // Equal heights mean that the two choices stand side by side in one row.
            QCOMPARE(dialog.Item("RadioGroup1", 0)->y(), dialog.Item("RadioGroup1", 1)->y());
            QCOMPARE(dialog.Item("RadioGroup2", 0)->text(), QStringLiteral("Стандартное"));
            QCOMPARE(dialog.Item("RadioGroup2", 1)->text(), QStringLiteral("Из файла"));
            FileNameEdit* brushes = dialog.Brushes();
            // The position is mapped to the dialog, since geometry() would give it relative to the
            // widget's direct parent.
            QCOMPARE(QRect(brushes->mapTo(&options, QPoint(0, 0)), brushes->size()),
                     QRect(88, 100, 213, 21));
            QVERIFY(brushes->findChild<QLineEdit*>()->isReadOnly());
            QCOMPARE(dialog.ShowBox()->text(), QStringLiteral("Показывать"));
            QCOMPARE(dialog.ShowBox()->pos(), QPoint(8, 14));
            auto* ok = dialog.Find<QPushButton>("OKBtn");
            // The caption is spelled with the Cyrillic letters О and К, which look just like the
            // Latin ones; the escapes make the difference visible.
            QCOMPARE(ok->text(), QString::fromUtf16(u"\u041E\u041A"));
            QVERIFY(ok->isDefault());
            QCOMPARE(ok->geometry(), QRect(77, 184, 75, 25));
            QCOMPARE(dialog.Find<QPushButton>("CancelBtn")->text(), QStringLiteral("Отмена"));
            QCOMPARE(dialog.Find<QPushButton>("CancelBtn")->geometry(), QRect(169, 184, 75, 25));
            // The standard patterns are preset, so there is no file to name yet.
            QVERIFY(!brushes->isEnabled());
            dialog.Cancel();
        });
    }

    // The bar item itself is the command: Alt+Н runs it.
    void AltKeyRunsTheCommand() {
        EditorFixture editor;
        // For a Cyrillic letter Qt uses the upper-case Unicode value as the key code, so the key
        // is made from the character.
        const auto key = Qt::Key(QChar(u'Н').unicode());
        QTest::sendKeyEvent(QTest::Press, &editor.form(), key, QStringLiteral("Н"),
                            Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, &editor.form(), key, QStringLiteral("Н"),
                            Qt::AltModifier);
        // Retried, as the command may start only after the key events have been handled.
        QTRY_COMPARE(editor.dialogs().modalRuns, 1);
    }

    void PresetsFollowTheStateAndComeBack() {
        EditorFixture editor;
        const QString strip = Strip(editor, "brushes.png", StripPng(27, 10));
        RunOptions(editor, [&](const OptionsScript& dialog) {
            // The first dialog shows the starting state; each preset is then changed, so that the
            // second dialog can show that all of them were stored.
            QVERIFY(dialog.Item("RadioGroup1", 0)->isChecked());
            QVERIFY(dialog.Item("RadioGroup2", 0)->isChecked());
            QVERIFY(!dialog.Brushes()->isEnabled());
            QCOMPARE(dialog.Brushes()->FileName(), QString());
            QVERIFY(dialog.ShowBox()->isChecked());
            dialog.Click("RadioGroup1", 1);
            dialog.Click("RadioGroup2", 1);
            QVERIFY(dialog.Brushes()->isEnabled());
            dialog.Browse(strip);
            QCOMPARE(dialog.Brushes()->FileName(), strip);
            dialog.ShowBox()->click();
            dialog.Ok();
        });
        QCOMPARE(editor.state().ParamSeparator, std::string("\t"));
        QVERIFY(!editor.state().StandardBrushes);
        QCOMPARE(QString::fromStdString(editor.state().BrushesFileName), strip);
        QVERIFY(!editor.state().ShowPreview);

        // This is a new run of the command, so its presets can come only from what the first OK
        // left in the state.
        RunOptions(editor, [&](const OptionsScript& dialog) {
            QVERIFY(dialog.Item("RadioGroup1", 1)->isChecked());
            QVERIFY(dialog.Item("RadioGroup2", 1)->isChecked());
            QVERIFY(dialog.Brushes()->isEnabled());
            QCOMPARE(dialog.Brushes()->FileName(), strip);
            QVERIFY(!dialog.ShowBox()->isChecked());
            // The browse dialog starts at the chosen file; cancelling it keeps the name.
            dialog.Browse(std::nullopt);
            QCOMPARE(dialog.Brushes()->FileName(), strip);
            dialog.Click("RadioGroup1", 0);
            dialog.Click("RadioGroup2", 0);
            QVERIFY(!dialog.Brushes()->isEnabled());
            // Going back to the standard patterns also clears the name, so the strip is forgotten
            // and not merely disabled.
            QCOMPARE(dialog.Brushes()->FileName(), QString());
            dialog.ShowBox()->click();
            dialog.Ok();
        });
        // One start per browse: empty the first time, the chosen strip the second.
        QCOMPARE(editor.dialogs().brushesFileStarts, (QStringList{QString(), strip}));
        QCOMPARE(editor.state().ParamSeparator, std::string(" "));
        QVERIFY(HasStandardBrushes(editor));
        QVERIFY(editor.state().ShowPreview);
        QVERIFY(editor.dialogs().Quiet());
    }

    void CancelChangesNothingEvenAfterAFileWasChosen() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const QString strip = Strip(editor, "brushes.png", StripPng(5, 10));
        RunOptions(editor, [&](const OptionsScript& dialog) {
            // All three settings are changed before the cancel, so any one that leaked into the
            // state would be seen below.
            dialog.Click("RadioGroup1", 1);
            dialog.ChooseStrip(strip);
            QCOMPARE(dialog.Brushes()->FileName(), strip);
            dialog.ShowBox()->click();
            dialog.Cancel();
        });
        QCOMPARE(editor.state().ParamSeparator, std::string(" "));
        // Choosing the strip had already put its name into the box, yet neither the picker nor the
        // patterns may have taken it.
        QVERIFY(HasStandardBrushes(editor));
        QVERIFY(editor.state().ShowPreview);
        QVERIFY(PreviewOf(editor)->isVisible());
        QVERIFY(!editor.state().FileModified);
        QVERIFY(editor.dialogs().Quiet());
    }

    void TabThenSaveWritesTabsInsideComposedValues() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        RunOptions(editor, [](const OptionsScript& dialog) {
            dialog.Click("RadioGroup1", 1);
            dialog.Ok();
        });
        const int entry = editor.SelectEntry("p50");
        // Setting the index from code does not emit activated, which Qt reserves for a choice by
        // the user, so the signal is sent by hand. Index 5 is brush 3, as two entries precede the
        // numbers.
        Picker(editor)->setCurrentIndex(5);
        emit Picker(editor)->activated(5);
        // The new separator is used when a value is composed, here between all four fields.
        QCOMPARE(editor.Entry(entry).Values[1], std::string("3\tB4D79B\t000000\tFFFFFF"));
        const QString saved = editor.PathInWorkFolder(QStringLiteral("saved.skin"));
        editor.Save(saved);
        // Only the composed value contains tabs; the spaces after 50 and 0 stay. The line breaks
        // on both sides make this a match of the whole line.
        QVERIFY2(ReadSkin(saved).contains(QStringLiteral("\r\n50 0 3\tB4D79B\t000000\tFFFFFF\r\n")),
                 qPrintable(ReadSkin(saved)));
        QVERIFY(editor.dialogs().Quiet());
    }

    void StripOf270x10GivesTwentySevenPatterns() {
        EditorFixture editor;
        LoadStrip(editor, 27);
        QCOMPARE(PickerTexts(editor), Numbers(27));
        const std::vector<QImage>& pictures = editor.form().BrushImages();
        // One picture more than there are tiles: tile n is picture n + 1, so the last tile, 26, is
        // picture 27.
        QCOMPARE(pictures.size(), size_t(28));
        for (const QImage& picture : pictures)
            QCOMPARE(picture.size(), QSize(10, 10));
        QCOMPARE(pictures[27].pixel(0, 0), TileColor(26));
        // The picker shows the tiles.
        const QImage icon = Picker(editor)->itemIcon(28).pixmap(QSize(10, 10)).toImage();
        // The picker has two entries before the patterns, so the same tile 26 is its item 28.
        QCOMPARE(icon.pixel(0, 0), TileColor(26));
        QVERIFY(!editor.state().StandardBrushes);
        QVERIFY(editor.dialogs().Quiet());
    }

    void PickerFollowsTheNumberOfTiles() {
        EditorFixture editor;
        // A strip may have fewer tiles than the standard set; the picker then shrinks to the
        // numbers 0 to 4.
        LoadStrip(editor, 5);
        QCOMPARE(PickerTexts(editor), Numbers(5));
        RunOptions(editor, [](const OptionsScript& dialog) {
            dialog.Click("RadioGroup2", 0);
            dialog.Ok();
        });
        QVERIFY(HasStandardBrushes(editor));
    }

    void RefusedFilesShowTheMessageAndLeaveTheBoxEmpty_data() {
        QTest::addColumn<QByteArray>("bytes");
        // 100 pixels cannot be divided into whole squares 30 pixels high.
        QTest::newRow("100 x 30") << EncodedImage(QImage(100, 30, QImage::Format_RGB32), "PNG");
        // The picture itself is a proper strip of three tiles, so only its format can be the
        // reason for the refusal, whatever the name says.
        QTest::newRow("JPEG named .png") << EncodedImage(StripImage(3, 10), "JPEG");
        const QByteArray png = StripPng(27, 10);
        // The first half of a valid strip: a good beginning is not enough.
        QTest::newRow("truncated") << png.left(png.size() / 2);
        QTest::newRow("70,000 x 10 header") << PngHeaderOnly(70000, 10);
    }

    void RefusedFilesShowTheMessageAndLeaveTheBoxEmpty() {
        QFETCH(QByteArray, bytes);
        EditorFixture editor;
        // A strip is already in use, so the dialog opens with the file choice selected and the
        // test can browse at once.
        LoadStrip(editor, 5);
        const QString refused = Strip(editor, "refused.png", bytes);
        RunOptions(editor, [&](const OptionsScript& dialog) {
            dialog.Browse(refused);
            QCOMPARE(editor.dialogs().messages, QStringList{kRefused});
            // The box is emptied and does not fall back to the strip named there before.
            QCOMPARE(dialog.Brushes()->FileName(), QString());
            // The refusal leaves the choice on the file, so OK is pressed with a file wanted but
            // none named.
            QVERIFY(dialog.Item("RadioGroup2", 1)->isChecked());
            dialog.Ok();
        });
        // Without a file the standard patterns are taken.
        QVERIFY(HasStandardBrushes(editor));
        // Confirming the empty box is not an error and adds no second message.
        QCOMPARE(editor.dialogs().messages.size(), 1);
    }

    // A FIFO would block the editor until someone writes to it: it is refused at once, when it is
    // chosen and when a chosen strip has become one by the time the dialog is confirmed. (A
    // blocking read would hang the test; the alarm ends it instead.)
    void FifoAsTheStripIsRefusedWithTheReason() {
        EditorFixture editor;
        const QString strip = LoadStrip(editor, 5);
        // A copy, so that the comparison at the end is with the pictures as they were before the
        // dialog.
        const std::vector<QImage> before = editor.form().BrushImages();
        const QString fifo = editor.PathInWorkFolder(QStringLiteral("fifo.png"));
        QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
        // The place for the path is filled in later, as the same text is expected for both files.
        const QString refusal = QStringLiteral("Файл кистей \"%1\" не удалось прочитать: это не "
                                               "обычный файл.");
        ::alarm(60);
        RunOptions(editor, [&](const OptionsScript& dialog) {
            dialog.Browse(fifo);
            QCOMPARE(editor.dialogs().messages, QStringList{refusal.arg(fifo)});
            QCOMPARE(dialog.Brushes()->FileName(), QString());
            // A good choice after the refused one: now the box names a regular file, and the next
            // two lines swap it for a FIFO under the same path.
            dialog.Browse(strip);
            QVERIFY(QFile::remove(strip));
            QCOMPARE(::mkfifo(strip.toLocal8Bit().constData(), 0644), 0);
            dialog.Ok();
        });
        ::alarm(0);
        // One message for each refusal, the first on browsing and the second on OK.
        QCOMPARE(editor.dialogs().messages, (QStringList{refusal.arg(fifo), refusal.arg(strip)}));
        // A strip that is present but unreadable leaves the patterns in use, unlike a missing one,
        // which brings back the standard set.
        QVERIFY(editor.form().BrushImages() == before);
        QCOMPARE(PickerTexts(editor), Numbers(5));
    }

    void VanishedStripFallsBackSilently() {
        EditorFixture editor;
        const QString strip = Strip(editor, "brushes.png", StripPng(5, 10));
        RunOptions(editor, [&](const OptionsScript& dialog) {
            dialog.ChooseStrip(strip);
            // Deleted after it was accepted and before OK, so the file has to be looked for again
            // on confirming.
            QVERIFY(QFile::remove(strip));
            dialog.Ok();
        });
        QVERIFY(HasStandardBrushes(editor));
        // Also a strip that was in use.
        LoadStrip(editor, 5);
        QVERIFY(QFile::remove(editor.PathInWorkFolder(QStringLiteral("brushes.png"))));
        // OK alone is enough to notice the loss: the strip is read again even when nothing in the
        // dialog was changed.
        RunOptions(editor, [](const OptionsScript& dialog) { dialog.Ok(); });
        QVERIFY(HasStandardBrushes(editor));
        QVERIFY(editor.dialogs().Quiet());
    }

    // The file turned into something else after it was chosen: the message, and the patterns
    // in use stay; the other settings are taken.
    void StripThatNoLongerReadsAtOkKeepsThePatterns() {
        EditorFixture editor;
        const QString strip = LoadStrip(editor, 5);
        const std::vector<QImage> before = editor.form().BrushImages();
        RunOptions(editor, [&](const OptionsScript& dialog) {
            // The contents are cut to 100 bytes under the same name, so the path in the box is
            // still right but the picture is not.
            WriteFile(strip, StripPng(5, 10).left(100));
            dialog.Click("RadioGroup1", 1);
            dialog.Ok();
        });
        QCOMPARE(editor.dialogs().messages, QStringList{kRefused});
        QVERIFY(editor.form().BrushImages() == before);
        QCOMPARE(PickerTexts(editor), Numbers(5));
        QVERIFY(!editor.state().StandardBrushes);
        QCOMPARE(QString::fromStdString(editor.state().BrushesFileName), strip);
        // The separator was changed in the same dialog and is taken despite the refused strip.
        QCOMPARE(editor.state().ParamSeparator, std::string("\t"));
    }

    void BrushBeyondTheNewListWarnsAndSelectsNoFill() {
        EditorFixture editor;
        editor.Load(PolygonSkin(editor));
        const int entry = editor.SelectEntry("p50");
        QCOMPARE(editor.dialogs().warnings.size(), 1); // shown from the file: 30 > 26
        // The warning from selecting the entry is dropped, so the next check sees only what OK
        // causes.
        editor.dialogs().warnings.clear();
        // OK without any change still rebuilds the list and selects the shown polygon's brush
        // anew, which repeats the warning.
        RunOptions(editor, [](const OptionsScript& dialog) { dialog.Ok(); });
        QCOMPARE(editor.dialogs().warnings,
                 QStringList{QStringLiteral(
                     "Индекс для шаблона кисти заливки выбранного полигона\n\rбольше, чем в "
                     "списке шаблонов!\n\rИндекс = 30, Макс. в списке = 26\n\rИндекс будет "
                     "установлен равным -2 (Нет заливки)")});
        // Index 0 is the no-fill entry, -2.
        QCOMPARE(Picker(editor)->currentIndex(), 0);
        // Only the picker falls back. The entry keeps its 30 and the file stays unmodified, so
        // looking at the options loses nothing from the skin.
        QCOMPARE(editor.Entry(entry).Values[1], std::string("30 B4D79B 000000 FFFFFF"));
        QVERIFY(!editor.state().FileModified);
    }

    void ShownPolygonKeepsItsBrushWhereTheListHasIt() {
        EditorFixture editor;
        editor.Load(PolygonSkin(editor));
        editor.SelectEntry("p4e");
        // Brush 6 plus the two entries before the numbers.
        QCOMPARE(Picker(editor)->currentIndex(), 8);
        // Seven tiles are numbered 0 to 6, so brush 6 is just within the list.
        LoadStrip(editor, 7);
        QCOMPARE(Picker(editor)->currentIndex(), 8);
        QVERIFY(editor.dialogs().Quiet());
        // Five tiles end at 4, which puts brush 6 out of range.
        LoadStrip(editor, 5);
        QCOMPARE(editor.dialogs().warnings.size(), 1);
        QVERIFY(editor.dialogs().warnings.first().contains(
            QStringLiteral("Индекс = 6, Макс. в списке = 4")));
        QCOMPARE(Picker(editor)->currentIndex(), 0);
    }

    void PreviewFillsPolygonsWithTheStripsTiles() {
        EditorFixture editor;
        editor.Load(PolygonSkin(editor));
        // Below the first house's label.
        const QRect area(16, 65, 32, 10);
        const QColor tile(TileColor(0));
        // The tile's colour must be absent beforehand, or the count after loading would prove
        // nothing.
        QCOMPARE(CountColor(MapImage(editor), tile, area), 0);
        LoadStrip(editor, 3);
        // Each 10 x 10 tile has its colour in its top-left 5 x 5, tiled from the surface's origin
        // (here columns 20-24, 30-34, 40-44 of rows 70-74), and white, now the house's green,
        // elsewhere.
        const int tilePixels = CountColor(MapImage(editor), tile, area);
        // Three tiles cross the area, each with 5 columns of colour, over 5 rows: 75 pixels.
        QCOMPARE(tilePixels, 15 * 5);
        // The remaining 320 - 75 = 245 pixels are all the house's own colour, so no white of the
        // tile is left.
        QCOMPARE(CountColor(MapImage(editor), QColor(0, 0xFF, 0), area),
                 area.width() * area.height() - tilePixels);
        RunOptions(editor, [](const OptionsScript& dialog) {
            dialog.Click("RadioGroup2", 0);
            dialog.Ok();
        });
        QCOMPARE(CountColor(MapImage(editor), tile, area), 0);
        // The standard pattern draws in black, so black pixels here show that a pattern is back
        // and not a plain fill.
        QVERIFY2(CountColor(MapImage(editor), Qt::black, area) > 0, "standard pattern 0");
    }

    void HidingAndShowingThePreview() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        // The preview is shown by the load itself, without a visit to the options.
        QVERIFY(PreviewOf(editor)->isVisible());
        RunOptions(editor, [](const OptionsScript& dialog) {
            dialog.ShowBox()->click();
            dialog.Ok();
        });
        QVERIFY(!PreviewOf(editor)->isVisible());
        QVERIFY(!editor.state().ShowPreview);
        // A value changed behind the editor's back shows after the next redraw only.
        const int background = FindEntryByKey(editor.state(), "BackgroundColor");
        // Written straight into the entry, past the editor, so nothing redraws because of it. The
        // new colour in the picture can then come only from showing the preview again.
        editor.Entry(background).Values[1] = "12AB34";
        RunOptions(editor, [](const OptionsScript& dialog) {
            dialog.ShowBox()->click();
            dialog.Ok();
        });
        QVERIFY(PreviewOf(editor)->isVisible());
        // A point where the map shows the background colour.
        QCOMPARE(MapImage(editor).pixelColor(470, 630), QColor(0x12, 0xAB, 0x34));
        QVERIFY(editor.dialogs().Quiet());
    }

    // A preview the window manager minimised comes back, above the others, when the options
    // show it, whether the box was checked already or checked again.
    void ShowingThePreviewRestoresItFromMinimised_data() {
        QTest::addColumn<bool>("hideFirst");
        QTest::newRow("left checked") << false;
        QTest::newRow("unchecked, then checked") << true;
    }

    void ShowingThePreviewRestoresItFromMinimised() {
        QFETCH(bool, hideFirst);
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        PreviewForm* preview = PreviewOf(editor);
        // The window has to be on screen before it can be minimised.
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        preview->setWindowState(Qt::WindowMinimized);
        // The window manager acts in its own time, so the state is awaited here and again at the
        // end.
        QTRY_VERIFY(preview->isMinimized());
        // In this row the preview is both minimised and hidden by the time the second dialog
        // opens.
        if (hideFirst)
            RunOptions(editor, [](const OptionsScript& dialog) {
                dialog.ShowBox()->click();
                dialog.Ok();
            });
        RunOptions(editor, [hideFirst](const OptionsScript& dialog) {
            if (hideFirst)
                dialog.ShowBox()->click();
            // Both rows confirm with the box checked; they differ in whether the setting changed.
            QVERIFY(dialog.ShowBox()->isChecked());
            dialog.Ok();
        });
        QVERIFY(preview->isVisible());
        QTRY_VERIFY(!preview->isMinimized());
        QVERIFY(editor.state().ShowPreview);
        QVERIFY(editor.dialogs().Quiet());
    }

    void WithoutPreviewWindowTheSettingWaitsForTheNextLoad() {
        EditorFixture editor;
        RunOptions(editor, [](const OptionsScript& dialog) {
            dialog.ShowBox()->click();
            dialog.Ok();
        });
        // Changing the setting must not create the window.
        QVERIFY(PreviewOf(editor) == nullptr);
        editor.LoadFixture(QStringLiteral("v12.skin"));
        // The load creates the window but respects the setting made earlier and leaves it hidden.
        QVERIFY(!PreviewOf(editor)->isVisible());
        QVERIFY(editor.dialogs().Quiet());
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(OptionsTest)
#include "options_test.moc"
