#include "core/reading/line_normalisation.h"

#include "core/model/words.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace pelvar {
namespace {

std::string_view Trim(std::string_view s, char c) {
    const size_t first = s.find_first_not_of(c);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(c) - first + 1);
}

// The bytes of chunk equal to c, each as its high bit.
uint64_t BytesEqual(uint64_t chunk, unsigned char c) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t x = chunk ^ (0x0101010101010101ull * c);
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

uint64_t Load8(const char* bytes) {
    uint64_t chunk;
    std::memcpy(&chunk, bytes, sizeof chunk);
    return chunk;
}

// Where s stops being words joined by single spaces: its first blank that is not a single space
// between two words; s.size() when it is collapsed already. Most lines of a file are read eight
// bytes at a time, as long as a ninth follows: a TAB, or a space before a blank, ends the search.
size_t FirstLooseBlank(std::string_view s) {
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        if (!s.empty() && s.front() == ' ')
            return 0;
        for (; i + 9 <= s.size(); i += 8) {
            const uint64_t here = Load8(s.data() + i);
            const uint64_t next = Load8(s.data() + i + 1);
            const uint64_t loose =
                BytesEqual(here, '\t') |
                (BytesEqual(here, ' ') & (BytesEqual(next, ' ') | BytesEqual(next, '\t')));
            if (loose != 0)
                return i + static_cast<size_t>(std::countr_zero(loose)) / 8;
        }
    }
    for (; i < s.size(); ++i) {
        if (!BlankSet.Contains(s[i]))
            continue;
        if (s[i] == '\t' || i == 0 || i + 1 == s.size() || BlankSet.Contains(s[i + 1]))
            return i;
    }
    return s.size();
}

// The words of s joined by single spaces, written over s itself from its first loose blank on (the
// text before it is collapsed already): never longer than s, so text moves only towards the front.
std::string_view CollapseInPlace(std::string_view s, size_t loose, char* out) {
    size_t size = loose;
    bool gap = false;
    for (size_t i = loose; i < s.size(); ++i) {
        if (BlankSet.Contains(s[i])) {
            gap = true;
            continue;
        }
        if (gap && size > 0)
            out[size++] = ' ';
        gap = false;
        out[size++] = s[i];
    }
    return {out, size};
}

} // namespace

void TrimLineEnds(RawLines& lines) {
    for (std::string_view& line : lines.Lines())
        line = Trim(Trim(line, ' '), '\t');
}

void DropCommentLines(RawLines& lines) {
    for (std::string_view& line : lines.Lines())
        if (!line.empty() && line.front() == '#')
            line = {};
}

void DeleteEmptyLines(RawLines& lines) {
    std::erase_if(lines.Lines(), [](std::string_view line) { return line.empty(); });
}

std::string CollapsedText(std::string_view text) {
    std::string collapsed(text);
    const size_t loose = FirstLooseBlank(collapsed);
    if (loose < collapsed.size())
        collapsed.resize(CollapseInPlace(collapsed, loose, collapsed.data()).size());
    return collapsed;
}

void CollapseBlanks(RawLines& lines) {
    for (std::string_view& line : lines.Lines()) {
        const size_t from = FirstLooseBlank(line);
        if (from < line.size())
            line = CollapseInPlace(line, from, lines.Writable(line));
    }
}

} // namespace pelvar
