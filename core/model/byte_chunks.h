#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelvar {

// Reading a file looks at every byte of it for a few values (line breaks, blanks): a chunk of
// bytes at a time, each chunk answering with one bit per byte, the first byte in the lowest bit.

// Eight bytes in a 64-bit word, on any machine.
class WordChunk {
public:
    static constexpr size_t kSize = 8;

    explicit WordChunk(const char* bytes) {
        std::memcpy(&bytes_, bytes, sizeof bytes_);
        if constexpr (std::endian::native == std::endian::big)
            bytes_ = __builtin_bswap64(bytes_);
    }

    uint32_t Marks(char c) const {
        constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
        const uint64_t x = bytes_ ^ (0x0101010101010101ull * static_cast<unsigned char>(c));
        const uint64_t high = ~(((x & kLow7) + kLow7) | x | kLow7); // bit 7 of each equal byte
        return static_cast<uint32_t>(((high >> 7) * 0x0102040810204080ull) >> 56);
    }

private:
    uint64_t bytes_;
};

#if defined(__SSE2__)
// Sixteen bytes in an SSE2 register, which every x86-64 machine has.
class VectorChunk {
public:
    static constexpr size_t kSize = 16;

    explicit VectorChunk(const char* bytes)
        : bytes_(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes))) {}

    uint32_t Marks(char c) const {
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes_, _mm_set1_epi8(c))));
    }

private:
    __m128i bytes_;
};
using ByteChunk = VectorChunk;
#else
using ByteChunk = WordChunk;
#endif

// The index of the first byte marked in non-zero marks.
inline size_t FirstMarked(uint32_t marks) {
    return static_cast<size_t>(std::countr_zero(marks));
}

// The index of the first byte of s at or after from that is one of chars; s.size() when none is.
// The bytes after the last whole chunk are read as the chunk that ends s, where s is that long.
template <class... Chars> size_t FindAnyOf(std::string_view s, size_t from, Chars... chars) {
    size_t i = from;
    for (; i + ByteChunk::kSize <= s.size(); i += ByteChunk::kSize) {
        const ByteChunk chunk(s.data() + i);
        if (const uint32_t marks = (chunk.Marks(chars) | ...))
            return i + FirstMarked(marks);
    }
    if (i < s.size() && s.size() >= ByteChunk::kSize) {
        const ByteChunk chunk(s.data() + s.size() - ByteChunk::kSize);
        // The chunk's first bytes, before i, were read already.
        const uint32_t marks = (chunk.Marks(chars) | ...) >> (ByteChunk::kSize - (s.size() - i));
        return marks != 0 ? i + FirstMarked(marks) : s.size();
    }
    for (; i < s.size(); ++i)
        if (((s[i] == chars) || ...))
            return i;
    return s.size();
}

} // namespace pelvar
