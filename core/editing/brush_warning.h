#pragma once

#include <optional>
#include <string>

namespace pelvar {

// What the brush picker says of a polygon's brush word it cannot show; texts are cp1251.

// When a polygon of the loaded file is shown: its brush lies beyond largest, the picker's last
// brush, or (no largest) is no valid brush value.
std::string LoadedBrushWarning(const std::string& brush, std::optional<int> largest);
// When the list of brush pictures was rebuilt and the shown polygon's brush lies beyond largest.
std::string RebuiltListBrushWarning(const std::string& brush, int largest);

} // namespace pelvar
