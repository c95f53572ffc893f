/*
 * Replaces object lines that cover a range of codes with one line per code, then sorts the
 * section. The three public functions differ only in section, code format and whether the scale
 * takes part in the order. ExpandSection rebuilds the whole line list around the section and then
 * finds the section headers again, so the functions can be called one after another on the same
 * list.
 */
#include "core/code_ranges.h"

#include "core/errors.h"
#include "core/section_split.h"
#include "core/text.h"
#include "core/words.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace pelvar {
namespace {

// Above every two-digit number, so within one code the lines without a scale come last.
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
    // At least one digit stays: "00a" becomes "a" and "000" becomes "0".
    if (format.trimZeros)
        text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
    return text;
}

std::string RangeError(const EditorState& state, const std::string& line,
                       const CodeFormat& format) {
    const std::string codes = GetWord(1, line, SpaceSet) + " " + GetWord(2, line, SpaceSet);
    const std::string where =
        state.OpenFileName.empty() ? "В файле" : "Файл \"" + state.OpenFileName + "\":";
    return where + " диапазон кодов \"" + Cp1251ToUtf8(codes) + "\" в разделе " + format.section +
           " выходит за пределы кодов раздела (0-" + FormatCode(format.maxCode, format) + ").";
}

// The line itself, or one line per code of its range.
void ExpandLine(const EditorState& state, const std::string& line, const CodeFormat& format,
                ItemList& out) {
    const int first = HexTextToInt(GetWord(1, line, SpaceSet));
    const int last = HexTextToInt(GetWord(2, line, SpaceSet));
    // A second word that is zero or not above the first makes no range; the line is kept as it is.
    if (last <= 0 || last <= first) {
        out.push_back({line, nullptr});
        return;
    }
    if (first < 0 || last > format.maxCode)
        throw PelvarError(RangeError(state, line, format));
    const int restStart = WordStart(3, line, SpaceSet);
    const std::string rest = restStart > 0 ? line.substr(static_cast<size_t>(restStart) - 1) : "";
    // The first code keeps its spelling, the rest are formatted. A polygon line "10 12 X" gives
    // "10 0 X", "11 0 X" and "12 0 X", and the 0 makes a second expansion leave them alone.
    out.push_back({GetWord(1, line, SpaceSet) + " 0 " + rest, nullptr});
    for (int code = first + 1; code <= last; ++code)
        out.push_back({FormatCode(code, format) + " 0 " + rest, nullptr});
}

// Sort position of an object line: its code, then (for 1.4 polylines) its scale.
using SortKey = std::pair<int, int>;

void ExpandSection(EditorState& state, ItemList& lines, int header, const CodeFormat& format,
                   bool byScale) {
    // A negative header means there is no such section to expand.
    if (header < 0)
        return;
    const int end = SectionEnd(state, header, static_cast<int>(lines.size()));
    ItemList objects;
    for (int i = header + 1; i < end; ++i)
        ExpandLine(state, lines[i].key, format, objects);

    std::vector<std::pair<SortKey, Item>> sorted;
    sorted.reserve(objects.size());
    for (Item& object : objects) {
        const int code = HexTextToInt(GetWord(1, object.key, SpaceSet));
        sorted.push_back({{code, byScale ? ScaleKey(object.key) : 0}, std::move(object)});
    }
    // Stable, so lines with equal code and scale stay in file order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    ItemList result(std::make_move_iterator(lines.begin()),
                    std::make_move_iterator(lines.begin() + header + 1));
    result.reserve(lines.size() - static_cast<size_t>(end - header - 1) + sorted.size());
    for (auto& entry : sorted)
        result.push_back(std::move(entry.second));
    result.insert(result.end(), std::make_move_iterator(lines.begin() + end),
                  std::make_move_iterator(lines.end()));
    lines = std::move(result);
    // The list may have grown, which moves later headers; the next expansion reads their positions
    // from state.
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

// The last word before any '#', if it is a decimal number of at most two characters; otherwise
// kNoScale. A line ending in " 7 # note" gives 7.
int ScaleKey(std::string_view line) {
    const std::string text = TrimRightSpaces(line.substr(0, line.find('#')));
    const std::string word = text.substr(text.find_last_of(' ') + 1);
    if (word.size() > 2)
        return kNoScale;
    return ParseDecimal(word).value_or(kNoScale);
}

} // namespace pelvar
