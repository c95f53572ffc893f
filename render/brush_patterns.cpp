#include "render/brush_patterns.h"

#include <QColor>

#include <string>

namespace pelvar {

namespace {

using Design = std::vector<std::string>; // 16 rows of 16 design pixels

QColor DesignColor(char c) {
    switch (c) {
    case 'k':
        return QColor(0x00, 0x00, 0x00);
    case '1':
        return QColor(0x40, 0x40, 0x40);
    case '2':
        return QColor(0x80, 0x80, 0x80);
    case '3':
        return QColor(0xC0, 0xC0, 0xC0);
    case 'b':
        return QColor(0x00, 0x00, 0xFF);
    case 'o':
        return QColor(0x80, 0x80, 0x00);
    case 'O':
        return QColor(0x5C, 0x5C, 0x00);
    case 'y':
        return QColor(0xFF, 0xFF, 0x00);
    case 'g':
        return QColor(0x00, 0xFF, 0x00);
    default:
        return QColor(Qt::transparent);
    }
}

// An 8 x 8 motif in the top-left quarter of an otherwise empty design.
Design TopLeft(const Design& quarter) {
    Design design(16, std::string(16, '.'));
    for (int row = 0; row < 8; ++row)
        design[row].replace(0, 8, quarter[row]);
    return design;
}

// The same 8 x 8 motif in the top-left and the bottom-right quarter.
Design Diagonal(const Design& quarter) {
    Design design = TopLeft(quarter);
    for (int row = 0; row < 8; ++row)
        design[row + 8].replace(8, 8, quarter[row]);
    return design;
}

Design Checkerboard(char c) {
    Design design;
    for (int row = 0; row < 16; ++row) {
        std::string line(16, '.');
        for (int column = row % 2; column < 16; column += 2)
            line[column] = c;
        design.push_back(line);
    }
    return design;
}

// Lines two image pixels wide every eight pixels, none through the bottom-left pixel.
Design Stripes(bool vertical) {
    Design design(16, std::string(16, '.'));
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            if ((vertical ? column + 2 : row) % 4 == 0)
                design[row][column] = 'b';
    return design;
}

// Brush patterns 0 to 26 after their motifs.
std::vector<Design> PatternDesigns() {
    return {
        // 0: short black strokes over the whole tile
        {"................", "..k.........k...", "..k..........k..", "......k.........",
         ".......k........", "k...............", "k..........k....", "...........k....",
         "....k...........", ".....k..........", "..........k.....", ".........k......",
         ".k..............", ".k...........k..", "......k......k..", ".......k........"},
        // 1: a black and grey tuft
        TopLeft({"........", "..2...2.", "...k.2.2", ".2.k.k..", "..kk.k.2", "...kkkk.", "....kk..",
                 "........"}),
        // 2: an olive plus sign in the corner
        TopLeft({"..o.....", "..o.....", "ooOoo...", "..o.....", "..o.....", "........", "........",
                 "........"}),
        // 3: a yellow checkerboard
        Checkerboard('y'),
        // 4: an arch with a foot to the right
        TopLeft({"........", "..kkk...", ".k...k..", ".k...k..", ".k...k..", ".k...kk.", "........",
                 "........"}),
        // 5: branched stems
        Diagonal({"........", "..k.k...", "...k..k.", "...k.k..", "...kk...", "...k....",
                  "...k....", "........"}),
        // 6: rings on a base line
        Diagonal({"........", "..kk....", ".k..k...", ".k..k...", "..kk....", "kkkkkk..",
                  "........", "........"}),
        // 7: corner marks
        Diagonal({"........", ".k......", ".k......", ".k......", ".k......", ".kkkk...",
                  "........", "........"}),
        // 8: three short vertical strokes
        Diagonal({"........", "........", ".k.k.k..", ".k.k.k..", ".k.k.k..", "........",
                  "........", "........"}),
        // 9: a fan of strokes, a tuft of grass
        TopLeft({"........", "k..k..k.", ".k.k.k..", ".k.k.k..", "..kkk...", "...k....", "........",
                 "........"}),
        // 10: blue lines with bushes on them
        {"...k............", "..kkk.......kk..", "bbbbbbbbbbbbbbbb", "................",
         "........k.......", ".......kkk......", "bbbbbbbbbbbbbbbb", "................",
         ".............k..", "..kk........kkk.", "bbbbbbbbbbbbbbbb", "................",
         ".....k..........", "....kkk.........", "bbbbbbbbbbbbbbbb", "................"},
        // 11: two short vertical strokes
        Diagonal({"........", "........", "..k.k...", "..k.k...", "........", "........",
                  "........", "........"}),
        // 12: a reed, a stem with side strokes at its foot
        TopLeft({"....k...", "....k...", "....k...", "....k...", "....k...", ".k..k..k", "..k.k.k.",
                 "...kkk.."}),
        // 13: a ring left of the quarter's centre
        TopLeft({"........", "........", ".kk.....", "k..k....", "k..k....", ".kk.....", "........",
                 "........"}),
        // 14: a black and grey tree
        TopLeft({"...22...", "..2322..", ".222222.", "..2222..", "...kk...", "...kk...", "..kkkk..",
                 "........"}),
        // 15: blue lines with tufts in two quarters
        {"................", "................", "bbbbbbbbbbbbbbbb", "................",
         ".k.k.k..........", "..kkk...........", "bbbbbbbbbbbbbbbb", "................",
         "................", "................", "bbbbbbbbbbbbbbbb", "................",
         ".........k.k.k..", "..........kkk...", "bbbbbbbbbbbbbbbb", "................"},
        // 16: reeds with blue strokes beside them
        Diagonal({"........", "...k....", "...k....", ".k.k.k..", "..kkk...", "bb...bb.",
                  "........", "........"}),
        // 17: blue vertical lines
        Stripes(true),
        // 18: grey dots over the whole tile
        {"................", "..2.......2.....", "......3.......2.", "................",
         ".2.........2....", "........2.......", "....3...........", "..............2.",
         "..........2.....", ".2..............", "......2.........", ".............3..",
         "...2............", "..........2.....", "......2.........", "..............2."},
        // 19: a black and grey rock
        TopLeft({"........", "...kkk..", "..k233k.", ".k2223k.", ".k2222k.", "kkkkkkkk", "........",
                 "........"}),
        // 20: dots and a diamond
        TopLeft({"k.....k.", "........", "...k....", "..k.k...", ".k...k.k", "..k.k...", "...k....",
                 "k......."}),
        // 21: filled right triangles
        Diagonal({"........", ".k......", ".kk.....", ".kkk....", ".kkkk...", ".kkkkk..",
                  "........", "........"}),
        // 22: blue horizontal lines
        Stripes(false),
        // 23: dots beside a black and grey post
        TopLeft({"........", "..kk....", "..23.k..", "..23....", "..23.k..", "..23....", "..kk.k..",
                 "........"}),
        // 24: a green checkerboard
        Checkerboard('g'),
        // 25: a black and grey chain link
        TopLeft({"........", ".kkk....", "k...k...", "k..222..", "k.2.k.2.", ".kkk..2.", "...2..2.",
                 "....22.."}),
        // 26: a slope mark, a right triangle outline
        TopLeft({"........", ".k......", ".kk.....", ".k.k....", ".k..k...", ".kkkkk..", "........",
                 "........"}),
    };
}

QImage DrawDesign(const Design& design) {
    QImage image(kBrushImageSize, kBrushImageSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column) {
            const QRgb pixel = DesignColor(design[row][column]).rgba();
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    image.setPixel(column * 2 + dx, row * 2 + dy, pixel);
        }
    return image;
}

} // namespace

std::vector<QImage> StandardBrushImages() {
    std::vector<QImage> images{OwnColorImage()};
    for (const Design& design : PatternDesigns())
        images.push_back(DrawDesign(design));
    return images;
}

QImage OwnColorImage() {
    QImage ownColor(kBrushImageSize, kBrushImageSize, QImage::Format_ARGB32);
    ownColor.fill(QColor(0x00, 0xFF, 0x00));
    return ownColor;
}

QImage WithoutKeyColor(const QImage& picture) {
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    if (keyed.isNull())
        return keyed;
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return keyed;
}

} // namespace pelvar
