#include "core/reading/code_ranges.h"

#include "core/model/errors.h"
#include "core/model/message_place.h"
#include "core/model/text.h"
#include "core/model/value_layouts.h"
#include "core/model/words.h"
#include "core/reading/line_normalisation.h"
#include "core/reading/section_split.h"

#include <algorithm>
#include <array>
#include <cstdint>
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
    const std::string hex = LowerHex(static_cast<uint32_t>(code));
    // Polylines keep no leading zeros; the others are padded to their width.
    if (format.trimZeros || hex.size() >= static_cast<size_t>(format.digits))
        return std::string(hex);
    return std::string(static_cast<size_t>(format.digits) - hex.size(), '0').append(hex);
}

// What the ranges of a file may add: far beyond any real skin, well below what would exhaust
// memory (a range of 65536 point codes copies its definition 65536 times). Each line made counts
// with what reading and check spend on a line besides its bytes (its view, its key and where it
// came from), so that lines of a few bytes are held to the memory they really take.
constexpr int64_t kMaxAddedBytes = 32 << 20;
constexpr int64_t kLineOverhead = 96;

std::string RangeError(const EditorState& state, std::string_view line, const CodeFormat& format) {
    const std::string codes =
        GetWord(LineStart::Key, line, BlankSet) + " " + GetWord(LineStart::EndCode, line, BlankSet);
    return FileSentence(state.OpenFileName, "диапазон кодов \"" + Cp1251ToUtf8(codes) +
                                                "\" в разделе " + format.section +
                                                " выходит за пределы кодов раздела (0-" +
                                                FormatCode(format.maxCode, format) + ")");
}

std::string SizeError(const EditorState& state, const CodeFormat& format) {
    return FileSentence(state.OpenFileName, "диапазоны кодов раздела " +
                                                std::string(format.section) + " дают больше " +
                                                std::to_string(kMaxAddedBytes >> 20) + " МБ строк");
}

// An object line's first two words over blanks and the text from its third word on.
struct ObjectWords {
    std::string_view code;
    std::string_view end;
    std::string_view rest;
};

ObjectWords SplitObjectLine(std::string_view line) {
    size_t i = 0;
    const std::string_view code = NextWord(line, i, BlankSet);
    const std::string_view end = NextWord(line, i, BlankSet);
    return {code, end, line.substr(SkipDelimiters(line, i, BlankSet))};
}

// Whether the end code of an object line is "0", as almost every line's is: then it is no range,
// and the rest of the line need not be read.
bool EndCodeIsZero(std::string_view line) {
    size_t i = 0;
    NextWord(line, i, BlankSet);
    i = SkipDelimiters(line, i, BlankSet);
    return i < line.size() && line[i] == '0' &&
           (i + 1 == line.size() || BlankSet.Contains(line[i + 1]));
}

// The range lines of one section and the lines written out for each, in the order of the file;
// the lines made are kept by the raw lines. Only ranges take room here: the section's other lines
// stay where they are until their places are known.
class SectionExpansion {
public:
    SectionExpansion(const EditorState& state, RawLines& lines, const CodeFormat& format)
        : state_(state), lines_(lines), format_(format) {}

    // Notes the lines of the line at index, when it is a range: one line per code.
    void Add(std::string_view line, size_t index) {
        if (EndCodeIsZero(line))
            return;
        const ObjectWords words = SplitObjectLine(line);
        // Almost every line defines one object: end code "0".
        const int last = words.end == "0" ? 0 : HexTextToInt(words.end);
        const int first = last <= 0 ? 0 : HexTextToInt(words.code);
        if (last <= 0 || last <= first)
            return;
        if (first < 0 || last > format_.maxCode)
            throw PelvarError(RangeError(state_, line, format_));
        // The lines made are collapsed already, as the line itself will be.
        const std::string rest = CollapsedText(words.rest);
        // Before a line is made: the bytes of the codes, " 0 " and the definition, and the rest.
        const int64_t perLine = static_cast<int64_t>(rest.size()) + 8 + kLineOverhead;
        const int64_t made = static_cast<int64_t>(lines_.KeptBytes()) +
                             static_cast<int64_t>(lines_.KeptCount()) * kLineOverhead;
        if (made + int64_t{last - first + 1} * perLine > kMaxAddedBytes)
            throw PelvarError(SizeError(state_, format_));
        ranges_.push_back({index, made_.size()});
        made_.push_back(lines_.Keep({words.code, " 0 ", rest}, line));
        for (int code = first + 1; code <= last; ++code)
            made_.push_back(lines_.Keep({FormatCode(code, format_), " 0 ", rest}, line));
    }

    // How many lines the ranges add to the section.
    size_t Added() const { return made_.size() - ranges_.size(); }

