// The preview window: created by each load beside the main window, its pages and scale buttons,
// a surface that follows every applied edit, and preview errors that never stop editing.
#include "tests/ui/ui_test_support.h"
#include "ui/preview/preview_form.h"
#include "ui/preview/preview_surface.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// Looks the window up by object name at each call rather than keeping a pointer, because a later
// load replaces it. The result is null until the first load has made a window.
PreviewForm* PreviewOf(EditorFixture& editor) {
    return editor.form().findChild<PreviewForm*>(QStringLiteral("PreviewForm"));
}

// Finds a child of the current preview by type and object name together. It does not test the
// window for null, so a test may call it only after a load has gone through. A pointer it gave
// belongs to that one window and has to be fetched again after another load.
template <typename T> T* InPreview(EditorFixture& editor, const char* name) {
    return PreviewOf(editor)->findChild<T*>(QString::fromLatin1(name));
}

// Presses through QAbstractButton::click(), which does nothing on a disabled button. The handlers
// run before it returns, so a test can compare labels and images on the next line. A count of zero
// presses nothing.
void Click(EditorFixture& editor, const char* button, int times = 1) {
    for (int k = 0; k < times; ++k)
        InPreview<QPushButton>(editor, button)->click();
}

QString PageLabel(EditorFixture& editor) {
    return InPreview<QLabel>(editor, "Label1")->text();
}

QString ScaleLabel(EditorFixture& editor) {
    return InPreview<QLabel>(editor, "Label2")->text();
}

// Hands out a reference, not a copy. A test that compares the picture before and after an edit has
// to keep the earlier one in a QImage of its own, as `before` and `first` do.
const QImage& SurfaceImage(EditorFixture& editor, const char* name) {
    return InPreview<PreviewSurface>(editor, name)->Image();
}

