#include "cli/plain_bytes.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
    // Sixteen bytes a step where the machine has SSE2, as every x86-64 one does; the place of the
    // first such byte read off the step's marks, and the last few bytes read as the sixteen that
    // end the text, those before `from` left out. Most texts have a few such bytes, each searched
    // for anew.
    const __m128i controls = _mm_set1_epi8(0x1F);
    const __m128i first = _mm_set1_epi8(a);
    const __m128i second = _mm_set1_epi8(b);
    const auto marks = [&](size_t at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, controls), bytes);
        const __m128i either =
            _mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(control, either)));
    };
    constexpr size_t kStep = sizeof(__m128i);
    if (text.size() >= kStep && i < text.size()) {
        for (; i + kStep <= text.size(); i += kStep)
            if (const unsigned found = marks(i); found != 0)
                return i + static_cast<size_t>(__builtin_ctz(found));
        if (i == text.size())
            return i;
        const size_t last = text.size() - kStep;
        const unsigned found = marks(last) >> (i - last);
        return found != 0 ? i + static_cast<size_t>(__builtin_ctz(found)) : text.size();
    }
#endif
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
