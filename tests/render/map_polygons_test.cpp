// The six area objects of the map page as drawn: which take the house edge colour for their
// outline, and where each writes its label, in VGA and at half size in QVGA.
#include "render/polygon_painter.h"
#include "tests/render/render_state.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using namespace render_test;

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

struct PolygonRow {
    const char* code;
    QRect area;       // VGA, around the row's points
    QPoint firstEdge; // VGA, the middle of the edge from its first point to its second
};

// Rows 1 to 4 are houses with straight edges, rows 5 and 6 curved areas.
const std::vector<PolygonRow> kRows = {
    {"6c", QRect(QPoint(10, 10), QPoint(50, 90)), QPoint(30, 10)},
    {"6d", QRect(QPoint(430, 10), QPoint(470, 90)), QPoint(450, 10)},
    {"6e", QRect(QPoint(10, 220), QPoint(90, 290)), QPoint(30, 220)},
    {"6f", QRect(QPoint(10, 300), QPoint(90, 370)), QPoint(75, 300)},
    {"17", QRect(QPoint(10, 110), QPoint(110, 200)), {}},
    {"48", QRect(QPoint(200, 220), QPoint(479, 639)), {}},
};

QRect Scaled(const QRect& area, bool vga) {
    return vga ? area : QRect(area.topLeft() / 2, area.bottomRight() / 2);
}

// Every row filled red with a black label, the house edges blue.
EditorState FilledScene(bool vga) {
    std::vector<TRecItem> entries = {Param("BackgroundColor", "white"),
                                     Param("HouseEdgeColor", "0000FF"),
                                     Param("PolygonLabelFont", "12 true")};
    for (const PolygonRow& row : kRows)
        entries.push_back(PolygonEntry(row.code, "-1 FF0000 black black"));
    return SceneState(13, vga, entries);
}

TEST(MapPolygons, HousesTakeTheHouseEdgeColorAndCurvedAreasTheirFillColor) {
    for (bool vga : {true, false}) {
        const QImage map = MapPage(FilledScene(vga));
        for (size_t i = 0; i < kRows.size(); ++i) {
            const PolygonRow& row = kRows[i];
            // Curves may swing a little beyond their points.
            const QRect around = Scaled(row.area, vga).adjusted(-6, -6, 6, 6) & map.rect();
            EXPECT_GT(CountColor(map, kRed, around), 0) << row.code << " vga " << vga;
            if (i < 4) {
                const QPoint edge = vga ? row.firstEdge : row.firstEdge / 2;
                EXPECT_EQ(Pixel(map, edge.x(), edge.y()), kBlue) << row.code << " vga " << vga;
                continue;
            }
            const int area = around.width() * around.height();
            EXPECT_EQ(CountColor(map, kBlue, around), 0) << row.code << " vga " << vga;
            EXPECT_EQ(CountColor(map, kRed, around) + CountColor(map, kWhite, around) +
                          CountColor(map, kBlack, around),
                      area)
                << row.code << " vga " << vga << ": its outline in its fill colour";
        }
    }
}

// Where the label of each row lies: each row writes the same text in a colour of its own.
const QColor kLabelColors[] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0xFF, 0x00),
                               QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0x00, 0xFF),
                               QColor(0x00, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0x00)};

EditorState LabelledScene(bool vga) {
    std::vector<TRecItem> entries = {Param("BackgroundColor", "white"),
                                     Param("HouseEdgeColor", "808080"),
                                     Param("PolygonLabelFont", "20 true")};
    for (size_t i = 0; i < kRows.size(); ++i) {
        const std::string color = kLabelColors[i].name().mid(1).toUpper().toStdString();
        TRecItem entry = PolygonEntry(kRows[i].code, "-2 808080 " + color + " " + color);
        entry.NAME = "Hg";
        entries.push_back(entry);
    }
    return SceneState(13, vga, entries);
}

// The offset from a label's origin to the box of its letters, as the polygon painter draws it.
QPoint LetterOffset(int size) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(kWhite);
    TPaintPolygon look;
    look.brush = -2;
    look.edgeColor = "808080";
    look.labelFill = look.labelEdge = "FF0000";
    look.fontSize = size;
    look.text = "Hg";
    QPainter painter(&image);
    PaintPolygon(painter, {QPoint(100, 100)}, look, {});
    painter.end();
    return ColorBounds(image, kRed, image.rect()).topLeft() - QPoint(100, 100);
}

TEST(MapPolygons, LabelsStandAtTheirOffsetsFromTheFirstPoint) {
    // The first point plus the label offset; QVGA halves both, dropping remainders (-35 gives
    // -17).
    const std::vector<QPoint> vgaOrigins = {{11, 12},  {431, 12}, {11, 222},
                                            {55, 302}, {11, 160}, {201, 589}};
    const std::vector<QPoint> qvgaOrigins = {{5, 6},    {215, 6}, {5, 111},
                                             {28, 151}, {5, 80},  {100, 294}};
    for (bool vga : {true, false}) {
        const QImage map = MapPage(LabelledScene(vga));
        const QPoint offset = LetterOffset(vga ? 20 : 10);
        for (size_t i = 0; i < kRows.size(); ++i) {
            const QRect letters = ColorBounds(map, kLabelColors[i], map.rect());
            ASSERT_FALSE(letters.isEmpty()) << kRows[i].code;
            EXPECT_EQ(letters.topLeft() - offset, (vga ? vgaOrigins : qvgaOrigins)[i])
                << kRows[i].code << " vga " << vga;
        }
    }
}

} // namespace
} // namespace pelvar
