// The brush strip reader on PNG files whose chunks all pass the checksum test, so a mutation
// reaches the decoder instead of being refused at its CRC: the header check and the decoding of
// any header, palette, transparency or scanlines. A strip that reads gives the own-colour square
// and one tile per square of the header's size, pure white left in none of the tiles; one that
// does not read is refused, never a crash. Reading takes a heap bounded by the reader's limit on
// the picture and the file's size.
//
// Input: a PNG file, repaired before reading (png_chunks.h): a chunk of the made-up type RAWD
// carries scanlines uncompressed.
#include "fuzz/fuzz_support.h"
#include "fuzz/heap_watch.h"
#include "fuzz/offscreen_gui.h"
#include "fuzz/png_chunks.h"
#include "render/brush_strip.h"

namespace {

using namespace pelvar;
using fuzz::Require;

// The header's 32-bit width or height, which IsBrushStrip has found there.
int HeaderSide(const std::string& png, size_t at) {
    uint32_t value = 0;
    for (size_t k = at; k < at + 4; ++k)
        value = value << 8 | uint8_t(png[k]);
    return int(value);
}

bool KeepsWhite(const QImage& tile) {
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if ((tile.pixel(x, y) & 0x00FFFFFF) == 0x00FFFFFF && qAlpha(tile.pixel(x, y)) != 0)
                return true;
    return false;
}

void RequireTiles(const std::string& png, const std::vector<QImage>& images) {
    Require(IsBrushStrip(QByteArrayView(png.data(), qsizetype(png.size()))));
    const int width = HeaderSide(png, 16);
    const int height = HeaderSide(png, 20);
    Require(images.size() == size_t(1 + width / height));
    for (size_t k = 0; k < images.size(); ++k) {
        Require(images[k].width() == height && images[k].height() == height);
        Require(k == 0 || !KeepsWhite(images[k]));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOffscreenGui();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string png =
        fuzz::RepairedPng(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string path = fuzz::WorkDir() + "strip.png";
    fuzz::WriteBytes(path, png);
    std::optional<std::vector<QImage>> images;
    {
        // The decoded picture, its copy in four bytes a pixel and the tiles, each within the
        // reader's limit, beside what the file holds.
        const fuzz::HeapLimit limit(4 * kBrushStripMemoryLimit + 4 * int64_t(png.size()));
        images = ReadBrushStrip(QString::fromStdString(path));
    }
    if (images)
        RequireTiles(png, *images);
    return 0;
}
