// The standard brush pictures and the brush picker built from them.
#include "render/brush_patterns.h"
#include "tests/ui/ui_test_support.h"
#include "ui/widgets/brush_combo.h"

#include <QComboBox>
#include <QSet>
#include <QTest>

using namespace pelvar;
using namespace pelvar::test;

namespace {

// The colours the designs may use: black, three greys, blue, two olives, yellow, green.
const QSet<QRgb> kPalette = {qRgb(0, 0, 0),          qRgb(0x40, 0x40, 0x40), qRgb(0x80, 0x80, 0x80),
                             qRgb(0xC0, 0xC0, 0xC0), qRgb(0, 0, 0xFF),       qRgb(0x80, 0x80, 0),
                             qRgb(0x5C, 0x5C, 0),    qRgb(0xFF, 0xFF, 0),    qRgb(0, 0xFF, 0)};

// Only alpha decides; the colour bits of a clear pixel are ignored.
bool IsTransparent(QRgb pixel) {
    return qAlpha(pixel) == 0;
}

} // namespace

// Picture 0 stands for the polygon's own colour and the patterns start at 1, so loops over
// patterns begin there. The picker has one item more than there are pictures, because "no fill"
// comes first without one; its numbers therefore run two behind the item index.
class BrushPatternsTest : public QObject {
    Q_OBJECT
private slots:
    void TwentyEightPicturesOf32Pixels() {
        const std::vector<QImage> images = StandardBrushImages();
        QCOMPARE(images.size(), size_t(28));
        for (const QImage& image : images) {
            QCOMPARE(image.size(), QSize(32, 32));
            QVERIFY(image.hasAlphaChannel());
        }
    }

    void PictureZeroIsSolidGreen() {
        // Taken as a copy: the vector is a temporary that ends with this statement, and a
        // reference into it would dangle.
        const QImage ownColor = StandardBrushImages().front();
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(ownColor.pixel(x, y), qRgb(0x00, 0xFF, 0x00));
    }

    // Every pattern is a 16 x 16 design at double size, in the palette, on a transparent ground.
    void PatternsAreDoubledDesignsOnTransparentGround() {
        const std::vector<QImage> images = StandardBrushImages();
        // Picture 0 is left out because it is opaque throughout and would fail the check for clear
        // pixels below.
        for (size_t k = 1; k < images.size(); ++k) {
            const QImage& image = images[k];
            int drawn = 0;
            int clear = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    // Clearing the lowest bit gives the top left pixel of the 2 x 2 block, so (13,
                    // 7) is compared with (12, 6). If all blocks are uniform, the picture is a
                    // doubled 16 x 16 design.
                    QCOMPARE(pixel, image.pixel(x & ~1, y & ~1));
                    if (IsTransparent(pixel)) {
                        ++clear;
                        continue;
                    }
                    ++drawn;
                    // The palette entries come from qRgb and have full alpha, so alpha is forced
                    // to FF here and the lookup compares the colour alone.
                    QVERIFY2(kPalette.contains(pixel | 0xFF000000), qPrintable(QString::number(k)));
                }
            // A blank tile fails on drawn and a filled one on clear; the message is the picture's
            // number.
            QVERIFY2(drawn > 0 && clear > 0, qPrintable(QString::number(k)));
        }
    }

    void PatternsDifferFromEachOther() {
        const std::vector<QImage> images = StandardBrushImages();
        // Starting b after a compares each pair once, 351 pairs for 27 patterns.
        for (size_t a = 1; a < images.size(); ++a)
            for (size_t b = a + 1; b < images.size(); ++b)
                QVERIFY2(images[a] != images[b], qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    }

    // Motifs that fill the whole tile: checkerboards and stripes.
    void WholeTileMotifs() {
        const std::vector<QImage> images = StandardBrushImages();
        const QImage& yellowBoard = images[4];
        QCOMPARE(yellowBoard.pixel(0, 0), qRgb(0xFF, 0xFF, 0));
        // Pixel 2 is design pixel 1, as each design pixel is two wide. The three probes are design
        // pixels (0, 0), (1, 0) and (1, 1): drawn, clear, drawn.
        QVERIFY(IsTransparent(yellowBoard.pixel(2, 0)));
        QCOMPARE(yellowBoard.pixel(2, 2), qRgb(0xFF, 0xFF, 0));
        // Pixel (30, 30) belongs to design pixel (15, 15), the last one, so the motif has to reach
        // the far corner.
        QCOMPARE(images[25].pixel(30, 30), qRgb(0, 0xFF, 0));
        const QImage& verticalLines = images[18];
        for (int y = 0; y < 32; ++y) {
            QCOMPARE(verticalLines.pixel(12, y), qRgb(0, 0, 0xFF));
            QVERIFY(IsTransparent(verticalLines.pixel(10, y)));
        }
        const QImage& horizontalLines = images[23];
        for (int x = 0; x < 32; ++x) {
            // Rows 16 and 17 both come from design row 8, and row 18 begins design row 9, so the
            // stripe must end exactly here.
            QCOMPARE(horizontalLines.pixel(x, 17), qRgb(0, 0, 0xFF));
            QVERIFY(IsTransparent(horizontalLines.pixel(x, 18)));
        }
    }

    void PickerHoldsTwentyNineItems() {
        EditorFixture editor;
        QComboBox* picker = editor.Find<QComboBox>("JvImageComboBox1");
        QCOMPARE(picker->count(), 29);
        QCOMPARE(picker->itemText(0), QStringLiteral("Нет заливки (-2)"));
        // "No fill" is the one item without an icon; the loop below requires one for the rest.
        QVERIFY(picker->itemIcon(0).isNull());
        QCOMPARE(picker->itemText(1), QStringLiteral("Заливка цветом полигона (-1)"));
        for (int item = 1; item < 29; ++item) {
            QVERIFY(!picker->itemIcon(item).isNull());
            // Item 1 has words instead of a number and is checked above; from item 2 on the text
            // is the index less two.
            if (item >= 2)
                QCOMPARE(picker->itemText(item), QString::number(item - 2));
        }
        QCOMPARE(picker->itemText(28), QStringLiteral("26"));
    }

    // The picker follows the pictures in use: a shorter list gives fewer items.
    void PickerFollowsThePictureList() {
        QComboBox picker;
        std::vector<QImage> images = StandardBrushImages();
        // Five pictures are the solid one and four patterns, which gives the two worded items and
        // the numbers 0 to 3.
        images.resize(5);
        FillBrushCombo(picker, images);
        QCOMPARE(picker.count(), 6);
        QCOMPARE(picker.itemText(5), QStringLiteral("3"));
        // The second fill must replace the first: appending would leave 35 items.
        FillBrushCombo(picker, StandardBrushImages());
        QCOMPARE(picker.count(), 29);
    }
};

QTEST_MAIN(BrushPatternsTest)
#include "brush_patterns_test.moc"
