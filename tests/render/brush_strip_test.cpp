// Brush strips: the header check on the file's bytes, the tiles cut from a strip, and the files
// that are refused.
#include "core/model/errors.h"
#include "render/brush_patterns.h"
#include "render/brush_strip.h"
#include "tests/core/support/child_process.h"
#include "tests/render/brush_strips.h"
#include "tests/render/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <ostream>

namespace pelvar {
namespace {

using namespace strip_test;

// One input for IsBrushStrip. The bytes come from a plain function pointer, which a lambda without
// captures converts to, so they are built when the test runs and not when the cases are
// registered.
struct HeaderCase {
    const char* name;
    QByteArray (*bytes)();
    bool passes;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class StripHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(StripHeader, PassesOnlyASquareTiledPngBelow65536) {
    EXPECT_EQ(IsBrushStrip(GetParam().bytes()), GetParam().passes);
}

// 100 is no multiple of 30, while 70000 is a multiple of 10, so that case can fail only on the
// size limit. The height fills bytes 20 to 23, so left(23) drops its last byte. GoogleTest needs
// the names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StripHeader,
    ::testing::Values(
        HeaderCase{"Strip270x10", [] { return PngHeaderOnly(270, 10); }, true},
        HeaderCase{"OneTile", [] { return PngHeaderOnly(1, 1); }, true},
        HeaderCase{"Largest65535", [] { return PngHeaderOnly(65535, 65535); }, true},
        HeaderCase{"EncodedStrip", [] { return StripPng(3, 8); }, true},
        HeaderCase{"WidthNoMultiple100x30", [] { return PngHeaderOnly(100, 30); }, false},
        HeaderCase{"HeightZero", [] { return PngHeaderOnly(10, 0); }, false},
        HeaderCase{"Width70000x10", [] { return PngHeaderOnly(70000, 10); }, false},
        // 70,000 is 4,464 in its low half, a multiple of 16.
        HeaderCase{"Width70000x16", [] { return PngHeaderOnly(70000, 16); }, false},
        // Both low halves are 0.
        HeaderCase{"Side65536", [] { return PngHeaderOnly(65536, 65536); }, false},
        HeaderCase{"Jpeg", [] { return EncodedImage(StripImage(3, 8), "JPEG"); }, false},
        HeaderCase{"CutInTheHeight", [] { return PngHeaderOnly(270, 10).left(23); }, false},
        HeaderCase{"SignatureOnly", [] { return PngHeaderOnly(270, 10).left(8); }, false},
        HeaderCase{"Empty", [] { return QByteArray(); }, false}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// In a 10-pixel tile StripImage paints pixels 0 to 4 each way and leaves 5 to 9 white. Hence (4,
// 4) is the last painted pixel, and (5, 0) and (0, 9) have to come out transparent.
TEST(StripTiles, PictureZeroThenTheTilesWithWhiteTransparent) {
    QImage strip = StripImage(27, 10);
    // This pixel belongs to tile 0, which becomes picture 1. It differs from white by one step of
    // red, so a match with any tolerance would lose it.
    strip.setPixelColor(9, 9, QColor(0xFE, 0xFF, 0xFF)); // near white stays
    const std::vector<QImage> pictures = BrushStripImages(strip);
    // ASSERT ends the test here on a wrong count; the indexing below would otherwise run past the
    // end of the vector.
    ASSERT_EQ(pictures.size(), 28u);
    for (const QImage& picture : pictures)
        EXPECT_EQ(picture.size(), QSize(10, 10));
    EXPECT_EQ(pictures[0].pixel(9, 9), qRgb(0x00, 0xFF, 0x00)) << "the square, cut to 10 x 10";
    for (int k = 0; k < 27; ++k) {
        const QImage& tile = pictures[size_t(k) + 1];
        EXPECT_EQ(tile.pixel(0, 0), TileColor(k)) << k;
        EXPECT_EQ(tile.pixel(4, 4), TileColor(k)) << k;
        EXPECT_EQ(qAlpha(tile.pixel(5, 0)), 0) << k;
        EXPECT_EQ(qAlpha(tile.pixel(0, 9)), 0) << k;
    }
    EXPECT_EQ(pictures[1].pixel(9, 9), qRgb(0xFE, 0xFF, 0xFF));
    // The same corner of tile 1 was left pure white, so it is transparent where the near-white one
    // above stayed opaque.
    EXPECT_EQ(qAlpha(pictures[2].pixel(9, 9)), 0);
}

// The green square covers pixels 0 to 31 of the 40 x 40 picture. The comparison with qRgb includes
// alpha, so the white around it in picture 0 must be opaque, unlike the white of a tile. Pixel 19
// is the last painted one of a 40-pixel tile.
TEST(StripTiles, TallTilesPutTheSquareOnWhiteUnscaled) {
    const std::vector<QImage> pictures = BrushStripImages(StripImage(2, 40));
    ASSERT_EQ(pictures.size(), 3u);
    const QImage& square = pictures[0];
    EXPECT_EQ(square.size(), QSize(40, 40));
    EXPECT_EQ(square.pixel(0, 0), qRgb(0x00, 0xFF, 0x00));
    EXPECT_EQ(square.pixel(31, 31), qRgb(0x00, 0xFF, 0x00));
    EXPECT_EQ(square.pixel(32, 0), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(square.pixel(0, 32), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(pictures[2].pixel(19, 19), TileColor(1));
}

// Gives each test its own temporary folder, which is removed with the fixture. The path returned
// by Written is therefore valid only while the test runs.
class StripFile : public ::testing::Test {
protected:
    // The file name is fixed, so a second call in one test overwrites the first file.
    QString Written(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("brushes.png"));
        EXPECT_TRUE(WriteFile(path, bytes));
        return path;
    }
    QString WrittenPng(const QImage& image) { return Written(EncodedImage(image, "PNG")); }

private:
    QTemporaryDir dir_;
};

TEST_F(StripFile, AStripReadsIntoItsTiles) {
    const std::optional<std::vector<QImage>> pictures = ReadBrushStrip(Written(StripPng(27, 10)));
    ASSERT_TRUE(pictures.has_value());
    // Reading from disk must give the same pictures as cutting the strip in memory, which ties
    // this test to the pixel checks of BrushStripImages above.
    EXPECT_EQ(*pictures, BrushStripImages(StripImage(27, 10)));
}

// The RGBA64 image is saved with 16 bits per channel, so white arrives as 0xFFFF rather than 0xFF.
// Picture 2 is tile 1: its painted corner keeps its colour and its white corner is transparent.
TEST_F(StripFile, SixteenBitWhiteIsTransparentToo) {
    const std::optional<std::vector<QImage>> pictures =
        ReadBrushStrip(WrittenPng(StripImage(2, 10, QImage::Format_RGBA64)));
    ASSERT_TRUE(pictures.has_value());
    ASSERT_EQ(pictures->size(), 3u);
    EXPECT_EQ((*pictures)[2].pixel(0, 0), TileColor(1));
    EXPECT_EQ(qAlpha((*pictures)[2].pixel(9, 9)), 0);
}

struct RefusedCase {
    const char* name;
    QByteArray (*bytes)();
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedStrip : public ::testing::TestWithParam<RefusedCase> {};

// A file that can be read but is no usable strip gives an empty optional and no exception. Files
// that cannot be read at all throw instead, as the UnreadableStrip cases show.
TEST_P(RefusedStrip, GivesNoPictures) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brushes.png"));
    ASSERT_TRUE(WriteFile(path, GetParam().bytes()));
    EXPECT_FALSE(ReadBrushStrip(path).has_value());
}

// Makes a picture of one byte per pixel, so its PNG can pass for a strip of any size while its
// decoded tiles take more memory than the source.
QByteArray Gray(int width, int height) {
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0x80);
    return EncodedImage(image, "PNG");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedStrip,
    ::testing::Values(
        RefusedCase{"WidthNoMultiple100x30",
                    [] { return EncodedImage(StripImage(1, 30).copy(0, 0, 100, 30), "PNG"); }},
        RefusedCase{"JpegNamedPng", [] { return EncodedImage(StripImage(3, 8), "JPEG"); }},
        RefusedCase{"Truncated",
                    [] {
                        // Half of the bytes still hold the whole header, so the header check
                        // passes and the refusal has to come from decoding.
                        const QByteArray png = StripPng(27, 10);
                        return png.left(png.size() / 2);
                    }},
        RefusedCase{"HeaderOf70000x10", [] { return PngHeaderOnly(70000, 10); }},
        // A text chunk after the header that claims 2 GB in a file of a few hundred bytes.
        RefusedCase{"ChunkLongerThanTheFile",
                    [] {
                        const QByteArray png = StripPng(3, 10);
                        // The 14 bytes are a 4-byte big-endian length, the 4-byte type tEXt and 6
                        // bytes of text. The explicit count makes the array independent of any
                        // terminator.
                        QByteArray chunk("\x7f\xff\xff\xf0tEXtPelvar", 14);
                        // The header ends at byte 33: 8 of signature, then a chunk of 4 + 4 + 13 +
                        // 4 bytes. The false chunk goes right behind it, so the header itself
                        // stays valid.
                        return png.left(33) + chunk + png.mid(33);
                    }},
        RefusedCase{"HeaderWithoutPicture", [] { return PngHeaderOnly(270, 10); }},
        // 2,049 x 8,196 pixels are 64 MB and 65,552 bytes as tiles.
        RefusedCase{"Beyond64MB", [] { return Gray(8196, 2049); }},
        // 2,900 x 2,900 16-bit pixels take 8 bytes each while decoded.
        RefusedCase{"SixteenBitBeyond64MB",
                    [] {
                        // 2,900 x 2,900 x 8 is 67,280,000 bytes, above the limit of 67,108,864. At
                        // 4 bytes a pixel it would be 33,640,000 and fit, so this case depends on
                        // the 16-bit depth being counted.
                        QImage image(2900, 2900, QImage::Format_RGBA64);
                        image.fill(Qt::white);
                        return EncodedImage(image, "PNG");
                    }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// 8,192 x 2,048 x 4 is 67,108,864 bytes, exactly 64 MB, so the limit is inclusive. The strip holds
// four tiles, which with picture 0 makes five.
TEST_F(StripFile, ExactlySixtyFourMegabytesAreTaken) {
    const std::optional<std::vector<QImage>> pictures = ReadBrushStrip(Written(Gray(8192, 2048)));
    ASSERT_TRUE(pictures.has_value());
    EXPECT_EQ(pictures->size(), 5u);
}

struct UnreadableCase {
    const char* name;
    // Makes what stands at the path in a fresh folder, or names another path.
    std::string (*make)(const std::string& inFolder);
    // Only the middle of the message: the test puts the file's path in front and the full stop
    // behind.
    const char* reason;
};
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableStrip : public ::testing::TestWithParam<UnreadableCase> {};

// A FIFO without a writer or an endless device would hang the read: it runs in a child that an
// alarm ends, so a blocking read fails the test instead of hanging it.
TEST_P(UnreadableStrip, ThrowsNamingTheFileAndTheReasonAtOnce) {
    QTemporaryDir dir;
    const std::string path =
        GetParam().make(dir.filePath(QStringLiteral("brushes.png")).toStdString());
    const std::string expected =
        "Файл кистей \"" + path + "\" не удалось прочитать: " + GetParam().reason + ".";
    // A failed EXPECT in the child would not reach this process, so the outcome travels as the
    // exit status: 0 for the expected message, 2 for another PelvarError message, 3 for no
    // exception.
    const pelvar::testing::ChildEnd end = pelvar::testing::RunInChild(
        [&] {
            try {
                ReadBrushStrip(QString::fromStdString(path));
            } catch (const PelvarError& error) {
                return error.what() == expected ? 0 : 2;
            }
            return 3;
        },
        10);
    // The signal is checked apart from the status, so that a child ended by the alarm is told from
    // one that finished with a wrong result.
    EXPECT_EQ(end.signal, 0) << "the read blocked";
    EXPECT_EQ(end.status, 0);
}

// Missing returns the path without creating anything there, and Device ignores the folder and
// names a path outside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableStrip,
    ::testing::Values(UnreadableCase{"Missing", [](const std::string& path) { return path; },
                                     "нет такого файла или папки"},
                      UnreadableCase{"Fifo",
                                     [](const std::string& path) {
                                         ::mkfifo(path.c_str(), 0644);
                                         return path;
                                     },
                                     "это не обычный файл"},
                      UnreadableCase{"Folder",
                                     [](const std::string& path) {
                                         std::filesystem::create_directory(path);
                                         return path;
                                     },
                                     "это папка"},
                      UnreadableCase{"Device",
                                     [](const std::string&) { return std::string("/dev/zero"); },
                                     "это не обычный файл"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace pelvar
