#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pelvar {

struct RgbColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const RgbColor&) const = default;
};

// The colour a swatch shows for a colour word (six hexadecimal digits or a ColorTable name);
// none when the word is no valid colour, so the swatch is cleared.
std::optional<RgbColor> SwatchColor(std::string_view word);

} // namespace pelvar
