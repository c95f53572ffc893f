// pelvar-cli render draws the very image the preview window shows for the same file, screen
// variant, page and scale, pixel for pixel.
#include "tests/ui/ui_test_support.h"
#include "ui/preview/preview_form.h"
#include "ui/preview/preview_surface.h"
#include "ui/widgets/file_name_edit.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// Parallel to kSurfaces and indexed by page - 1, since pages count from 1: page 2 is "route" for
// --page and the surface "pRoute" in the window. A new page needs an entry at the same index in
// both arrays.
const char* const kPageNames[] = {"map", "route", "satellites"};
const char* const kSurfaces[] = {"pMap", "pRoute", "pSatell"};

// Runs the program as a separate process, which writes the image to png, and reads that file back.
// The options are appended after the fixed arguments. PELVAR_CLI has to be a string literal set by
// the build, as QStringLiteral accepts nothing else.
QImage RenderedByCli(const QString& skin, bool vga, int page, int scale, const QString& png,
                     const QStringList& options = {}) {
    QProcess cli;
    cli.start(QStringLiteral(PELVAR_CLI),
              QStringList{vga ? QStringLiteral("--vga") : QStringLiteral("--qvga"),
                          QStringLiteral("render"), skin, QStringLiteral("-o"), png,
                          QStringLiteral("--page"), QString::fromLatin1(kPageNames[page - 1]),
                          QStringLiteral("--scale"), QString::number(scale)} +
                  options);
    // A timeout after 30 seconds or a non-zero exit code only logs the program's error output. If
    // no file was written, the returned image is null with size 0x0, so the caller's comparison
    // with the window is what fails.
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0)
        qWarning("pelvar-cli: %s", cli.readAllStandardError().constData());
    // QImage equality also compares the pixel format, so both sides are brought to RGB32 before
    // they are compared.
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each test loads a skin into the editor, takes the image from the preview's surface as the
// reference, then has the command line render the same skin file with matching settings. The
// window side is driven by its own buttons and dialogs.
class PreviewCliTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the test of the same name and calls that test once per row, with a
    // new EditorFixture each time. The loops give 8 map rows at scale 1 and 4 at higher or equal
    // scales; the last four rows add QVGA scaling and the other two pages.
    void CliImageIsTheWindowsSurfaceImage_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("vga");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("scale");
        for (const char* fixture : {"v11.skin", "v11_single.skin", "v12.skin", "v13.skin"}) {
            for (bool vga : {true, false})
                QTest::addRow("%s %s map", fixture, vga ? "VGA" : "QVGA")
                    << QString::fromLatin1(fixture) << vga << 1 << 1;
        }
        for (int scale : {1, 4, 6, 29})
            QTest::addRow("v14.skin VGA map scale %d", scale) << "v14.skin" << true << 1 << scale;
        QTest::newRow("v14.skin QVGA map scale 4") << "v14.skin" << false << 1 << 4;
        QTest::newRow("v12.skin VGA route") << "v12.skin" << true << 2 << 1;
        QTest::newRow("v13.skin VGA satellites") << "v13.skin" << true << 3 << 1;
        QTest::newRow("v13.skin QVGA satellites") << "v13.skin" << false << 3 << 1;
    }

    void CliImageIsTheWindowsSurfaceImage() {
        QFETCH(QString, fixture);
        QFETCH(bool, vga);
        QFETCH(int, page);
        QFETCH(int, scale);
        EditorFixture editor;
        const QString skin = editor.CopyOfFixture(fixture);
        editor.Load(skin, vga);
        auto* preview = editor.form().findChild<PreviewForm*>(QStringLiteral("PreviewForm"));
        QVERIFY(preview != nullptr);
        // The preview is expected to start at page 1 and scale 1, so a value n takes n - 1 clicks:
        // page 3 is two clicks on Button1, scale 29 is 28 clicks on Button4.
        for (int k = 1; k < page; ++k)
            preview->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        for (int k = 1; k < scale; ++k)
            preview->findChild<QPushButton*>(QStringLiteral("Button4"))->click();
        const QImage window =
            preview->findChild<PreviewSurface*>(QString::fromLatin1(kSurfaces[page - 1]))
                ->Image()
                .convertToFormat(QImage::Format_RGB32);
        const QImage cli =
            RenderedByCli(skin, vga, page, scale, editor.PathInWorkFolder(QStringLiteral("p.png")));
        // Sizes go first because QCOMPARE prints both values, while a failed QVERIFY on the images
        // says only that they differ.
        QCOMPARE(cli.size(), window.size());
        QVERIFY(cli == window);
    }

    // Without a valid background both take the system's button-face colour.
    void InvalidBackgroundGivesTheSameButtonFace() {
        EditorFixture editor;
        const QString skin = editor.PathInWorkFolder(QStringLiteral("grey.skin"));
        QFile file(skin);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is opened without QIODevice::Text, so the \r\n endings are written as they
        // stand. "none" is no colour value, and the three sections are empty, so no objects are
        // defined to draw.
        file.write("NAVITEL Skin Version 1.3\r\nNAVITELSKINVERSION 1.3\r\nBackgroundColor none\r\n"
                   "POLYGONS\r\nPOLYLINES\r\nPOINTS\r\n");
        // Closing flushes the data; the editor and the separate process both read the file from
        // disk afterwards.
        file.close();
        editor.Load(skin);
        auto* preview = editor.form().findChild<PreviewForm*>(QStringLiteral("PreviewForm"));
        const QImage window = preview->findChild<PreviewSurface*>(QStringLiteral("pMap"))
                                  ->Image()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage cli =
            RenderedByCli(skin, true, 1, 1, editor.PathInWorkFolder(QStringLiteral("p.png")));
        // The window is tied to the palette first and the command line to the window next, so a
        // wrong colour shared by both still fails. The pixel has to lie inside both images, as
        // pixelColor returns an invalid colour outside.
        QCOMPARE(window.pixelColor(470, 630), QApplication::palette().color(QPalette::Button));
        QCOMPARE(cli.pixelColor(470, 630), window.pixelColor(470, 630));
    }

    // The strip chosen in the options and given to --brushes: the same tiles in the houses.
    void StripTilesAreTheSame() {
        EditorFixture editor;
        // Three polygon types with the second number running 0, 1, 2 and a different first colour
        // each, so that mixed-up tiles show in the image.
        const QString skin =
            editor.WriteSkin(QStringLiteral("houses.skin"),
                             {"NAVITEL Skin Version 1.2", "NAVITELSKINVERSION 1.2", "POLYGONS",
                              "6c 0 0 00FF00 000000 FFFFFF", "6d 0 1 FF0000 000000 FFFFFF",
                              "6e 0 2 0000FF 000000 FFFFFF", "POLYLINES", "POINTS"});
        editor.Load(skin);
        const QString strip = QStringLiteral(PELVAR_FIXTURES_DIR "/brushes_3x10.png");
        // The file answer and the modal handler are both set before OnOptionsChosen, which opens
        // the dialog they serve. The handler picks the second radio button, browses for the strip
        // and clicks OK last to accept the choices.
        editor.dialogs().brushesFileAnswers.push_back(strip);
        editor.dialogs().onModal = [](QDialog& options) {
            options.findChild<QGroupBox*>(QStringLiteral("RadioGroup2"))
                ->findChildren<QRadioButton*>()
                .at(1)
                ->click();
            options.findChild<FileNameEdit*>(QStringLiteral("BrushesEdit"))
                ->BrowseButton()
                ->click();
            options.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        };
        editor.form().OnOptionsChosen();
        // Confirms that the choice reached the editor's state, which separates a dialog problem
        // from a drawing one.
        QVERIFY(!editor.state().StandardBrushes);
        auto* preview = editor.form().findChild<PreviewForm*>(QStringLiteral("PreviewForm"));
        const QImage window = preview->findChild<PreviewSurface*>(QStringLiteral("pMap"))
                                  ->Image()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage cli = RenderedByCli(skin, true, 1, 1, editor.PathInWorkFolder("p.png"),
                                         {QStringLiteral("--brushes"), strip});
        QVERIFY(cli == window);
        // The counter-check: without --brushes the image must differ from the window's, otherwise
        // the equality above would hold even if both sides ignored the strip.
        const QImage standard = RenderedByCli(skin, true, 1, 1, editor.PathInWorkFolder("s.png"));
        QVERIFY(standard != window);
        QVERIFY(editor.dialogs().Quiet());
    }
};

// The macro supplies main with a QApplication, which the widgets and the palette need. The moc
// include below it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PreviewCliTest)
#include "preview_cli_test.moc"
