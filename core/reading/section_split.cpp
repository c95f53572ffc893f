#include "core/reading/section_split.h"

#include "core/model/errors.h"
#include "core/model/message_place.h"
#include "core/model/text.h"
#include "core/model/value_layouts.h"
#include "core/model/words.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pelvar {
namespace {

// Ties a keyword to its two state members, so that one loop can serve all sections.
struct Section {
    const char* keyword;
    int EditorState::*line;
    ItemList EditorState::*list;
};

// In the order the model keeps them.
constexpr std::array<Section, 3> kSections = {{
    {"POLYGONS", &EditorState::PolygonsLine, &EditorState::PolygonsList},
    {"POLYLINES", &EditorState::PolylinesLine, &EditorState::PolylinesList},
    {"POINTS", &EditorState::PointsLine, &EditorState::PointsList},
}};

Item HeaderOrGeneralItem(std::string_view line) {
    const std::string_view name = CutFirstWord(line);
    return Item(name, {"-1", line});
}

// An object line without its code and end code; code receives the code.
std::string_view ObjectRest(std::string_view line, std::string_view& code) {
    // The second cut drops the end code the line carries; the callers write "0" whatever it was.
    code = CutFirstWord(line);
    CutFirstWord(line);
    return line;
}

void SplitObjects(const std::vector<std::string_view>& lines, int header, int end, ItemList& list) {
    for (int i = header + 1; i < end; ++i) {
        PrefetchLine(lines, static_cast<size_t>(i + kPrefetchDistance));
        std::string_view code;
        const std::string_view rest = ObjectRest(lines[i], code);
        list.push_back(Item(code, {"0", rest}));
    }
}

// The first word of a line, its code when it is an object line.
std::string_view CodeOf(std::string_view line) {
    // The view is passed by value, so the caller's line keeps its first word.
    return CutFirstWord(line);
}

// The end of the run of lines from first on that have its code: the lines of one polyline item.
int CodeRunEnd(const std::vector<std::string_view>& lines, int first, int end) {
    const std::string_view code = CodeOf(lines[first]);
    int next = first + 1;
    while (next < end && CodeOf(lines[next]) == code)
        ++next;
    return next;
}

// Lines of one code in a row form one item, a rest per line.
void SplitPolylines(const std::vector<std::string_view>& lines, int header, int end,
                    ItemList& list) {
    std::vector<std::string_view> parts; // views of the lines, copied once into the item
    for (int first = header + 1; first < end;) {
        const std::string_view code = CodeOf(lines[first]);
        const int next = CodeRunEnd(lines, first, end);
        parts.assign(1, "0");
        for (int i = first; i < next; ++i) {
            PrefetchLine(lines, static_cast<size_t>(i + kPrefetchDistance));
            std::string_view ignored;
            parts.push_back(ObjectRest(lines[i], ignored));
        }
        list.emplace_back(code, parts);
        first = next;
    }
}

// Gives count when there is no header at all, which makes every line general.
int FirstHeader(const EditorState& state, int count) {
    int first = count;
    for (const Section& section : kSections)
        if (state.*section.line >= 0)
            first = std::min(first, state.*section.line);
    return first;
}

std::string MissingSectionsMessage(const EditorState& state,
                                   const std::vector<std::string>& missing) {
    std::string names = missing.front();
    for (size_t i = 1; i < missing.size(); ++i)
        names += (i + 1 == missing.size() ? " и " : ", ") + missing[i];
    return FileSentence(state.OpenFileName,
                        (missing.size() == 1 ? "нет раздела " : "нет разделов ") + names);
}

} // namespace

