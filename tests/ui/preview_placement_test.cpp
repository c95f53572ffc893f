// Where the preview and the main window go once the preview shows: side by side, both on the
// screen.
#include "tests/ui/ui_test_support.h"
#include "ui/preview/preview_form.h"
#include "ui/preview/preview_placement.h"

#include <QScreen>
#include <QTest>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// Frames of the VGA preview and of the main window as openbox draws them.
constexpr QSize kPreview(492, 693);
// With a gap of 2 the pair is 492 + 2 + 647 = 1141 wide, which leaves 139 spare on a 1280 wide
// desktop. Most expected positions below follow from these sizes, so they change together.
constexpr QSize kMain(647, 499);

} // namespace

// The first test feeds plain rectangles to PlaceSideBySide and needs no windows; the second checks
// the result on real ones.
class PreviewPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void PairStaysSideBySideOnTheScreen_data() {
        QTest::addColumn<QRect>("preview");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("previewPlace");
        QTest::addColumn<QPoint>("mainPlace");
        const QRect desktop(0, 0, 1280, 1024);
        QTest::newRow("room on the right") << QRect({0, 0}, kPreview) << QRect({316, 262}, kMain)
                                           << desktop << QPoint(0, 0) << QPoint(494, 262);
        // The main window starts at 139 + 492 + 2 = 633 and ends exactly at 633 + 647 = 1280. One
        // pixel further right and the pair would have to move.
        QTest::newRow("main just fits") << QRect({139, 165}, kPreview) << QRect({0, 0}, kMain)
                                        << desktop << QPoint(139, 165) << QPoint(633, 0);
        QTest::newRow("main would pass the right edge: the pair moves left")
            << QRect({717, 165}, kPreview) << QRect({0, 0}, kMain) << desktop << QPoint(139, 165)
            << QPoint(633, 0);
        // The main window is pushed back to 800 - 647 = 153. The preview would need a negative x
        // to stay beside it, so it stops at 0 and the two overlap.
        QTest::newRow("screen too narrow: the main window stays whole over the preview")
            << QRect({100, 0}, kPreview) << QRect({0, 50}, kMain) << QRect(0, 0, 800, 800)
            << QPoint(0, 0) << QPoint(153, 50);
        // Heights are limited separately from the widths: 1024 - 499 = 525 is the lowest y at
        // which the main window is whole.
        QTest::newRow("main window below the bottom edge")
            << QRect({0, 0}, kPreview) << QRect({300, 700}, kMain) << desktop << QPoint(0, 0)
            << QPoint(494, 525);
        QTest::newRow("preview taller than the screen keeps its title bar on it")
            << QRect({0, -40}, kPreview) << QRect({0, 0}, kMain) << QRect(0, 0, 1280, 600)
            << QPoint(0, 0) << QPoint(494, 0);
        QTest::newRow("preview partly left of the screen")
            << QRect({-30, 10}, kPreview) << QRect({0, 0}, kMain) << desktop << QPoint(0, 10)
            << QPoint(494, 0);
        // Limits are taken from the screen's own origin, not from 0: both y values rise to 30, and
        // 1300 + 494 = 1794 still leaves room before 2560.
        QTest::newRow("work area below a panel, on a second monitor")
            << QRect({1300, 0}, kPreview) << QRect({1500, 0}, kMain) << QRect(1280, 30, 1280, 994)
            << QPoint(1300, 30) << QPoint(1794, 30);
        // Worked back from the right edge at 2560: the main window goes to 2560 - 647 = 1913, the
        // preview to 1913 - 2 - 252 = 1659.
        QTest::newRow("QVGA preview near the right edge of a second monitor")
            << QRect({2300, 100}, QSize(252, 373)) << QRect({1500, 0}, kMain)
            << QRect(1280, 0, 1280, 1024) << QPoint(1659, 100) << QPoint(1913, 0);
    }

    void PairStaysSideBySideOnTheScreen() {
        QFETCH(QRect, preview);
        QFETCH(QRect, main);
        QFETCH(QRect, screen);
        QFETCH(QPoint, previewPlace);
        QFETCH(QPoint, mainPlace);
        const SideBySide place = PlaceSideBySide(preview, main, screen);
        QCOMPARE(place.preview, previewPlace);
        QCOMPARE(place.main, mainPlace);
        // Only the main window is required to be whole on the screen; in the 600 high row the 693
        // high preview cannot be.
        QVERIFY(screen.contains(QRect(place.main, main.size())));
    }

    // The offscreen screen is narrower than the two windows side by side.
    void OnANarrowScreenBothWindowsStayOnIt() {
        EditorFixture editor;
        editor.LoadFixture(QStringLiteral("v12.skin"));
        auto* preview = editor.form().findChild<PreviewForm*>(QStringLiteral("PreviewForm"));
        // Frame sizes are known only once the window system has shown the window, so the geometry
        // is read after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        const QRect screen = preview->screen()->availableGeometry();
        // Guards the premise: on a wider screen the pair would fit and the narrow case would go
        // untested.
        QVERIFY(screen.width() <
                preview->frameGeometry().width() + 2 + editor.form().frameGeometry().width());
        // Retried while events are processed, as the main window may move only after the preview
        // shows. The preview is then checked once.
        QTRY_VERIFY(screen.contains(editor.form().frameGeometry()));
        QVERIFY(screen.contains(preview->frameGeometry()));
        QVERIFY(editor.dialogs().Quiet());
    }
};

QTEST_MAIN(PreviewPlacementTest)
#include "preview_placement_test.moc"
