#include "core/reading/line_normalisation.h"

#include "core/model/byte_chunks.h"
#include "core/model/words.h"

#include <algorithm>
#include <string_view>

namespace pelvar {
namespace {

std::string_view Trim(std::string_view s, char c) {
    const size_t first = s.find_first_not_of(c);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(c) - first + 1);
}

// Where s stops being words joined by single spaces: its first blank that is not a single space
// between two words; s.size() when it is collapsed already. Most lines of a file are read a chunk
// at a time, as long as one more byte follows: a TAB, or a space before a blank, ends the search.
size_t FirstLooseBlank(std::string_view s) {
    if (!s.empty() && s.front() == ' ')
        return 0;
    size_t i = 0;
    for (; i + ByteChunk::kSize < s.size(); i += ByteChunk::kSize) {
        const ByteChunk here(s.data() + i);
        const ByteChunk next(s.data() + i + 1);
        const uint32_t loose =
            here.Marks('\t') | (here.Marks(' ') & (next.Marks(' ') | next.Marks('\t')));
        if (loose != 0)
            return i + FirstMarked(loose);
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
        // Most lines begin and end in neither.
        if (!line.empty() && (BlankSet.Contains(line.front()) || BlankSet.Contains(line.back())))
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

std::string_view CollapseLine(RawLines& lines, std::string_view line) {
    const size_t from = FirstLooseBlank(line);
    return from < line.size() ? CollapseInPlace(line, from, lines.Writable(line)) : line;
}

void CollapseBlanks(RawLines& lines) {
    for (std::string_view& line : lines.Lines())
        line = CollapseLine(lines, line);
}

} // namespace pelvar
