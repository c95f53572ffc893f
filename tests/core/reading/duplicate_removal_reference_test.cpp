// The duplicate removal and the ordering after it against the steps as documented, on random
// files: blanks collapsed, each section sorted stably, then of the lines of equal key in one part
// only the last kept, found with a std::map.
#include "core/model/text.h"
#include "core/model/words.h"
#include "core/reading/code_ranges.h"
#include "core/reading/duplicate_lines.h"
#include "core/reading/line_normalisation.h"
#include "core/reading/skin_reader.h"
#include "tests/core/support/random_sections.h"
#include "tests/core/support/reading_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace pelvar {
namespace {

using testing::Keys;
using testing::RandomSections;
using Lines = std::vector<std::string>;

// The key of a normalised line: its first word, upper-cased when the line has a comment, which
// takes no part; in the polylines of version 1.4 the first and the last word.
std::string KeyOf(const std::string& collapsed, bool withLastWord) {
    const size_t hash = collapsed.find('#');
    const std::string text = hash == std::string::npos
                                 ? collapsed
                                 : UpperCase(TrimRightSpaces(collapsed.substr(0, hash)));
    const std::string first = GetWord(1, text, SpaceSet);
    return withLastWord ? first + " " + GetWord(CountWords(text, SpaceSet), text, SpaceSet) : first;
}

struct Reference {
    std::vector<int> kept; // as KeptLineIndexes gives it
    Lines lines;           // as the removal and the ordering after it leave them
};

// The parts of the file: the general part from 0, each section from its header.
std::vector<int> PartStarts(const EditorState& state) {
    std::vector<int> starts = {0, state.PolygonsLine, state.PolylinesLine, state.PointsLine};
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

Reference Documented(const EditorState& state, const Lines& raw) {
    Lines collapsed;
    for (const std::string& line : raw)
        collapsed.push_back(CollapsedText(line));
    const int count = int(raw.size());
    const auto isHeader = [&state](int i) {
        return i == state.PolygonsLine || i == state.PolylinesLine || i == state.PointsLine;
    };
    Reference result{std::vector<int>(raw.size(), -1), {}};
    const std::vector<int> starts = PartStarts(state);
    for (size_t p = 0; p < starts.size(); ++p) {
        const int begin = starts[p];
        const int end = p + 1 < starts.size() ? starts[p + 1] : count;
        const bool section = isHeader(begin);
        const bool polylines = begin == state.PolylinesLine;
        const int first = section ? begin + 1 : begin;
        std::vector<int> order(size_t(end - first));
        std::iota(order.begin(), order.end(), first);
        if (section)
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                const auto key = [&](int i) {
                    const std::string& line = collapsed[size_t(i)];
                    return std::pair(HexTextToInt(GetWord(1, line, SpaceSet)),
                                     polylines ? ScaleKey(line) : 0);
                };
                return key(a) < key(b);
            });
        std::vector<int> compared = order;
        if (end < count)
            compared.push_back(end); // the next part's header takes part, and stays
        const bool withLastWord = polylines && state.SkinVersion == 14;
        std::map<std::string, int> last;
        for (int i : compared)
            if (!collapsed[size_t(i)].empty())
                last[KeyOf(collapsed[size_t(i)], withLastWord)] = i;
        if (section) {
            result.kept[size_t(begin)] = begin;
            result.lines.push_back(collapsed[size_t(begin)]);
        }
        for (int i : order) {
            if (collapsed[size_t(i)].empty())
                continue;
            result.kept[size_t(i)] = last[KeyOf(collapsed[size_t(i)], withLastWord)];
            if (result.kept[size_t(i)] == i)
                result.lines.push_back(collapsed[size_t(i)]);
        }
    }
    return result;
}

// A file of random general lines, then the three sections in a random order.
std::string RandomFile(RandomSections& random) {
    static const Lines general = {
        "Name 1", "NAME 2 # b",     "name\t3",    "A 1",          "A  2",  "a 3#c",    "\t #x",
        "\t # y", "polygons # old", "POLYLINES#", "POINTS # new", "\t \t", "Name 1 #", "x"};
    static const Lines headers[] = {{"POLYGONS", "polygons", "Polygons # x"},
                                    {"POLYLINES", "polylines\t#"},
                                    {"POINTS", "Points"}};
    std::string text;
    for (int count = random.Between(0, 20); count > 0; --count)
        text += random.Pick(general) + "\r\n";
    int sections[] = {0, 1, 2};
    if (random.OneIn(4))
        std::swap(sections[random.Between(0, 2)], sections[random.Between(0, 2)]);
    for (int s : sections) {
        text += random.Pick(headers[s]) + "\r\n";
        const std::vector<std::string> codes = random.SectionCodes();
        for (int tag = random.Between(0, 60); tag > 0; --tag)
            text += (random.OneIn(30) ? "\t \t" : random.ObjectLine(codes, tag, true)) + "\r\n";
    }
    return text;
}

TEST(DuplicateRemovalReference, KeepsWhatTheDocumentedStepsKeep) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        RandomSections random(seed);
        EditorState state;
        state.SkinVersion = random.Pick(std::vector<int>{11, 12, 13, 14, 14});
        RawLines lines(RandomFile(random));
        NormaliseSkinLines(state, lines);
        const Reference expected = Documented(state, Keys(lines));
        ASSERT_EQ(KeptLineIndexes(state, lines), expected.kept) << "seed " << seed;
        RemoveDuplicateLines(state, lines);
        OrderKeptSkinLines(state, lines);
        ASSERT_EQ(Keys(lines), expected.lines) << "seed " << seed;
    }
}

} // namespace
} // namespace pelvar
