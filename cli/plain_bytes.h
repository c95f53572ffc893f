#pragma once

#include <cstddef>
#include <string_view>

namespace pelvar::cli {

// The position of the first byte of text from `from` on that is a control character (below
// 0x20) or one of the two bytes given; text.size() when there is none. Many bytes a step: the
// texts written out are large and have few such bytes.
size_t NextSpecialByte(std::string_view text, size_t from, char a, char b);

} // namespace pelvar::cli
