// Brush strip files for the tests: PNG strips of coloured tiles, and bytes that only look like
// one.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

namespace pelvar::strip_test {

// The colour that tile k paints its top-left quarter in; the rest of the tile is white.
inline QRgb TileColor(int k) {
    return qRgb(k * 9 % 256, 0x80, 255 - k * 9 % 256);
}

// A strip of square tiles, side pixels high.
inline QImage StripImage(int tiles, int side, QImage::Format format = QImage::Format_RGB32) {
    QImage strip(tiles * side, side, format);
    strip.fill(Qt::white);
    for (int k = 0; k < tiles; ++k)
        for (int y = 0; y < (side + 1) / 2; ++y)
            for (int x = 0; x < (side + 1) / 2; ++x)
                strip.setPixelColor(k * side + x, y, QColor(TileColor(k)));
    return strip;
}

inline QByteArray EncodedImage(const QImage& image, const char* format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

inline QByteArray StripPng(int tiles, int side) {
    return EncodedImage(StripImage(tiles, side), "PNG");
}

// The PNG signature and a header chunk of this size, and no picture.
inline QByteArray PngHeaderOnly(quint32 width, quint32 height) {
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    bytes += QByteArray(8, '\0');
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    bytes += QByteArray("\x08\x06\0\0\0\0\0\0\0", 9); // depth, colour type, ..., CRC
    return bytes;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace pelvar::strip_test
