#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace pelvar {

// What is said of a file that is no brush strip.
inline constexpr const char* kNotABrushStrip = "Неправильный формат файла!";

// "Файл кистей "<path>"" (FilePlaceOfKind): how messages name a strip file.
std::string BrushFileTitle(const std::string& path);

// The most memory a brush strip may take as a picture, decoded or cut into tiles.
constexpr qint64 kBrushStripMemoryLimit = 64 * 1024 * 1024;

// Whether the bytes begin as a brush strip: the PNG signature, then a header chunk whose width
// and height are below 65536, the height not 0 and the width a whole multiple of the height.
bool IsBrushStrip(QByteArrayView bytes);

// The brush pictures of a strip of square tiles: picture 0 the polygon-colour square on a white
// canvas of the strip's height (not scaled), then the tiles left to right with pure white
// (FFFFFF) transparent.
std::vector<QImage> BrushStripImages(const QImage& strip);

// The brush pictures of the PNG strip in this file; nothing when its bytes fail IsBrushStrip, hold
// a chunk that runs past their end, do not decode or would take more than kBrushStripMemoryLimit. A
// file that cannot be read (missing, no permission, no regular file, too large) throws PelvarError
// naming it and saying why.
std::optional<std::vector<QImage>> ReadBrushStrip(const QString& fileName);

} // namespace pelvar
