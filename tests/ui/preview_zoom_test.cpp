// The preview for authors: pages zoomed x1 to x3 with the window, pixels scaled without smoothing,
// the object under the mouse named in a tooltip and selected in the tree by a click, and the page
// saved as the very PNG that `pelvar-cli render` writes.
#include "core/model/editor_state.h"
#include "tests/ui/ui_test_support.h"
#include "ui/preview/preview_form.h"
#include "ui/preview/preview_surface.h"

#include <QAction>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// Both arrays follow the page order. Pages are numbered from 1, so page 2 is at index 1: pRoute
// here and "route" on the command line.
const char* const kSurfaces[] = {"pMap", "pRoute", "pSatell"};
const char* const kPageWords[] = {"map", "route", "satellites"};

// Null until a file has been loaded; each load makes another window, so the result is not kept
// across loads.
PreviewForm* PreviewOf(EditorFixture& editor) {
    return editor.form().findChild<PreviewForm*>(QStringLiteral("PreviewForm"));
}

template <typename T> T* InPreview(EditorFixture& editor, const char* name) {
    return PreviewOf(editor)->findChild<T*>(QString::fromLatin1(name));
}

PreviewSurface* Map(EditorFixture& editor) {
    return InPreview<PreviewSurface>(editor, "pMap");
}

// A count of zero presses nothing. The tests rely on that when they pass the difference between
// the wanted scale or page and the present one.
void Click(EditorFixture& editor, const char* button, int times = 1) {
    for (int k = 0; k < times; ++k)
        InPreview<QPushButton>(editor, button)->click();
}

// The keys go to the preview window, which has the focus.
bool PressInPreview(EditorFixture& editor, Qt::Key key) {
    // Returns false instead of failing here, so that the caller's QVERIFY ends the test itself; a
    // check inside a helper would only leave the helper.
    PreviewForm* preview = PreviewOf(editor);
    preview->activateWindow();
    // A tool window counts as active with its main window: wait for the keyboard itself.
    if (!QTest::qWaitFor([preview] { return QApplication::activeWindow() == preview; }))
        return false;
    QTest::keyClick(preview, key, Qt::ControlModifier);
    return true;
}

// Takes a point in page pixels and multiplies it by the zoom, since ObjectAt() expects a point of
// the surface: (150, 320) at x2 is asked for at (300, 640). Where there is no object it returns a
// readable word, so a failed comparison shows what was found.
QString TipAt(EditorFixture& editor, QPoint onPage) {
    PreviewSurface* map = Map(editor);
    const PageObject* object = map->ObjectAt(onPage * map->Zoom());
    return object ? object->tip : QStringLiteral("(none)");
}

// A file that does not open gives empty bytes. Two missing files would therefore compare as equal,
// which is why the test of the saved image looks for the PNG signature first.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the command line program on the same skin and reads back the PNG it wrote. A failure or a
// run of over 30 seconds is only logged here with the program's error text; the comparison of
// bytes in the caller is what fails the test.
QByteArray RenderedByCli(const QString& skin, bool vga, int page, int scale, const QString& png) {
    QProcess cli;
    cli.start(QStringLiteral(PELVAR_CLI),
              {vga ? QStringLiteral("--vga") : QStringLiteral("--qvga"), QStringLiteral("render"),
               skin, QStringLiteral("-o"), png, QStringLiteral("--page"),
               QString::fromLatin1(kPageWords[page - 1]), QStringLiteral("--scale"),
               QString::number(scale)});
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0)
        qWarning("pelvar-cli: %s", cli.readAllStandardError().constData());
    return FileBytes(png);
}

// The caption of the tree entry of a key, as the tree shows it.
QString CaptionOf(EditorFixture& editor, const std::string& key) {
    // The tree stores entry indexes by position, so the search runs from the entry back to its
    // position. A key that the tree does not show gives an empty caption.
    const int entry = FindEntryByKey(editor.state(), key);
    for (int k = 0; k < kTreeSize; ++k)
        if (editor.state().TreeItemIndex[size_t(k)] == entry)
            return editor.NodeAt(k)->text(0);
    return QString();
}

} // namespace

class PreviewZoomTest : public QObject {
    Q_OBJECT
private slots:
    void ZoomGrowsTheWindowWithThePages_data() {
        QTest::addColumn<bool>("vga");
        QTest::addColumn<QSize>("page");
        QTest::newRow("VGA") << true << QSize(480, 640);
        QTest::newRow("QVGA") << false << QSize(240, 320);
    }

