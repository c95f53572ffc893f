#include "core/reading/section_split.h"

#include "core/model/errors.h"
#include "core/model/text.h"
#include "core/model/words.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pelvar {
namespace {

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

// Splits a line into its first word and the rest; the rest loses its leading spaces.
std::string CutName(std::string& line) {
    std::string name;
    CutFirstWord(line, name);
    return name;
}

Item HeaderOrGeneralItem(std::string line) {
    std::string name = CutName(line);
    return {name, MakeParts({"-1", line})};
}

// An object line without its code and end code; code receives the code.
std::string ObjectRest(std::string line, std::string& code) {
    code = CutName(line);
    CutName(line);
    return line;
}

void SplitObjects(const ItemList& lines, int header, int end, ItemList& list) {
    for (int i = header + 1; i < end; ++i) {
        std::string code;
        std::string rest = ObjectRest(lines[i].key, code);
        list.push_back({code, MakeParts({"0", rest})});
    }
}

// Lines of one code in a row form one item, a rest per line.
void SplitPolylines(const ItemList& lines, int header, int end, ItemList& list) {
    for (int i = header + 1; i < end; ++i) {
        std::string code;
        std::string rest = ObjectRest(lines[i].key, code);
        if (i > header + 1 && list.back().key == code)
            list.back().parts->push_back(rest);
        else
            list.push_back({code, MakeParts({"0", rest})});
    }
}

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
    return FileMessage(state, (missing.size() == 1 ? "нет раздела " : "нет разделов ") + names);
}

} // namespace

void FindSectionLines(EditorState& state, const ItemList& lines) {
    for (const Section& section : kSections)
        state.*section.line = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string word = GetWord(1, lines[i].key, SpaceSet);
        for (const Section& section : kSections)
            if (SameText(word, section.keyword))
                state.*section.line = static_cast<int>(i);
    }
}

int SectionEnd(const EditorState& state, int header, int count) {
    int end = count;
    for (const Section& section : kSections) {
        const int other = state.*section.line;
        if (other > header && other < end)
            end = other;
    }
    return end;
}

void RequireSectionHeaders(const EditorState& state) {
    std::vector<std::string> missing;
    for (const Section& section : kSections)
        if (state.*section.line < 0)
            missing.emplace_back(section.keyword);
    if (!missing.empty())
        throw PelvarError(MissingSectionsMessage(state, missing));
}

std::string FileMessage(const EditorState& state, const std::string& what) {
    if (state.OpenFileName.empty())
        return "В файле " + what + ".";
    return "Файл \"" + state.OpenFileName + "\": " + what + ".";
}

void SplitSections(EditorState& state) {
    const ItemList& lines = state.SkinLines;
    const int count = static_cast<int>(lines.size());
    for (const Section& section : kSections) {
        const int header = state.*section.line;
        if (header < 0)
            continue;
        ItemList& list = state.*section.list;
        list.push_back(HeaderOrGeneralItem(lines[header].key));
        const int end = SectionEnd(state, header, count);
        if (section.line == &EditorState::PolylinesLine)
            SplitPolylines(lines, header, end, list);
        else
            SplitObjects(lines, header, end, list);
    }
    const int general = FirstHeader(state, count);
    for (int i = 0; i < general; ++i)
        state.ParamsList.push_back(HeaderOrGeneralItem(lines[i].key));
    state.SkinLines.clear();
}

void RebuildSkinLines(EditorState& state) {
    state.SkinLines = state.ParamsList;
    // The header items are the first items of their lists; a list without one adds nothing.
    for (const Section& section : kSections) {
        const ItemList& list = state.*section.list;
        state.*section.line = list.empty() ? -1 : static_cast<int>(state.SkinLines.size());
        state.SkinLines.insert(state.SkinLines.end(), list.begin(), list.end());
    }
}

} // namespace pelvar
