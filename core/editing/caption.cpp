/*
 * Converts captions from UTF-8 source text to cp1251.
 */
#include "core/editing/caption.h"

#include "core/model/text.h"

namespace pelvar {

std::string Caption(std::string_view utf8) {
    return Utf8ToCp1251(std::string(utf8));
}

} // namespace pelvar