    // Ctrl+plus and Ctrl+minus step through x1, x2 and x3 and stop there; the buttons go to any.
    void ZoomGrowsTheWindowWithThePages() {
        QFETCH(bool, vga);
        QFETCH(QSize, page);
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"), vga);
        PreviewForm* preview = PreviewOf(editor);
        // Everything follows from the page size: the window is 10 wider and 32 higher than the
        // zoomed page, so QVGA at x3 gives 730 x 992. VGA at x3 gives 1450 x 1952, so this test
        // needs a larger screen than the 1280 x 1024 on which the zoom is expected to stop. The
        // surfaces on hidden pages are checked too, as they must grow along with the visible one.
        auto check = [&](int zoom) {
            QCOMPARE(preview->Zoom(), zoom);
            QCOMPARE(preview->size(), QSize(page.width() * zoom + 10, page.height() * zoom + 32));
            for (const char* name : kSurfaces)
                QCOMPARE(InPreview<PreviewSurface>(editor, name)->geometry(),
                         QRect(QPoint(5, 25), page * zoom));
            QCOMPARE(InPreview<QWidget>(editor, "Panel1")->width(), preview->width());
            for (int k = 1; k <= 3; ++k)
                QCOMPARE(InPreview<QPushButton>(editor, qPrintable(QStringLiteral("Zoom%1").arg(k)))
                             ->isChecked(),
                         k == zoom);
        };
        check(1);
        // The documented bar leaves no room for the buttons beside a QVGA page of x1.
        QCOMPARE(InPreview<QWidget>(editor, "ZoomBox")->isVisible(), vga);
        // The third press repeats 3, since the zoom has to stay at its upper end and not wrap
        // round.
        for (int zoom : {2, 3, 3}) {
            QVERIFY(PressInPreview(editor, Qt::Key_Plus));
            check(zoom);
            QVERIFY(InPreview<QWidget>(editor, "ZoomBox")->isVisible());
        }
        QVERIFY(PressInPreview(editor, Qt::Key_Minus));
        check(2);
        Click(editor, "Zoom1");
        check(1);
        Click(editor, "Button1"); // another page keeps the zoom
        Click(editor, "Zoom3");
        check(3);
        QVERIFY(InPreview<QWidget>(editor, "pRoute")->isVisible());
        QVERIFY(editor.dialogs().Quiet());
    }

