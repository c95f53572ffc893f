/*
 * Encodes the image through a buffer into memory; a failed write discards any bytes that already
 * arrived.
 */
#include "render/png_bytes.h"

#include <QBuffer>
#include <QImageWriter>

namespace pelvar {

std::optional<std::string> PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(image))
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace pelvar
