#pragma once

#include <QColor>

#include <string_view>

namespace pelvar {

// The opaque colour of an RRGGBB text: a pair that is missing or no hexadecimal number counts as
// FF. Named colours must already be codes (ColorToHex).
QColor DrawingColor(std::string_view rrggbb);

// The background a surface takes for a colour value (a code or a colour name): that colour when
// it is a valid colour, otherwise the system's button-face colour.
QColor SurfaceColor(std::string_view value);

QColor ButtonFaceColor();

} // namespace pelvar
