#include "core/reading/line_normalisation.h"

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

// Already words joined by single spaces: nothing to rewrite.
bool IsCollapsed(std::string_view s) {
    if (s.empty())
        return true;
    if (s.front() == ' ' || s.back() == ' ')
        return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\t' || (s[i] == ' ' && s[i + 1] == ' '))
            return false;
    return true;
}

// The words of s joined by single spaces, written over s itself: never longer than s.
std::string_view CollapseInPlace(std::string_view s, char* out) {
    size_t size = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (BlankSet.Contains(s[i]))
            continue;
        if (size > 0 && BlankSet.Contains(s[i - 1]))
            out[size++] = ' ';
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

void CollapseBlanks(RawLines& lines) {
    for (std::string_view& line : lines.Lines())
        if (!IsCollapsed(line))
            line = CollapseInPlace(line, lines.Writable(line));
}

} // namespace pelvar
