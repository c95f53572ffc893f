#include "core/reading/duplicate_lines.h"

#include "core/model/text.h"
#include "core/model/words.h"
#include "core/reading/section_split.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace pelvar {
namespace {

std::string LineKey(const std::string& line, bool withLastWord) {
    const size_t hash = line.find('#');
    const std::string text =
        hash == std::string::npos ? line : UpperCase(TrimRightSpaces(line.substr(0, hash)));
    std::string key = GetWord(1, text, SpaceSet);
    if (withLastWord) {
        key += ' ';
        key += GetWord(CountWords(text, SpaceSet), text, SpaceSet);
    }
    return key;
}

// The indexes where the parts begin: 0 and each section header, ascending.
std::vector<int> PartStarts(const EditorState& state) {
    std::vector<int> starts = {0};
    for (int header : {state.PolygonsLine, state.PolylinesLine, state.PointsLine})
        if (header > 0)
            starts.push_back(header);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

bool IsHeader(const EditorState& state, int i) {
    return i == state.PolygonsLine || i == state.PolylinesLine || i == state.PointsLine;
}

// Sets kept[i] for every line of [begin, end): the last line of equal key in the part, the line
// at end (the next part's header), when there is one, taking part in the comparison. Lines that
// the collapsing of blanks left empty take no part and go.
void FindKeptLines(const EditorState& state, const ItemList& lines, int begin, int end,
                   std::vector<int>& kept) {
    const bool withLastWord = state.SkinVersion == 14 && begin == state.PolylinesLine;
    const int last = std::min(end, static_cast<int>(lines.size()) - 1);
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(last - begin + 1));
    std::unordered_map<std::string, int> lastOfKey;
    for (int i = begin; i <= last; ++i) {
        keys.push_back(LineKey(lines[i].key, withLastWord));
        if (!lines[i].key.empty())
            lastOfKey[keys.back()] = i;
    }
    for (int i = begin; i < end; ++i) {
        if (lines[i].key.empty())
            kept[i] = -1;
        else
            kept[i] = IsHeader(state, i) ? i : lastOfKey[keys[i - begin]];
    }
}

} // namespace

std::vector<int> KeptLineIndexes(const EditorState& state, const ItemList& lines) {
    const int count = static_cast<int>(lines.size());
    const std::vector<int> starts = PartStarts(state);
    std::vector<int> kept(lines.size(), -1);
    for (size_t p = 0; p < starts.size(); ++p) {
        const int end = p + 1 < starts.size() ? starts[p + 1] : count;
        FindKeptLines(state, lines, starts[p], end, kept);
    }
    return kept;
}

void RemoveDuplicateLines(EditorState& state, ItemList& lines) {
    const std::vector<int> kept = KeptLineIndexes(state, lines);
    ItemList result;
    result.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        if (kept[i] == static_cast<int>(i))
            result.push_back(std::move(lines[i]));
    lines = std::move(result);
    FindSectionLines(state, lines);
}

} // namespace pelvar
