#pragma once

#include <QImage>

#include <vector>

namespace pelvar {

constexpr int kBrushImageSize = 32;
constexpr int kStandardBrushCount = 28;

// The standard brush pictures: image 0 is the solid green square that stands for filling with
// the polygon's own colour, image k (1..27) is brush pattern k - 1. Each pattern is a 16 x 16
// design at double size on a transparent background, so it repeats every 32 pixels when tiled.
// The preview keys out the colour of a picture's bottom-left pixel: every design leaves it empty.
std::vector<QImage> StandardBrushImages();

// Standard image 0: the solid green square that stands for filling with the polygon's colour.
QImage OwnColorImage();

// A brush picture as the preview tiles it over polygons: every pixel of the colour of its
// bottom-left pixel made transparent.
QImage WithoutKeyColor(const QImage& picture);

} // namespace pelvar
