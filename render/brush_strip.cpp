#include "render/brush_strip.h"

#include "core/model/errors.h"
#include "core/model/message_place.h"
#include "core/model/text_file.h"
#include "render/brush_patterns.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace pelvar {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = 8;
constexpr qsizetype kWidthAt = 16; // in the header chunk, which follows the signature
constexpr qsizetype kHeightAt = 20;
constexpr quint32 kSideLimit = 65536;

quint32 BigEndian32(QByteArrayView bytes, qsizetype at) {
    quint32 value = 0;
    // The cast to quint8 keeps a byte of 0x80 or more from being sign-extended over the higher
    // bits. Bytes 00 00 01 20 give 288.
    for (qsizetype k = at; k < at + 4; ++k)
        value = value << 8 | quint8(bytes[k]);
    return value;
}

// Needs a strip already in ARGB32, since rows are read as QRgb. With a side of 32, tile 2 starts
// at x = 64. The mask ignores alpha, so half-transparent white is cleared too.
QImage Tile(const QImage& strip, int k) {
    const int side = strip.height();
    QImage tile = strip.copy(k * side, 0, side, side);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < side; ++x)
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return tile;
}

QImage OwnColorOnCanvas(int side) {
    QImage canvas(side, side, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter(&canvas).drawImage(0, 0, OwnColorImage());
    return canvas;
}

// Every chunk up to the end chunk lies within the file. The decoder takes a chunk's stated length
// on trust and reserves that much, up to gigabytes, for a few bytes that claim it.
bool ChunksFitTheFile(QByteArrayView bytes) {
    constexpr qsizetype kFrame = 12; // length, type and checksum around a chunk's data
    qsizetype at = kSignatureSize;
    while (at + kFrame <= bytes.size()) {
        const qint64 length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - kFrame)
            return false;
        if (bytes.sliced(at + 4, 4) == QByteArrayView("IEND"))
            return true;
        at += kFrame + length;
    }
    return at == bytes.size();
}

// What the picture takes decoded in its own format, and as tiles of four bytes a pixel.
qint64 PictureMemory(const QImageReader& reader) {
    const QSize size = reader.size();
    const int bits = std::max(int(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel()), 32);
    // Widening to qint64 first keeps the product from overflowing int. 4096 x 4096 at 32 bits is
    // exactly 64 MiB, which the limit still admits.
    return qint64(size.width()) * size.height() * bits / 8;
}

} // namespace

bool IsBrushStrip(QByteArrayView bytes) {
    if (bytes.size() < kHeightAt + 4 ||
        !bytes.startsWith(QByteArrayView(kPngSignature, kSignatureSize)))
        return false;
    const quint32 width = BigEndian32(bytes, kWidthAt);
    const quint32 height = BigEndian32(bytes, kHeightAt);
    return height != 0 && width < kSideLimit && height < kSideLimit && width % height == 0;
}

std::vector<QImage> BrushStripImages(const QImage& strip) {
    const QImage pixels = strip.convertToFormat(QImage::Format_ARGB32);
    std::vector<QImage> images{OwnColorOnCanvas(pixels.height())};
    const int tiles = pixels.height() == 0 ? 0 : pixels.width() / pixels.height();
    for (int k = 0; k < tiles; ++k)
        images.push_back(Tile(pixels, k));
    return images;
}

std::string BrushFileTitle(const std::string& path) {
    return FilePlaceOfKind("кистей", path);
}

std::optional<std::vector<QImage>> ReadBrushStrip(const QString& fileName) {
    // Read through the one reader of files, which never blocks on a FIFO or a device.
    const std::string path = fileName.toStdString();
    std::string reason;
    std::optional<std::string> bytes = ReadFileBytes(path, &reason);
    if (!bytes)
        throw PelvarError(BrushFileTitle(path) + " не удалось прочитать: " + reason + ".");
    const QByteArray data = QByteArray::fromRawData(bytes->data(), qsizetype(bytes->size()));
    if (!IsBrushStrip(data) || !ChunksFitTheFile(data))
        return std::nullopt;
    QBuffer file;
    file.setData(data);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, "png");
    // Measured from the header, before a single pixel is decoded.
    if (!reader.size().isValid() || PictureMemory(reader) > kBrushStripMemoryLimit)
        return std::nullopt;
    QImage strip;
    if (!reader.read(&strip))
        return std::nullopt;
    return BrushStripImages(strip);
}

} // namespace pelvar
