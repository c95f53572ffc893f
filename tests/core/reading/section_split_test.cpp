/*
 * Checks how the lines of a skin are divided into a general part and three object sections.
 * FindSectionLines stores the header positions in EditorState, and the later steps depend on them:
 * SectionEnd bounds a section by them, RequireSectionHeaders refuses a file lacking one, and
 * SplitSections fills the lists that RebuildSkinLines joins into SkinLines. The Split helper runs
 * find, split and rebuild in that order, without the header check, and returns the resulting
 * state.
 */
#include "core/reading/section_split.h"

#include "core/model/errors.h"
#include "tests/core/support/reading_support.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar {
namespace {

using testing::ItemSpec;
using testing::LinesOf;
using testing::Specs;
using Lines = std::vector<std::string>;

// Expected positions are zero-based line indexes, with -1 for a header that is not found. The name
// becomes part of the test name, so it may hold only letters, digits and underscores.
struct HeaderCase {
    const char* name;
    Lines keys;
    int polygons;
    int polylines;
    int points;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class SectionLines : public ::testing::TestWithParam<HeaderCase> {};

// Only the whole first word counts, in either letter case. "x POLYLINES" and "POINTSX" therefore
// leave -1, while with POINTS at 0 and 2 and "points 2" at 3 the result is 3.
TEST_P(SectionLines, AreTheLastLinesStartingWithTheKeyword) {
    EditorState state;
    FindSectionLines(state, LinesOf(GetParam().keys));
    EXPECT_EQ(state.PolygonsLine, GetParam().polygons);
    EXPECT_EQ(state.PolylinesLine, GetParam().polylines);
    EXPECT_EQ(state.PointsLine, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionLines,
    ::testing::Values(
        HeaderCase{"InOrder", {"a", "POLYGONS", "POLYLINES", "POINTS"}, 1, 2, 3},
        HeaderCase{"AnyLetterCase", {"polygons", "PolyLines", "points"}, 0, 1, 2},
        HeaderCase{"FirstWordOnly", {"POLYGONS # x", "x POLYLINES", "POINTSX"}, 0, -1, -1},
        HeaderCase{"LastWins", {"POINTS", "POLYGONS", "POINTS", "points 2"}, 1, -1, 3},
        HeaderCase{"None", {}, -1, -1, -1}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// The end is the nearest header position after the start, whichever section it belongs to, or the
// line count if none follows. With headers at 2, 5 and 9 and 12 lines, the section at 2 ends at 5
// and the one at 9 ends at 12.
TEST(SectionEnd, IsTheNextHeaderOrTheEnd) {
    EditorState state;
    state.PointsLine = 2;
    state.PolygonsLine = 5;
    state.PolylinesLine = 9;
    EXPECT_EQ(SectionEnd(state, 2, 12), 5);
    EXPECT_EQ(SectionEnd(state, 5, 12), 9);
    EXPECT_EQ(SectionEnd(state, 9, 12), 12);
}

struct MissingCase {
    Lines keys;
    std::string message;
};

// The wording depends on how many headers are missing: one takes the singular noun, two are joined
// by a conjunction, and three get a comma before it. Names are listed in the order polygons,
// polylines, points.
TEST(RequireSectionHeaders, NamesTheFileAndTheMissingSections) {
    const MissingCase cases[] = {
        {{"POLYGONS", "POLYLINES"}, "Файл \"/d/a.skin\": нет раздела POINTS."},
        {{"POLYLINES"}, "Файл \"/d/a.skin\": нет разделов POLYGONS и POINTS."},
        {{}, "Файл \"/d/a.skin\": нет разделов POLYGONS, POLYLINES и POINTS."},
    };
    for (const MissingCase& c : cases) {
        EditorState state;
        // Set by hand because the message quotes the path and no file is opened here.
        state.OpenFileName = "/d/a.skin";
        FindSectionLines(state, LinesOf(c.keys));
        try {
            RequireSectionHeaders(state);
            ADD_FAILURE() << "not refused: " << c.message;
        } catch (const PelvarError& error) {
            // message is a std::string, so the texts are compared and not two pointers.
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// The headers may come in another order than the model's; only their presence matters.
TEST(RequireSectionHeaders, AcceptsAllThree) {
    EditorState state;
    FindSectionLines(state, LinesOf({"POINTS", "POLYGONS", "POLYLINES"}));
    EXPECT_NO_THROW(RequireSectionHeaders(state));
}

// Lines as RemoveDuplicateLines leaves them, split into the lists and rebuilt.
EditorState Split(const Lines& lines) {
    EditorState state;
    // These lines are destroyed on return while the tests go on reading the state, so its items
    // must not depend on them.
    const RawLines rawLines = LinesOf(lines);
    // Has to run first: the split relies on the header positions found here.
    FindSectionLines(state, rawLines);
    SplitSections(state, rawLines);
    RebuildSkinLines(state);
    return state;
}

// The first part is "-1" for general lines and headers and "0" for objects. The rest of the line
// follows as one text, empty if there is none. For an object the second word is dropped as well,
// so "1c 1a x" becomes key "1c" with parts "0" and "x".
TEST(SplitSections, NamesEachItemByItsFirstWord) {
    const EditorState state = Split({
        "NAVITEL Skin Version 1.2",
        "Flag",
        "BackgroundColor FFFFFF # white",
        "POLYGONS # areas",
        "01 0 -1 EDE6D6 000000 FFFFFF",
        "1c 1a x",
        "05",
        "POLYLINES",
        "POINTS",
        "2a00 0 5 # food",
    });
    EXPECT_EQ(Specs(state.ParamsList), (std::vector<ItemSpec>{
                                           {"NAVITEL", {"-1", "Skin Version 1.2"}},
                                           {"Flag", {"-1", ""}},
                                           {"BackgroundColor", {"-1", "FFFFFF # white"}},
                                       }));
    EXPECT_EQ(Specs(state.PolygonsList), (std::vector<ItemSpec>{
                                             {"POLYGONS", {"-1", "# areas"}},
                                             {"01", {"0", "-1 EDE6D6 000000 FFFFFF"}},
                                             {"1c", {"0", "x"}},
                                             {"05", {"0", ""}},
                                         }));
    EXPECT_EQ(Specs(state.PolylinesList), (std::vector<ItemSpec>{{"POLYLINES", {"-1", ""}}}));
    EXPECT_EQ(Specs(state.PointsList), (std::vector<ItemSpec>{
                                           {"POINTS", {"-1", ""}},
                                           {"2a00", {"0", "5 # food"}},
                                       }));
}

// The code is compared as written: "01" is not "1", nor "3F" "3f".
TEST(SplitSections, JoinsFollowingLinesOfOnePolylineCode) {
    // Joining adds one part per line and keeps a trailing scale inside its text: "1 0 a 3" and "1
    // 0 b" become key "1" with parts "0", "a 3" and "b".
    const EditorState state = Split({"POLYGONS", "POLYLINES", "1 0 a 3", "1 0 b", "01 0 c", "2 0 d",
                                     "2 0 e", "3f 0 f 3", "3F 0 g", "POINTS"});
    EXPECT_EQ(Specs(state.PolylinesList), (std::vector<ItemSpec>{
                                              {"POLYLINES", {"-1", ""}},
                                              {"1", {"0", "a 3", "b"}},
                                              {"01", {"0", "c"}},
                                              {"2", {"0", "d", "e"}},
                                              {"3f", {"0", "f 3"}},
                                              {"3F", {"0", "g"}},
                                          }));
}

// Whatever the order of the sections in the file, the model holds them in one order.
TEST(RebuildSkinLines, GeneralPartThenPolygonsPolylinesPoints) {
    const EditorState state =
        Split({"A 1", "POINTS", "2a00 0 p", "POLYLINES", "1 0 l", "POLYGONS", "01 0 g"});
    EXPECT_EQ(Specs(state.SkinLines), (std::vector<ItemSpec>{
                                          {"A", {"-1", "1"}},
                                          {"POLYGONS", {"-1", ""}},
                                          {"01", {"0", "g"}},
                                          {"POLYLINES", {"-1", ""}},
                                          {"1", {"0", "l"}},
                                          {"POINTS", {"-1", ""}},
                                          {"2a00", {"0", "p"}},
                                      }));
    // Rebuilding also renumbers the headers to match SkinLines. In the input POINTS stood at 1 and
    // POLYGONS at 5; afterwards they have changed places, while POLYLINES stays at 3.
    EXPECT_EQ(state.PolygonsLine, 1);
    EXPECT_EQ(state.PolylinesLine, 3);
    EXPECT_EQ(state.PointsLine, 5);
}

// SameItem tests identity, not equal text, so copies with the same content would not satisfy it.
TEST(RebuildSkinLines, SharesThePartsOfTheLists) {
    const EditorState state = Split({"A 1", "POLYGONS", "01 0 g", "POLYLINES", "POINTS"});
    // Guards the indexing below. The order is the general line, the polygon header and its object,
    // then the two empty sections' headers, so index 2 matches PolygonsList[1] and index 4 matches
    // PointsList[0].
    ASSERT_EQ(state.SkinLines.size(), 5u);
    EXPECT_TRUE(state.SkinLines[0].SameItem(state.ParamsList[0]));
    EXPECT_TRUE(state.SkinLines[2].SameItem(state.PolygonsList[1]));
    EXPECT_TRUE(state.SkinLines[4].SameItem(state.PointsList[0]));
}

} // namespace
} // namespace pelvar
