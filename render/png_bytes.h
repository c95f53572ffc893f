#pragma once

#include <QImage>

#include <optional>
#include <string>

namespace pelvar {

// A page image as the bytes of the PNG file that `pelvar-cli render` writes and the preview
// window saves: one encoding for both, so the two files are the same. Nothing when it cannot be
// encoded.
std::optional<std::string> PngBytes(const QImage& image);

// Why a page image was not saved when it could not be encoded.
inline constexpr char kPngNotEncoded[] = "рисунок не удалось записать в формате PNG";

} // namespace pelvar