// Counts exact matches alone: a pixel blended between two colours at the edge of an object adds
// nothing.
int CountColor(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

// Types a colour into the colour edit of the shown kind-2 panel.
void TypeColor(EditorFixture& editor, const QString& color) {
    // Edit2 belongs to the main window, not to the preview, so an entry with that panel has to be
    // selected first.
    auto* edit = editor.Find<QLineEdit>("Edit2");
    // With the old text selected, the first key replaces it; without this the new digits would be
    // added to the old ones.
    edit->selectAll();
    // The keys arrive one by one, so the edit passes through unfinished texts before the colour is
    // complete.
    QTest::keyClicks(edit, color);
}

// Writes the bytes as they are, so the caller supplies the line ends. The QFile closes when the
// function returns, which puts the text on disk before the caller loads the path.
QString WriteSkin(EditorFixture& editor, const char* name, const QByteArray& text) {
    const QString path = editor.PathInWorkFolder(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds rows to the one it is
// named after. The tests build their own EditorFixture, so the page, scale or zoom one of them
// leaves behind does not reach the next.
class PreviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void NoPreviewBeforeTheFirstLoad() {
        EditorFixture editor;
        QVERIFY(PreviewOf(editor) == nullptr);
        editor.form().RedrawPreview(); // nothing to draw on, and no error
        QVERIFY(editor.dialogs().Quiet());
    }

    // The client area is the page plus 10 pixels in width and 32 in height: 480 + 10 by 640 + 32
    // gives 490 x 672, and 240 + 10 by 320 + 32 gives 250 x 352.
    void LoadShowsThePreviewLeftOfTheMainWindow_data() {
        QTest::addColumn<bool>("vga");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("surface");
        QTest::newRow("VGA") << true << QSize(490, 672) << QSize(480, 640);
        QTest::newRow("QVGA") << false << QSize(250, 352) << QSize(240, 320);
    }

    void LoadShowsThePreviewLeftOfTheMainWindow() {
        QFETCH(bool, vga);
        QFETCH(QSize, client);
        QFETCH(QSize, surface);
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"), vga);
        PreviewForm* preview = PreviewOf(editor);
        QVERIFY(preview != nullptr);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), QStringLiteral("Просмотр"));
        QCOMPARE(preview->size(), client);
        // The title bar offers neither a close button nor minimise and maximise buttons.
        QVERIFY(!(preview->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(preview->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // A window of the main window's, which window managers minimise with it.
        QCOMPARE(preview->windowType(), Qt::Tool);
        // windowHandle() is null until a widget has a native window, so this stands after the
        // check that the preview is visible.
        QCOMPARE(preview->windowHandle()->transientParent(), editor.form().windowHandle());
        // The frame sizes are dependable only once the window system has really shown the window,
        // so the wait comes before frameGeometry() is read.
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        const QRect frame = preview->frameGeometry();
        // The gap is two pixels: a preview frame starting at 0 and 490 wide covers columns 0 to
        // 489, and the main window starts at 492.
        QCOMPARE(editor.form().frameGeometry().left(), frame.left() + frame.width() + 2);
        // The three surfaces lie on the same rectangle below the button bar, so a page turn is a
        // matter of which one is visible. The next checks expect the map alone to be so.
        for (const char* name : {"pMap", "pRoute", "pSatell"})
            QCOMPARE(InPreview<PreviewSurface>(editor, name)->geometry(), QRect({5, 25}, surface));
        QVERIFY(InPreview<QWidget>(editor, "pMap")->isVisible());
        QVERIFY(!InPreview<QWidget>(editor, "pRoute")->isVisible());
        QVERIFY(!InPreview<QWidget>(editor, "pSatell")->isVisible());
        QCOMPARE(InPreview<QPushButton>(editor, "Button2")->geometry(), QRect(8, 1, 33, 23));
        QCOMPARE(InPreview<QPushButton>(editor, "Button2")->text(), QStringLiteral("<<"));
        QCOMPARE(InPreview<QPushButton>(editor, "Button1")->geometry(), QRect(103, 1, 33, 23));
        QCOMPARE(InPreview<QPushButton>(editor, "Button3")->geometry(), QRect(148, 1, 25, 23));
        QCOMPARE(InPreview<QPushButton>(editor, "Button4")->geometry(), QRect(174, 1, 25, 23));
        QCOMPARE(InPreview<QLabel>(editor, "Label1")->geometry(), QRect(41, 6, 61, 13));
        QCOMPARE(InPreview<QLabel>(editor, "Label2")->pos(), QPoint(204, 6));
        QCOMPARE(PageLabel(editor), QStringLiteral("Карта"));
        // The map was drawn at once: the white background of the file shows.
        QVERIFY(CountColor(SurfaceImage(editor, "pMap"), Qt::white) > surface.width());
        QVERIFY(editor.dialogs().Quiet());
    }

    // The window manager places the preview where it likes once it is shown; the main window
    // goes beside it from there, once, and its top stays.
    void MainWindowGoesBesideWhereThePreviewWasPlaced() {
        EditorFixture editor;
        // Remembered before the load, because the preview may move the main window sideways but
        // not up or down.
        const int top = editor.form().frameGeometry().top();
        editor.LoadFixture(QStringLiteral("v12.skin"));
        PreviewForm* preview = PreviewOf(editor);
        // Moving the window before it is exposed lets the test play the part of the window
        // manager.
        preview->move(100, 185);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        // The main window follows only when events are handled, so the comparison is retried
        // instead of made once.
        QTRY_COMPARE(editor.form().frameGeometry().topLeft(),
                     QPoint(100 + preview->frameGeometry().width() + 2, top));
        // The main window gives way, not the preview, which stays where it was put.
        QCOMPARE(preview->frameGeometry().topLeft(), QPoint(100, 185));
        const QPoint placed = editor.form().pos();
        preview->move(20, 30); // the user moves it later
        // Handles events for a moment, so that a main window still following the preview would
        // have moved by now and the next check would fail.
        QTest::qWait(20);
        QCOMPARE(editor.form().pos(), placed);
    }

    // On a screen of 1280 x 1024 a VGA page cannot grow (970 x 1312 at x2); a QVGA page grows to
    // x3 (730 x 992), and the main window moves on to stay beside it.
    void ZoomStopsWhereTheWindowWouldLeaveTheScreen() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        PreviewForm* preview = PreviewOf(editor);
        // A refused zoom returns false and leaves the window as it was. At x3 a VGA page would
        // need 480 * 3 + 10 by 640 * 3 + 32, which is 1450 x 1952.
        QVERIFY(!preview->SetZoom(2));
        QVERIFY(!preview->SetZoom(3));
        QCOMPARE(preview->size(), QSize(490, 672));
        QVERIFY(InPreview<QPushButton>(editor, "Zoom1")->isEnabled());
        for (const char* name : {"Zoom2", "Zoom3"})
            QVERIFY(!InPreview<QPushButton>(editor, name)->isEnabled());
        // The action has to respect the same limit as the buttons, so the zoom is still 1 after
        // it.
        InPreview<QAction>(editor, "ZoomIn")->trigger();
        QCOMPARE(preview->Zoom(), 1);

        editor.LoadFixture(QStringLiteral("v13.skin"), false);
        // The load has replaced the window, so the pointer taken above must not be used any more.
        preview = PreviewOf(editor);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        InPreview<QAction>(editor, "ZoomIn")->trigger();
        // A QVGA page at x2 fills the same window as a VGA page at x1: 240 * 2 + 10 by 320 * 2 +
        // 32.
        QCOMPARE(preview->size(), QSize(490, 672));
        // QRect::right() is left + width - 1, so adding 3 gives the same two-pixel gap as left +
        // width + 2. For a frame from 0 to 489 both give 492.
        QTRY_COMPARE(editor.form().frameGeometry().left(), preview->frameGeometry().right() + 3);
        InPreview<QAction>(editor, "ZoomIn")->trigger();
        QCOMPARE(preview->size(), QSize(730, 992));
        // Too wide for both: the main window stays whole on the screen.
        QTRY_COMPARE(editor.form().frameGeometry().right(), 1279);
        QVERIFY(editor.dialogs().Quiet());
    }

    // The next file's preview starts at the zoom the last one ended with, where the screen holds
    // it; else at x1.
    void ZoomOutlivesTheWindow() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"), false);
        // QVGA at x3 takes 730 x 992 and fits. Only a zoom that was accepted can be handed on to
        // the next window.
        QVERIFY(PreviewOf(editor)->SetZoom(3));
        editor.LoadFixture(QStringLiteral("v12.skin"), false);
        QCOMPARE(PreviewOf(editor)->Zoom(), 3);
        QCOMPARE(PreviewOf(editor)->size(), QSize(730, 992));
        QCOMPARE(InPreview<PreviewSurface>(editor, "pMap")->size(), QSize(720, 960));
        // The remembered x3 would need 1450 x 1952 for a VGA page, more than the screen holds, so
        // the new window falls back to x1 and not to some zoom in between.
        editor.LoadFixture(QStringLiteral("v12.skin"), true);
        QCOMPARE(PreviewOf(editor)->Zoom(), 1);
        QCOMPARE(PreviewOf(editor)->size(), QSize(490, 672));
        QVERIFY(editor.dialogs().Quiet());
    }

    void WithoutShowPreviewTheWindowIsMadeButStaysHidden() {
        EditorFixture editor;
        const QPoint place = editor.form().pos();
        // Set before the load, since the load is what creates the window and decides whether it is
        // shown.
        editor.state().ShowPreview = false;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        QVERIFY(PreviewOf(editor) != nullptr);
        QVERIFY(!PreviewOf(editor)->isVisible());
        // With no preview on screen there is nothing to stand beside, so the main window keeps its
        // place.
        QCOMPARE(editor.form().pos(), place);
        // Edits still draw, whether the window shows or not.
        editor.SelectEntry("BackgroundColor");
        TypeColor(editor, QStringLiteral("12ab34"));
        // (470, 630) lies near the lower right corner of the 480 x 640 page, where this fixture
        // draws no object, so the pixel shows the BackgroundColor value itself.
        QCOMPARE(SurfaceImage(editor, "pMap").pixelColor(470, 630), QColor(0x12, 0xAB, 0x34));
    }

    void PagesCycleBothWays() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        const QStringList names = {QStringLiteral("Карта"), QStringLiteral("Маршрут"),
                                   QStringLiteral("Спутники")};
        const char* surfaces[] = {"pMap", "pRoute", "pSatell"};
        // Three presses go once round. The index into the names is press % 3: press 1 gives 1, the
        // route, and press 3 gives 0, the map again.
        for (int press = 1; press <= 3; ++press) {
            Click(editor, "Button1");
            const int page = press % 3;
            QCOMPARE(PageLabel(editor), names[page]);
            // PreviewPage() counts from 1 while the arrays here count from 0, hence the + 1.
            QCOMPARE(int(PreviewOf(editor)->PreviewPage()), page + 1);
            for (int k = 0; k < 3; ++k)
                QCOMPARE(InPreview<QWidget>(editor, surfaces[k])->isVisible(), k == page);
        }
        // Going back from the first page wraps to the last.
        Click(editor, "Button2");
        QCOMPARE(PageLabel(editor), names[2]);
        Click(editor, "Button1");
        QCOMPARE(PageLabel(editor), names[0]);
        // Two steps back from the map pass the satellites (index 2) and end on the route (index
        // 1).
        Click(editor, "Button2", 2);
        QCOMPARE(PageLabel(editor), names[1]);
        // The route page shows the background colour alone.
        const QImage& route = SurfaceImage(editor, "pRoute");
        QCOMPARE(CountColor(route, Qt::white), route.width() * route.height());
        Click(editor, "Button1");
        const QImage& satellites = SurfaceImage(editor, "pSatell");
        // (240, 320) is the middle of the 480 x 640 page, where the first colour stands unmixed;
        // the corner pixel below must differ from it.
        QCOMPARE(satellites.pixelColor(240, 320), QColor(Qt::white)); // DlgBgColor1
        QVERIFY(satellites.pixelColor(0, 0) != QColor(Qt::white));    // towards DlgBgColor2
    }

    void ScaleButtonsStopAtTheFirstAndTheLastScale() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v14.skin"));
        auto* plus = InPreview<QPushButton>(editor, "Button3");
        auto* minus = InPreview<QPushButton>(editor, "Button4");
        // A new editor starts at scale 1, the first, so there is nothing for Button3 to step down
        // to.
        QCOMPARE(ScaleLabel(editor), QStringLiteral("5м"));
        QVERIFY(!plus->isEnabled());
        QVERIFY(minus->isEnabled());
        // Taken by value, because the clicks that follow redraw the surface.
        const QImage first = SurfaceImage(editor, "pMap");
        // Button4 raises PreviewScale by one per press and Button3 lowers it: 1 + 3 gives 4.
        Click(editor, "Button4", 3);
        QCOMPARE(editor.state().PreviewScale, 4);
        QCOMPARE(ScaleLabel(editor), QStringLiteral("20м"));
        QVERIFY(SurfaceImage(editor, "pMap") != first); // road 1 shows its row of scale 5
        // 4 + 25 lands exactly on 29, the last scale, and there Button4 switches itself off.
        Click(editor, "Button4", 25);
        QCOMPARE(editor.state().PreviewScale, 29);
        QCOMPARE(ScaleLabel(editor), QStringLiteral("2000км"));
        QVERIFY(!minus->isEnabled());
        QVERIFY(plus->isEnabled());
        // One step back from the end has to enable Button4 again, otherwise the last scales could
        // not be reached a second time.
        Click(editor, "Button3");
        QCOMPARE(ScaleLabel(editor), QStringLiteral("1200км"));
        QVERIFY(minus->isEnabled());
    }

    void ReloadMakesANewWindowAtTheSameScale() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v14.skin"));
        // Six presses take the scale from 1 to 7, the value expected again after the reload.
        Click(editor, "Button4", 6);
        // Leaves the map page on purpose: the scale outlives the window, but the page does not,
        // and the new window must open on the map.
        Click(editor, "Button1");
        // A QPointer becomes null by itself when its object is deleted, so it can tell that the
        // old window is gone and not just hidden.
        QPointer<PreviewForm> old = PreviewOf(editor);
        editor.LoadFixture(QStringLiteral("v13.skin"), false);
        QVERIFY(old.isNull());
        // Were the old window still a child of the main form, lookups by name could find that one
        // instead of the new.
        QCOMPARE(editor.form().findChildren<PreviewForm*>().size(), 1);
        QCOMPARE(PreviewOf(editor)->size(), QSize(250, 352));
        QCOMPARE(editor.state().PreviewScale, 7);
        QCOMPARE(ScaleLabel(editor), QStringLiteral("80м"));
        QCOMPARE(PageLabel(editor), QStringLiteral("Карта"));
        QVERIFY(InPreview<QWidget>(editor, "pMap")->isVisible());
    }

    void CancelledOrRefusedLoadKeepsThePreview() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        // A newly made preview would open on the map, so the route label further down shows that
        // the old window is still the one in use.
        Click(editor, "Button1");
        QPointer<PreviewForm> preview = PreviewOf(editor);
        // An empty answer stands for a file dialog that was cancelled.
        editor.dialogs().openAnswers.push_back(std::nullopt);
        editor.form().OnLoadChosen();
        QVERIFY(!preview.isNull());
        QVERIFY(preview->isVisible());
        QCOMPARE(PageLabel(editor), QStringLiteral("Маршрут"));
        // A skin of version 1.5 is refused with one message. The sum of both lists accepts it as
        // an error or as a warning.
        editor.Load(WriteSkin(editor, "v15.skin",
                              "NAVITEL Skin Version 1.5\r\nNAVITELSKINVERSION 1.5\r\n"));
        QCOMPARE(editor.dialogs().errors.size() + editor.dialogs().warnings.size(), 1);
        QVERIFY(!preview.isNull());
        QVERIFY(preview->isVisible());
    }

    void AppliedColorEditRedrawsTheSurfaceAtOnce() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        // A copy from before the edit; a reference would show the redrawn picture.
        const QImage before = SurfaceImage(editor, "pMap");
        const int white = CountColor(before, Qt::white);
        editor.SelectEntry("BackgroundColor");
        TypeColor(editor, QStringLiteral("12ab34"));
        const QImage& after = SurfaceImage(editor, "pMap");
        QCOMPARE(before.pixelColor(470, 630), QColor(Qt::white));
        QCOMPARE(after.pixelColor(470, 630), QColor(0x12, 0xAB, 0x34));
        // White stays only where objects draw white (labels' outlines, white roads).
        QVERIFY(CountColor(after, QColor(0x12, 0xAB, 0x34)) > white * 9 / 10);
        // The route page shows the same value.
        Click(editor, "Button1");
        QCOMPARE(SurfaceImage(editor, "pRoute").pixelColor(10, 10), QColor(0x12, 0xAB, 0x34));
    }

    // Unchecking the row of the scale the preview shows takes that definition off the map at
    // once; the undo puts it back.
    void UncheckedScaleRowLeavesThePreviewAtOnce() {
        // In this test list row 4, scale 5 and Values[5] mean the same definition: the list counts
        // from 0 and the scales from 1.
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v14.skin"));
        // Four presses from scale 1 lead to scale 5, the one whose row is unchecked below.
        // Unchecking a row that the map does not use would change no pixel.
        Click(editor, "Button4", 4);
        QCOMPARE(ScaleLabel(editor), QStringLiteral("30м"));
        const int entry = editor.SelectEntry("l1");
        auto* list = editor.Find<QListWidget>("CheckListBox1");
        list->setCurrentRow(4);
        const QImage before = SurfaceImage(editor, "pMap");
        list->item(4)->setCheckState(Qt::Unchecked);
        QVERIFY(SurfaceImage(editor, "pMap") != before);
        // Unchecking empties the stored value of that scale, and this is what takes the road's
        // definition off the map.
        QVERIFY(editor.Entry(entry).Values[5].empty());
        QVERIFY(editor.state().FileModified);
        editor.Find<QAction>("Undo")->trigger();
        QCOMPARE(list->item(4)->checkState(), Qt::Checked);
        // The whole picture has to match, not one pixel, so the undo must restore the value
        // exactly.
        QVERIFY(SurfaceImage(editor, "pMap") == before);
        QVERIFY(editor.dialogs().Quiet());
    }

    void UndoAndRedoRedrawTheSurface() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        editor.SelectEntry("BackgroundColor");
        TypeColor(editor, QStringLiteral("12ab34"));
        // One undo takes back the whole colour, although it was typed as six keys.
        editor.Find<QAction>("Undo")->trigger();
        QCOMPARE(SurfaceImage(editor, "pMap").pixelColor(470, 630), QColor(Qt::white));
        editor.Find<QAction>("Redo")->trigger();
        QCOMPARE(SurfaceImage(editor, "pMap").pixelColor(470, 630), QColor(0x12, 0xAB, 0x34));
    }

    void PolygonBrushChangeRedrawsTheSurface() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        const QColor house = SurfaceImage(editor, "pMap").pixelColor(30, 70);
        // Makes sure the pixel lies inside a filled house. If it were white from the start, the
        // last check would pass without any redraw.
        QVERIFY(house != QColor(Qt::white));
        editor.SelectEntry("p6c");
        auto* picker = editor.Find<QComboBox>("JvImageComboBox1");
        picker->setCurrentIndex(0); // "Нет заливки (-2)"
        // Setting the index from code does not emit activated(), which Qt sends only for a choice
        // by the user, so the test sends it.
        emit picker->activated(0);
        QCOMPARE(SurfaceImage(editor, "pMap").pixelColor(30, 70), QColor(Qt::white));
    }

    void SurfaceRepaintsFromItsImage() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v13.skin"));
        auto* map = InPreview<PreviewSurface>(editor, "pMap");
        // grab() makes the widget paint itself into a pixmap. Both pictures are turned into one
        // format, because QImage treats images of different formats as unequal even when the
        // pixels agree.
        const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, map->Image().convertToFormat(QImage::Format_RGB32));
    }

    void PreviewErrorIsReportedOnceAndEditingGoesOn() {
        EditorFixture editor;
        // The x stands where the row needs a number. The file still loads, since the word is read
        // as a number only when the object is drawn.
        editor.Load(WriteSkin(editor, "bad.skin",
                              "NAVITEL Skin Version 1.3\r\nNAVITELSKINVERSION 1.3\r\n"
                              "BackgroundColor FFFFFF\r\nPOLYGONS\r\n"
                              "6d 0 x E6D2B4 black white\r\nPOLYLINES\r\nPOINTS\r\n"));
        QVERIFY(editor.state().FileLoaded);
        QCOMPARE(editor.dialogs().errors.size(), 1);
        QVERIFY(editor.dialogs().errors.front().contains(QStringLiteral("\"x\"")));
        // The house of row 1 was drawn before the object that does not read.
        QVERIFY(SurfaceImage(editor, "pMap").pixelColor(30, 70) != QColor(Qt::white));
        editor.SelectEntry("BackgroundColor");
        // Two colours in a row cause many redraws that stop at the same bad word, and the count of
        // boxes must stay at one.
        TypeColor(editor, QStringLiteral("000000"));
        TypeColor(editor, QStringLiteral("00FF00"));
        QCOMPARE(editor.dialogs().errors.size(), 1);
        QVERIFY(editor.state().FileModified);
        Click(editor, "Button1", 3); // back to the map through the pages that draw
        QCOMPARE(editor.dialogs().errors.size(), 1);
        QCOMPARE(SurfaceImage(editor, "pMap").pixelColor(470, 630), QColor(0x00, 0xFF, 0x00));
        // A preview that cannot be finished does not block saving, and the save clears the
        // modified flag as usual.
        editor.Save(editor.PathInWorkFolder(QStringLiteral("saved.skin")));
        QVERIFY(!editor.state().FileModified);
    }

    void PreviewErrorIsReportedAgainAfterAReload() {
        EditorFixture editor;
        const QString path = editor.WriteSkin(
            QStringLiteral("bad.skin"),
            {QStringLiteral("NAVITEL Skin Version 1.3"), QStringLiteral("NAVITELSKINVERSION 1.3"),
             QStringLiteral("POLYGONS"), QStringLiteral("6d 0 x E6D2B4 black white"),
             QStringLiteral("POLYLINES"), QStringLiteral("POINTS")});
        editor.Load(path);
        QCOMPARE(editor.dialogs().errors.size(), 1);
        // Loading the same file once more starts the reporting afresh: the same text that stayed
        // silent during redraws is told a second time.
        editor.Load(path);
        QCOMPARE(editor.dialogs().errors.size(), 2);
        QCOMPARE(editor.dialogs().errors[1], editor.dialogs().errors[0]);
    }

    // The box names the object, its tree caption and the file line of the word, as check does.
    void PreviewErrorNamesTheObjectItsCaptionAndItsLine() {
        struct Case {
            QStringList lines;
            QString error;
        };
        const QStringList v13 = {QStringLiteral("NAVITEL Skin Version 1.3"),
                                 QStringLiteral("NAVITELSKINVERSION 1.3")};
        const QStringList v14 = {QStringLiteral("NAVITEL Skin Version 1.4"),
                                 QStringLiteral("NAVITELSKINVERSION 1.4")};
        // %1 takes the word under test. In "1O" the second character is the letter O, so the word
        // looks like ten but is no integer.
        const QString road =
            QStringLiteral("2 0 solid 8 FFC850 %1 A07828 medium 0 FFFFFF false none");
        const std::vector<Case> cases = {
            {v13 + QStringList{QStringLiteral("POLYGONS"), QStringLiteral("POLYLINES"),
                               road.arg(QStringLiteral("1O")), QStringLiteral("POINTS")},
             QStringLiteral("Линия \"2\" (Основная дорога (2)), строка 5: \"1O\" не является "
                            "целым числом")},
            {v13 + QStringList{QStringLiteral("MediumPolylineFont 1e9 false"),
                               QStringLiteral("POLYGONS"), QStringLiteral("POLYLINES"),
                               QStringLiteral("POINTS")},
             QStringLiteral("Параметр \"MediumPolylineFont\" (Подписи полилиний (medium): "
                            "размер и жирность), строка 3: \"1e9\" не является целым числом")},
            {v14 + QStringList{QStringLiteral("POLYGONS"), QStringLiteral("POLYLINES"),
                               road.arg(QStringLiteral("1")) + QStringLiteral(" 5"),
                               road.arg(QStringLiteral("1O")) + QStringLiteral(" 1"),
                               QStringLiteral("POINTS")},
             QStringLiteral("Линия \"2\" (Основная дорога (2)), строка 6: \"1O\" не является "
                            "целым числом")},
        };
        for (const Case& c : cases) {
            EditorFixture editor;
            editor.Load(editor.WriteSkin(QStringLiteral("bad.skin"), c.lines));
            // Comparing whole lists checks the wording and also that there was exactly one box.
            QCOMPARE(editor.dialogs().errors, QStringList{c.error});
        }
    }

    // A word that stops the drawing only after an edit is told with the line of the file as it
    // was loaded; a file another program changed since then has other lines, and none is named.
    void PreviewErrorAfterAnEditNamesTheLineOfTheLoadedFile() {
        const QStringList lines = {QStringLiteral("NAVITEL Skin Version 1.3"),
                                   QStringLiteral("NAVITELSKINVERSION 1.3"),
                                   QStringLiteral("MediumPolylineFont 27 false"),
                                   QStringLiteral("POLYGONS"),
                                   QStringLiteral("POLYLINES"),
                                   QStringLiteral("POINTS")};
        const QString font = QStringLiteral(
            "Параметр \"MediumPolylineFont\" (Подписи полилиний (medium): размер и жирность)");
        for (const bool changed : {false, true}) {
            EditorFixture editor;
            const QString path = editor.WriteSkin(QStringLiteral("font.skin"), lines);
            editor.Load(path);
            // The file as written reads well, so what is reported later comes from the edit alone.
            QVERIFY(editor.dialogs().Quiet());
            if (changed)
                editor.WriteSkin(QStringLiteral("font.skin"),
                                 QStringList{QStringLiteral("LogPixel 2")} + lines);
            // Writes into the entry directly, past the edit panels, so nothing redraws by itself
            // and RedrawPreview() has to be called.
            editor.Entry(FindEntryByKey(editor.state(), "MediumPolylineFont")).Values[1] =
                "1e9 false";
            editor.form().RedrawPreview();
            const QString place = changed ? QString() : QStringLiteral(", строка 3");
            QCOMPARE(
                editor.dialogs().errors,
                QStringList{font + place + QStringLiteral(": \"1e9\" не является целым числом")});
        }
    }

    // After a save the lines of the file are no longer those the items came from: the box names
    // none, and the word already told is not told again.
    void AfterASaveThePreviewErrorIsNotToldAgain() {
        EditorFixture editor;
        editor.Load(editor.WriteSkin(
            QStringLiteral("bad.skin"),
            {QStringLiteral("NAVITEL Skin Version 1.3"), QStringLiteral("NAVITELSKINVERSION 1.3"),
             QStringLiteral("BackgroundColor FFFFFF"), QStringLiteral("POLYGONS"),
             QStringLiteral("POLYLINES"),
             QStringLiteral("2 0 solid 8 FFC850 1O A07828 medium 0 FFFFFF false none"),
             QStringLiteral("POINTS")}));
        QCOMPARE(editor.dialogs().errors.size(), 1);
        editor.SelectEntry("BackgroundColor");
        TypeColor(editor, QStringLiteral("00FF00"));
        // Saves under the name the file was loaded with, so an unchanged name alone does not mean
        // that the line numbers still hold.
        editor.Save(editor.PathInWorkFolder(QStringLiteral("bad.skin")));
        // This redraw meets the same bad word, but its message would now lack the line number.
        // Telling repeats apart by the full text would therefore open a second box.
        TypeColor(editor, QStringLiteral("0000FF"));
        QCOMPARE(editor.dialogs().errors.size(), 1);
        // The route page draws without an error. That success must not make the editor forget what
        // it has already told when the map comes back.
        Click(editor, "Button1"); // the route page draws no lines
        Click(editor, "Button2");
        QCOMPARE(editor.dialogs().errors.size(), 1);
    }

    void ClosingTheMainWindowDestroysThePreview() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        QPointer<PreviewForm> preview = PreviewOf(editor);
        QVERIFY(editor.form().close());
        // The preview is gone as soon as close() returns, not only when the fixture is destroyed
        // at the end of the test.
        QVERIFY(preview.isNull());
    }
};

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is defined in this .cpp and not in a header.
QTEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