    // Writes the section's lines before end out up to end + Added(), each range line replaced by
    // its lines, from the back, so that no line is overwritten before it has moved; the lines
    // before the first range stay in place.
    void WriteOut(std::vector<std::string_view>& lines, size_t end) const {
        size_t to = end + Added();
        size_t from = end;
        size_t madeEnd = made_.size();
        for (auto range = ranges_.rbegin(); range != ranges_.rend(); ++range) {
            while (from > range->index + 1)
                lines[--to] = lines[--from];
            while (madeEnd > range->made)
                lines[--to] = made_[--madeEnd];
            --from; // the range line itself
        }
    }

private:
    struct Range {
        size_t index; // of the range line in the lines
        size_t made;  // its first line in made_
    };

    const EditorState& state_;
    RawLines& lines_;
    const CodeFormat& format_;
    std::vector<Range> ranges_;
    std::vector<std::string_view> made_;
};

// The headers after the section's own move by the lines its ranges added.
void MoveLaterHeaders(EditorState& state, int header, int added) {
    for (int* line : {&state.PolygonsLine, &state.PolylinesLine, &state.PointsLine})
        if (*line > header)
            *line += added;
}

void ExpandSection(EditorState& state, RawLines& rawLines, int header, const CodeFormat& format) {
    if (header < 0)
        return;
    std::vector<std::string_view>& lines = rawLines.Lines();
    const auto first = static_cast<size_t>(header) + 1;
    const auto end = static_cast<size_t>(SectionEnd(state, header, static_cast<int>(lines.size())));
    SectionExpansion expansion(state, rawLines, format);
    for (size_t i = first; i < end; ++i)
        expansion.Add(lines[i], i);
    const size_t added = expansion.Added();
    if (added == 0)
        return;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), added, {});
    expansion.WriteOut(lines, end);
    MoveLaterHeaders(state, header, static_cast<int>(added));
}

struct KeyedLine {
    uint64_t key; // code, then scale, in one number that compares as the pair does
    std::string_view line;
};

// How a section's lines are ordered: by code, and the polylines by scale within a code.
enum class SortKey { Code, CodeAndScale };

KeyedLine KeyedObject(std::string_view line, SortKey sortKey) {
    const int code = HexTextToInt(WordView(LineStart::Key, line, BlankSet));
    const int scale = sortKey == SortKey::CodeAndScale ? ScaleKey(line) : 0;
    const uint64_t key = (uint64_t{static_cast<uint32_t>(code) ^ 0x80000000u} << 32) |
                         static_cast<uint32_t>(scale + (1 << 16));
    return {key, line};
}

// Stable sort by key, a byte at a time from the lowest (a radix sort: the sections of a large file
// hold hundreds of thousands of lines); bytes in which all keys agree take no pass.
void SortByKey(std::vector<KeyedLine>& lines) {
    if (lines.empty())
        return;
    uint64_t differing = 0;
    for (const KeyedLine& line : lines)
        differing |= line.key ^ lines.front().key;
    std::vector<KeyedLine> sorted(lines.size());
    for (size_t shift = 0; shift < 64; shift += 8) {
        if (((differing >> shift) & 0xFF) == 0)
            continue;
        std::array<size_t, 256> starts{};
        for (const KeyedLine& line : lines)
            ++starts[(line.key >> shift) & 0xFF];
        size_t start = 0;
        for (size_t& count : starts)
            start += std::exchange(count, start);
        for (const KeyedLine& line : lines)
            sorted[starts[(line.key >> shift) & 0xFF]++] = line;
        lines.swap(sorted);
    }
}

void SortSection(const EditorState& state, RawLines& rawLines, int header, SortKey sortKey) {
    if (header < 0)
        return;
    std::vector<std::string_view>& lines = rawLines.Lines();
    const auto first = lines.begin() + header + 1;
    const auto end = lines.begin() + SectionEnd(state, header, static_cast<int>(lines.size()));
    std::vector<KeyedLine> objects;
    objects.reserve(static_cast<size_t>(end - first));
    for (auto line = first; line != end; ++line)
        objects.push_back(KeyedObject(*line, sortKey));
    SortByKey(objects);
    for (size_t i = 0; i < objects.size(); ++i)
        first[static_cast<std::ptrdiff_t>(i)] = objects[i].line;
}

} // namespace

void ExpandPolygonRanges(EditorState& state, RawLines& lines) {
    ExpandSection(state, lines, state.PolygonsLine, kPolygonCodes);
}

void ExpandPointRanges(EditorState& state, RawLines& lines) {
    ExpandSection(state, lines, state.PointsLine, kPointCodes);
}

void ExpandPolylineRanges(EditorState& state, RawLines& lines) {
    ExpandSection(state, lines, state.PolylinesLine, kPolylineCodes);
}

void SortSectionLines(const EditorState& state, RawLines& lines) {
    SortSection(state, lines, state.PolygonsLine, SortKey::Code);
    SortSection(state, lines, state.PointsLine, SortKey::Code);
    SortSection(state, lines, state.PolylinesLine, SortKey::CodeAndScale);
}

int ScaleKey(std::string_view line) {
    return ScaleKeyOfWord(LastWordView(line.substr(0, line.find('#')), BlankSet));
}

int ScaleKeyOfWord(std::string_view lastWord) {
    if (lastWord.size() > 2)
        return kNoScale;
    return ParseDecimal(lastWord).value_or(kNoScale);
}

} // namespace pelvar
