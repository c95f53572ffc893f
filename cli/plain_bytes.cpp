#include "cli/plain_bytes.h"

#include <cstdint>
#include <cstring>

namespace pelvar::cli {

namespace {

constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kHighBits = 0x8080808080808080;

// Whether a byte of the word is below n (at most 0x80): exact as a yes or no.
bool HasByteBelow(uint64_t word, uint64_t n) {
    return ((word - kOnes * n) & ~word & kHighBits) != 0;
}

bool HasByte(uint64_t word, unsigned char byte) {
    return HasByteBelow(word ^ (kOnes * byte), 1);
}

bool IsSpecial(char c, char a, char b) {
    return static_cast<unsigned char>(c) < 0x20 || c == a || c == b;
}

} // namespace

size_t NextSpecialByte(std::string_view text, size_t from, char a, char b) {
    size_t i = from;
    for (; i + sizeof(uint64_t) <= text.size(); i += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (HasByteBelow(word, 0x20) || HasByte(word, static_cast<unsigned char>(a)) ||
            HasByte(word, static_cast<unsigned char>(b)))
            break;
    }
    while (i < text.size() && !IsSpecial(text[i], a, b))
        ++i;
    return i;
}

} // namespace pelvar::cli