void FindSectionLines(EditorState& state, const RawLines& lines) {
    for (const Section& section : kSections)
        state.*section.line = -1;
    const std::vector<std::string_view>& views = lines.Lines();
    for (size_t i = 0; i < views.size(); ++i) {
        // Every keyword starts with "P": most lines go at their first letter.
        const int start = WordStart(LineStart::Key, views[i], BlankSet);
        if (start == 0 || UpperChar(views[i][static_cast<size_t>(start) - 1]) != 'P')
            continue;
        const std::string_view word = WordView(LineStart::Key, views[i], BlankSet);
        for (const Section& section : kSections)
            if (SameText(word, section.keyword))
                state.*section.line = static_cast<int>(i);
    }
}

// Sections may stand in any order in the file, so the end is the nearest header after this one.
// With headers at 40, 10 and 90 and 120 lines, the section at 10 ends at 40 and the one at 90 at
// 120.
int SectionEnd(const EditorState& state, int header, int count) {
    int end = count;
    for (const Section& section : kSections) {
        const int other = state.*section.line;
        if (other > header && other < end)
            end = other;
    }
    return end;
}

// Gathers all missing names before throwing, so that one message reports them together.
void RequireSectionHeaders(const EditorState& state) {
    std::vector<std::string> missing;
    for (const Section& section : kSections)
        if (state.*section.line < 0)
            missing.emplace_back(section.keyword);
    if (!missing.empty())
        throw PelvarError(MissingSectionsMessage(state, missing));
}

// Appends to the lists, so they must be empty on entry, and the header indexes must still refer to
// these raw lines.
void SplitSections(EditorState& state, const RawLines& rawLines) {
    const std::vector<std::string_view>& lines = rawLines.Lines();
    const int count = static_cast<int>(lines.size());
    for (const Section& section : kSections) {
        const int header = state.*section.line;
        // The list stays empty, which RebuildSkinLines later reads as a missing section.
        if (header < 0)
            continue;
        ItemList& list = state.*section.list;
        const int end = SectionEnd(state, header, count);
        list.reserve(static_cast<size_t>(end - header));
        list.push_back(HeaderOrGeneralItem(lines[header]));
        if (section.line == &EditorState::PolylinesLine)
            SplitPolylines(lines, header, end, list);
        else
            SplitObjects(lines, header, end, list);
    }
    // The general part ends at the first header in the file, whichever section it opens.
    const int general = FirstHeader(state, count);
    state.ParamsList.reserve(static_cast<size_t>(general));
    for (int i = 0; i < general; ++i)
        state.ParamsList.push_back(HeaderOrGeneralItem(lines[i]));
}

std::vector<int> ItemTextCounts(const EditorState& state, const RawLines& rawLines) {
    const std::vector<std::string_view>& lines = rawLines.Lines();
    const int count = static_cast<int>(lines.size());
    std::vector<int> counts(static_cast<size_t>(FirstHeader(state, count)), 1);
    for (const Section& section : kSections) {
        const int header = state.*section.line;
        if (header < 0)
            continue;
        const int end = SectionEnd(state, header, count);
        counts.push_back(1);
        for (int first = header + 1; first < end;) {
            const int next = section.line == &EditorState::PolylinesLine
                                 ? CodeRunEnd(lines, first, end)
                                 : first + 1;
            counts.push_back(next - first);
            first = next;
        }
    }
    return counts;
}

void RebuildSkinLines(EditorState& state) {
    // Sized once: grown list by list, the copy of a large file's items would move them all again
    // and for a moment take their room twice.
    size_t count = state.ParamsList.size();
    for (const Section& section : kSections)
        count += (state.*section.list).size();
    state.SkinLines.clear();
    state.SkinLines.reserve(count);
    state.SkinLines.insert(state.SkinLines.end(), state.ParamsList.begin(), state.ParamsList.end());
    // The header items are the first items of their lists; a list without one adds nothing.
    for (const Section& section : kSections) {
        const ItemList& list = state.*section.list;
        state.*section.line = list.empty() ? -1 : static_cast<int>(state.SkinLines.size());
        state.SkinLines.insert(state.SkinLines.end(), list.begin(), list.end());
    }
}

} // namespace pelvar
