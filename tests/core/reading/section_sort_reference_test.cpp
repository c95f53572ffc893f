// The sorting of the section lines against a plain stable sort by code (and, for polylines, by
// scale), on random sections.
#include "core/model/words.h"
#include "core/reading/code_ranges.h"
#include "core/reading/section_split.h"
#include "tests/core/support/random_sections.h"
#include "tests/core/support/reading_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace pelvar {
namespace {

using testing::Keys;
using testing::LinesOf;
using testing::RandomSections;
using Lines = std::vector<std::string>;

// Sorted by the code word read as a hexadecimal number, lines of equal code (and scale) in the
// order of the file.
Lines StableSorted(const Lines& section, bool byScale) {
    std::vector<std::pair<std::pair<int, int>, std::string>> keyed;
    for (const std::string& line : section)
        keyed.push_back(
            {{HexTextToInt(GetWord(1, line, SpaceSet)), byScale ? ScaleKey(line) : 0}, line});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Lines sorted;
    for (const auto& [key, line] : keyed)
        sorted.push_back(line);
    return sorted;
}

// The largest number of lines that share one code.
size_t LongestRun(const Lines& section) {
    std::map<int, size_t> counts;
    size_t longest = 0;
    for (const std::string& line : section)
        longest = std::max(longest, ++counts[HexTextToInt(GetWord(1, line, SpaceSet))]);
    return longest;
}

TEST(SectionSortReference, OrdersAsAStableSortByCodeAndScale) {
    int longRuns = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        RandomSections random(seed);
        const char* headers[] = {"POLYGONS", "POLYLINES", "POINTS"};
        Lines sections[3];
        Lines file = {"NAVITEL"};
        for (int s = 0; s < 3; ++s) {
            const std::vector<std::string> codes = random.SectionCodes();
            for (int count = random.Between(0, 60); count > 0; --count)
                sections[s].push_back(random.ObjectLine(codes, int(sections[s].size()), false));
            file.push_back(headers[s]);
            file.insert(file.end(), sections[s].begin(), sections[s].end());
            longRuns += LongestRun(sections[s]) > 16 ? 1 : 0;
        }
        EditorState state;
        RawLines lines = LinesOf(file);
        FindSectionLines(state, lines);
        SortSectionLines(state, lines);
        const Lines sorted = Keys(lines);
        const int count = int(sorted.size());
        const int starts[] = {state.PolygonsLine, state.PolylinesLine, state.PointsLine};
        for (int s = 0; s < 3; ++s) {
            const Lines got(sorted.begin() + starts[s] + 1,
                            sorted.begin() + SectionEnd(state, starts[s], count));
            ASSERT_EQ(got, StableSorted(sections[s], s == 1))
                << "seed " << seed << ", section " << headers[s];
        }
    }
    EXPECT_GT(longRuns, 50) << "sections with more than 16 lines of one code";
}

} // namespace
} // namespace pelvar
