/*
 * Turns a colour word into three bytes: an invalid word gives none, and a valid one becomes hex
 * text whose digit pairs are read at offsets 0, 2 and 4.
 */
#include "core/editing/swatch.h"

#include "core/model/value_grammar.h"
#include "core/model/words.h"

#include <string>

namespace pelvar {

std::optional<RgbColor> SwatchColor(std::string_view word) {
    if (!IsValidColor(word))
        return std::nullopt;
    const std::string hex = ColorToHex(word);
    auto pair = [&hex](size_t at) { return static_cast<uint8_t>(HexTextToInt(hex.substr(at, 2))); };
    return RgbColor{pair(0), pair(2), pair(4)};
}

} // namespace pelvar
