#include "core/reading/line_normalisation.h"

#include "core/model/words.h"

#include <string_view>

namespace pelvar {
namespace {

std::string TrimTabs(std::string_view s) {
    const size_t first = s.find_first_not_of('\t');
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of('\t') - first + 1));
}

std::string JoinBlankWords(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (BlankSet.Contains(s[i]))
            continue;
        if (!out.empty() && BlankSet.Contains(s[i - 1]))
            out += ' ';
        out += s[i];
    }
    return out;
}

} // namespace

void TrimLineEnds(ItemList& lines) {
    for (Item& line : lines)
        line.key = TrimTabs(TrimSpaces(line.key));
}

void DropCommentLines(ItemList& lines) {
    for (Item& line : lines)
        if (!line.key.empty() && line.key.front() == '#')
            line.key.clear();
}

void DeleteEmptyLines(ItemList& lines) {
    std::erase_if(lines, [](const Item& line) { return line.key.empty(); });
}

void CollapseBlanks(ItemList& lines) {
    for (Item& line : lines)
        line.key = JoinBlankWords(line.key);
}

} // namespace pelvar