    // Each pixel of the page becomes a square of zoom x zoom pixels of one colour.
    void ZoomedPixelsAreNotSmoothed() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v14.skin"));
        for (int zoom : {2, 3}) {
            QVERIFY(PreviewOf(editor)->SetZoom(zoom));
            // Image() stays at the size of the page whatever the zoom, so it serves as the
            // unscaled original for what the widget paints.
            const QImage page = Map(editor)->Image().convertToFormat(QImage::Format_RGB32);
            const QImage shown =
                Map(editor)->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // FastTransformation takes the nearest pixel without blending, which makes the squares
            // expected here. Any smoothing in the paint code would produce mixed colours and break
            // the equality below.
            QCOMPARE(shown.size(), page.size() * zoom);
            QVERIFY(shown ==
                    page.scaled(page.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
    }

    // Road 1 of v14.skin has scale rows 3, 5 and the default; a house has no rows.
    void TooltipNamesTheObjectAndTheScaleRowDrawn() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v14.skin"));
        // The tip is the tree caption, a new line, the key, and then the scale row for an object
        // that has rows.
        const QString road = CaptionOf(editor, "l1") + QStringLiteral("\nl1, ");
        QCOMPARE(CaptionOf(editor, "l1"), QStringLiteral("Автомагистраль (1)"));
        const QPoint onRoad(150, 320);
        // The cases go upwards in scale because Button4 only steps up: the differences clicked are
        // 0, 4 and 1. At scale 6 no row of the road is left at or above it, so the default
        // applies.
        const struct {
            int scale;
            QString tip;
        } cases[] = {
            {1, road + QStringLiteral("строка 3")}, // the next row up that has a definition
            {5, road + QStringLiteral("строка 5")},
            {6, road + QStringLiteral("по умолчанию")},
        };
        for (const auto& c : cases) {
            Click(editor, "Button4", c.scale - editor.state().PreviewScale);
            QCOMPARE(editor.state().PreviewScale, c.scale);
            for (int zoom : {1, 2}) {
                QVERIFY(PreviewOf(editor)->SetZoom(zoom));
                QCOMPARE(TipAt(editor, onRoad), c.tip);
            }
        }
        // A house has no scale rows, so its tip ends after the key. The surface is still at x2
        // here, and TipAt() converts the point.
        QCOMPARE(TipAt(editor, QPoint(30, 50)), QStringLiteral("Жилые дома (6c)\np6c"));
        QCOMPARE(TipAt(editor, QPoint(470, 630)), QStringLiteral("(none)"));
    }

    // The window shows the tooltip where the mouse rests, and none over the bare background.
    void HoverShowsTheTooltip() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        PreviewSurface* map = Map(editor);
        QVERIFY(PreviewOf(editor)->SetZoom(2));
        const QPoint house(60, 100); // (30, 50) of the page
        // The event is built and sent by hand, so the test does not have to wait for the mouse to
        // rest.
        QHelpEvent onHouse(QEvent::ToolTip, house, map->mapToGlobal(house));
        QApplication::sendEvent(map, &onHouse);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Жилые дома (6c)\np6c"));
        // (470, 630) of the page at x2, a spot with nothing but background.
        const QPoint bare(940, 1260);
        QHelpEvent onBackground(QEvent::ToolTip, bare, map->mapToGlobal(bare));
        QApplication::sendEvent(map, &onBackground);
        // A tooltip may take a moment to go away after it is told to hide, so the check is
        // retried.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void ClickSelectsTheObjectInTheTree() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        QVERIFY(PreviewOf(editor)->SetZoom(3));
        PreviewSurface* map = Map(editor);
        const struct {
            QPoint onPage;
            std::string key;
        } cases[] = {{{150, 320}, "l1"}, {{30, 50}, "p6c"}, {{450, 50}, "p6d"}};
        for (const auto& c : cases) {
            // The click is given in surface pixels: the road at (150, 320) of the page is hit at
            // (450, 960) when zoomed x3.
            QTest::mouseClick(map, Qt::LeftButton, {}, c.onPage * 3);
            const int entry = FindEntryByKey(editor.state(), c.key);
            // CurrentItem() is a position in the tree and not an entry, so it goes through
            // TreeItemIndex before it is compared with the entry of the key.
            QCOMPARE(editor.state().TreeItemIndex[size_t(editor.form().CurrentItem())], entry);
            QCOMPARE(editor.Find<QTreeWidget>("JvTreeView")->currentItem(),
                     editor.NodeAt(editor.form().CurrentItem()));
            QCOMPARE(editor.Find<QLabel>("Label2")->text(),
                     QString::fromStdString(editor.Entry(entry).NAME));
        }
        const int before = editor.form().CurrentItem();
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(470, 630) * 3); // the bare background
        // A click beside all objects leaves the selection as it was instead of clearing it.
        QCOMPARE(editor.form().CurrentItem(), before);
        QVERIFY(editor.dialogs().Quiet());
    }

    // Road 1 of v14.skin at scale 1 draws row 3, at scale 6 the default row 30.
    void ClickShowsTheScaleRowDrawn() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v14.skin"));
        auto* rows = editor.Find<QListWidget>("CheckListBox1");
        const QString road = CaptionOf(editor, "l1");
        // Each pair holds the preview scale and the row expected in the list. Rows count from 1
        // and the list from 0, so row 3 is list index 2 and the default row 30 is index 29.
        for (const auto [scale, row] : {std::pair{1, 3}, std::pair{6, 30}}) {
            Click(editor, "Button4", scale - editor.state().PreviewScale);
            QTest::mouseClick(Map(editor), Qt::LeftButton, {}, QPoint(150, 320));
            QCOMPARE(editor.NodeAt(editor.form().CurrentItem())->text(0), road);
            QCOMPARE(rows->currentRow(), row - 1);
            QVERIFY(rows->isVisible());
        }
        // Selecting through the preview changes what is shown, not the file, so there must be
        // nothing to save.
        QVERIFY(!editor.state().FileModified);
        QVERIFY(editor.dialogs().Quiet());
    }

    // The zoom varies among the rows although it is not passed to the command line program: it
    // must have no influence on the saved bytes.
    void SavedImageIsTheCliPng_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("vga");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("zoom");
        QTest::newRow("v13 VGA map x2") << "v13.skin" << true << 1 << 1 << 2;
        QTest::newRow("v13 QVGA map x3") << "v13.skin" << false << 1 << 1 << 3;
        QTest::newRow("v14 VGA map scale 5") << "v14.skin" << true << 1 << 5 << 1;
        QTest::newRow("v12 VGA route") << "v12.skin" << true << 2 << 1 << 1;
        QTest::newRow("v11 QVGA satellites x2") << "v11.skin" << false << 3 << 1 << 2;
    }

    // The same bytes, at any zoom: the page is saved at the navigator's size.
    void SavedImageIsTheCliPng() {
        QFETCH(QString, fixture);
        QFETCH(bool, vga);
        QFETCH(int, page);
        QFETCH(int, scale);
        QFETCH(int, zoom);
        EditorFixture editor;
        // The copy lies in the work folder, so the editor and the command line program read the
        // same file and the image is offered beside it.
        const QString skin = editor.CopyOfFixture(fixture);
        editor.Load(skin, vga);
        // Page and scale both start at 1, so one press fewer than the wanted number reaches them.
        Click(editor, "Button1", page - 1);
        Click(editor, "Button4", scale - 1);
        QVERIFY(PreviewOf(editor)->SetZoom(zoom));
        editor.dialogs().imageAnswers.push_back(ScriptedDialogs::kTakeOffer);
        // ZoomBox is hidden when a narrow page leaves it no room; then the action has to do the
        // same work.
        if (InPreview<QWidget>(editor, "ZoomBox")->isVisible())
            Click(editor, "SaveImage");
        else
            InPreview<QAction>(editor, "SaveImageAction")->trigger();
        QCOMPARE(editor.dialogs().imageOffers.size(), size_t(1));
        // chopped(5) removes ".skin", so v13.skin on page 1 becomes v13-map.png.
        const QString name = fixture.chopped(5) + QLatin1Char('-') +
                             QString::fromLatin1(kPageWords[page - 1]) + QStringLiteral(".png");
        QCOMPARE(editor.dialogs().imageOffers[0].first, editor.PathInWorkFolder(QString()) + "/");
        QCOMPARE(editor.dialogs().imageOffers[0].second, name);
        const QByteArray saved = FileBytes(editor.PathInWorkFolder(name));
        // Checked before the comparison, so that two empty results cannot pass as the same image.
        QVERIFY(saved.startsWith("\x89PNG"));
        QCOMPARE(saved, RenderedByCli(skin, vga, page, scale, editor.PathInWorkFolder("cli.png")));
        QVERIFY(editor.dialogs().Quiet());
    }

    // As `render` ends with no image, a page that stops drawing is not saved; nor is a cancel.
    void PageThatStopsDrawingIsNotSaved() {
        EditorFixture editor;
        const QString skin = editor.WriteSkin(
            QStringLiteral("bad.skin"),
            {"NAVITEL Skin Version 1.3", "NAVITELSKINVERSION 1.3", "POLYGONS", "POLYLINES",
             "1 0 solid 1O FFA040 1 A05000 medium 000000 FFFFFF false none", "POINTS"});
        editor.Load(skin);
        QCOMPARE(editor.dialogs().errors.size(), 1); // the redraw said it once
        const QString png = editor.PathInWorkFolder(QStringLiteral("bad.png"));
        // The two answers serve the two clicks in order: the first names a file, the second
        // cancels.
        editor.dialogs().imageAnswers = {png, std::nullopt};
        Click(editor, "SaveImage");
        // The redraw has already reported this word, yet saving tells it again, because the user
        // asked for a file and gets none.
        QCOMPARE(editor.dialogs().errors.size(), 2);
        QVERIFY(editor.dialogs().errors.last().contains(QStringLiteral("\"1O\"")));
        Click(editor, "SaveImage");
        // A cancel ends quietly and adds no third box.
        QCOMPARE(editor.dialogs().errors.size(), 2);
        QVERIFY(!QFile::exists(png));
    }
};

// This test is a program of its own, with its own main() and QApplication.
QTEST_MAIN(PreviewZoomTest)
#include "preview_zoom_test.moc"
