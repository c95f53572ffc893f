#include "core/reading/code_ranges.h"

#include "core/model/errors.h"
#include "core/model/text.h"
#include "core/model/words.h"
#include "core/reading/section_split.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace pelvar {
namespace {

constexpr int kNoScale = 100;

struct CodeFormat {
    const char* section;
    int digits;
    bool trimZeros;
    int maxCode;
};

constexpr CodeFormat kPolygonCodes{"POLYGONS", 2, false, 0xFF};
constexpr CodeFormat kPointCodes{"POINTS", 4, false, 0xFFFF};
constexpr CodeFormat kPolylineCodes{"POLYLINES", 3, true, 0xFFF};

std::string FormatCode(int code, const CodeFormat& format) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*x", format.digits, static_cast<unsigned>(code));
    std::string text = buffer;
    if (format.trimZeros)
        text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
    return text;
}

// What the ranges of one section may add: far beyond any real skin, well below what would
// exhaust memory (a range of 65536 point codes copies its definition 65536 times).
constexpr int64_t kMaxAddedBytes = 32 << 20;

std::string FileWhere(const EditorState& state) {
    return state.OpenFileName.empty() ? "В файле" : "Файл \"" + state.OpenFileName + "\":";
}

std::string RangeError(const EditorState& state, const std::string& line,
                       const CodeFormat& format) {
    const std::string codes = GetWord(1, line, SpaceSet) + " " + GetWord(2, line, SpaceSet);
    return FileWhere(state) + " диапазон кодов \"" + Cp1251ToUtf8(codes) + "\" в разделе " +
           format.section + " выходит за пределы кодов раздела (0-" +
           FormatCode(format.maxCode, format) + ").";
}

std::string SizeError(const EditorState& state, const CodeFormat& format) {
    return FileWhere(state) + " диапазоны кодов раздела " + format.section + " дают больше " +
           std::to_string(kMaxAddedBytes >> 20) + " МБ строк.";
}

// The object lines of one section with their ranges written out.
class SectionExpansion {
public:
    SectionExpansion(const EditorState& state, const CodeFormat& format)
        : state_(state), format_(format) {}

    // The line itself, or one line per code of its range, each from the same file line.
    void Add(const Item& raw) {
        const std::string& line = raw.key;
        const int first = HexTextToInt(GetWord(1, line, SpaceSet));
        const int last = HexTextToInt(GetWord(2, line, SpaceSet));
        if (last <= 0 || last <= first) {
            lines_.push_back(raw);
            return;
        }
        if (first < 0 || last > format_.maxCode)
            throw PelvarError(RangeError(state_, line, format_));
        const int restStart = WordStart(3, line, SpaceSet);
        const std::string rest =
            restStart > 0 ? line.substr(static_cast<size_t>(restStart) - 1) : "";
        addedBytes_ += int64_t{last - first} * static_cast<int64_t>(rest.size() + 8);
        if (addedBytes_ > kMaxAddedBytes)
            throw PelvarError(SizeError(state_, format_));
        lines_.push_back({GetWord(1, line, SpaceSet) + " 0 " + rest, nullptr, raw.line});
        for (int code = first + 1; code <= last; ++code)
            lines_.push_back({FormatCode(code, format_) + " 0 " + rest, nullptr, raw.line});
    }

    ItemList& Lines() { return lines_; }

private:
    const EditorState& state_;
    const CodeFormat& format_;
    ItemList lines_;
    int64_t addedBytes_ = 0;
};

// Stable sort by code, then (for polylines) by scale.
void SortByCode(ItemList& objects, bool byScale) {
    std::vector<std::pair<std::pair<int, int>, Item>> sorted;
    sorted.reserve(objects.size());
    for (Item& object : objects) {
        const int code = HexTextToInt(GetWord(1, object.key, SpaceSet));
        sorted.push_back({{code, byScale ? ScaleKey(object.key) : 0}, std::move(object)});
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < sorted.size(); ++i)
        objects[i] = std::move(sorted[i].second);
}

void ExpandSection(EditorState& state, ItemList& lines, int header, const CodeFormat& format,
                   bool byScale) {
    if (header < 0)
        return;
    const auto first = lines.begin() + header + 1;
    const auto end = lines.begin() + SectionEnd(state, header, static_cast<int>(lines.size()));
    SectionExpansion expansion(state, format);
    for (auto line = first; line != end; ++line)
        expansion.Add(*line);
    ItemList& objects = expansion.Lines();
    SortByCode(objects, byScale);
    const auto at = lines.erase(first, end);
    lines.insert(at, std::make_move_iterator(objects.begin()),
                 std::make_move_iterator(objects.end()));
    FindSectionLines(state, lines);
}

} // namespace

void ExpandPolygonRanges(EditorState& state, ItemList& lines) {
    ExpandSection(state, lines, state.PolygonsLine, kPolygonCodes, false);
}

void ExpandPointRanges(EditorState& state, ItemList& lines) {
    ExpandSection(state, lines, state.PointsLine, kPointCodes, false);
}

void ExpandPolylineRanges(EditorState& state, ItemList& lines) {
    ExpandSection(state, lines, state.PolylinesLine, kPolylineCodes, true);
}

int ScaleKey(std::string_view line) {
    const std::string text = TrimRightSpaces(line.substr(0, line.find('#')));
    const std::string word = text.substr(text.find_last_of(' ') + 1);
    if (word.size() > 2)
        return kNoScale;
    return ParseDecimal(word).value_or(kNoScale);
}

} // namespace pelvar
