#include "core/reading/duplicate_lines.h"

#include "core/reading/section_split.h"
#include "tests/core/support/reading_support.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar {
namespace {

using testing::Keys;
using testing::LinesOf;
using Lines = std::vector<std::string>;

struct DuplicateCase {
    const char* name;
    // Decides how polylines are compared: at 14 the scale belongs to the key, while at 13 the code
    // alone is the key and the scale picks the line that stays.
    int version;
    Lines lines; // normalised lines of a whole file
    Lines expected;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const DuplicateCase& c, std::ostream* os) {
    *os << c.name;
}

class DuplicateLines : public ::testing::TestWithParam<DuplicateCase> {};

TEST_P(DuplicateLines, KeepsTheLastOfEqualKeys) {
    EditorState state;
    state.SkinVersion = GetParam().version;
    RawLines lines = LinesOf(GetParam().lines);
    FindSectionLines(state, lines);
    RemoveDuplicateLines(state, lines);
    EXPECT_EQ(Keys(lines), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateLines,
    ::testing::Values(
        DuplicateCase{
            "GeneralLines",
            12,
            {"BackgroundColor 000000", "TrackColor 0000FF", "BackgroundColor FFFFFF", "POLYGONS",
             "POLYLINES", "POINTS"},
            {"TrackColor 0000FF", "BackgroundColor FFFFFF", "POLYGONS", "POLYLINES", "POINTS"}},
        DuplicateCase{"ThreeEqualKeysKeepTheLast",
                      12,
                      {"A 1", "A 2", "A 3", "POLYGONS", "POLYLINES", "POINTS"},
                      {"A 3", "POLYGONS", "POLYLINES", "POINTS"}},
        // Only a line with a comment has its key upper-cased.
        DuplicateCase{"CommentUpperCasesTheKey",
                      12,
                      {"Name 1 # a", "Name 2", "POLYGONS", "POLYLINES", "POINTS"},
                      {"Name 1 # a", "Name 2", "POLYGONS", "POLYLINES", "POINTS"}},
        DuplicateCase{"BothWithComments",
                      12,
                      {"Name 1 # a", "NAME 2 # b", "POLYGONS", "POLYLINES", "POINTS"},
                      {"NAME 2 # b", "POLYGONS", "POLYLINES", "POINTS"}},
        DuplicateCase{"KeysWithoutCommentKeepTheirCase",
                      12,
                      {"Name 1", "NAME 2", "POLYGONS", "POLYLINES", "POINTS"},
                      {"Name 1", "NAME 2", "POLYGONS", "POLYLINES", "POINTS"}},
        DuplicateCase{"PartsAreApart",
                      12,
                      {"01 x", "POLYGONS", "01 0 a", "POLYLINES", "01 0 b", "POINTS", "01 0 c"},
                      {"01 x", "POLYGONS", "01 0 a", "POLYLINES", "01 0 b", "POINTS", "01 0 c"}},
        DuplicateCase{"PolylineOfVersion13",
                      13,
                      {"POLYGONS", "POLYLINES", "1 0 a 3", "1 0 b 5", "2 0 c", "POINTS"},
                      {"POLYGONS", "POLYLINES", "1 0 b 5", "2 0 c", "POINTS"}},
        // The key is the code alone, but the sorting puts the higher scale last, and a line
        // without one after all: that line stays.
        DuplicateCase{"PolylineOfVersion13WithoutScaleEarlier",
                      13,
                      {"POLYGONS", "POLYLINES", "1 0 a", "1 0 b 3", "POINTS"},
                      {"POLYGONS", "POLYLINES", "1 0 a", "POINTS"}},
        DuplicateCase{"PolylineOfVersion13EqualScalesKeepTheLast",
                      13,
                      {"POLYGONS", "POLYLINES", "1 0 a 5", "1 0 b 3", "1 0 c 5", "POINTS"},
                      {"POLYGONS", "POLYLINES", "1 0 c 5", "POINTS"}},
        DuplicateCase{"PolylineOfVersion13HigherScaleFirst",
                      13,
                      {"POLYGONS", "POLYLINES", "1 0 a 7", "1 0 b 3", "POINTS"},
                      {"POLYGONS", "POLYLINES", "1 0 a 7", "POINTS"}},
        DuplicateCase{"PolylineScalesOfVersion14",
                      14,
                      {"POLYGONS", "POLYLINES", "1 0 a 3", "1 0 b 3", "1 0 c 5", "1 0 d",
                       "1 0 e 5 # x", "POINTS"},
                      {"POLYGONS", "POLYLINES", "1 0 b 3", "1 0 d", "1 0 e 5 # x", "POINTS"}},
        DuplicateCase{"PolygonsOfVersion14IgnoreScales",
                      14,
                      {"POLYGONS", "01 0 a 3", "01 0 b 5", "POLYLINES", "POINTS"},
                      {"POLYGONS", "01 0 b 5", "POLYLINES", "POINTS"}},
        DuplicateCase{"EmptyKeysOfLinesThatStartWithHash",
                      12,
                      {"# a", "x 1", "# b", "POLYGONS", "POLYLINES", "POINTS"},
                      {"x 1", "# b", "POLYGONS", "POLYLINES", "POINTS"}},
        // A line emptied by the removal never takes a line of another key with it.
        DuplicateCase{"RemovedLinesTakeNoFurtherPart",
                      12,
                      {"A 1", "# x", "A 2", "A 3", "POLYGONS", "POLYLINES", "POINTS"},
                      {"# x", "A 3", "POLYGONS", "POLYLINES", "POINTS"}},
        // An earlier line spelling a section keyword gives way to the header that follows.
        DuplicateCase{"TheFollowingHeaderTakesPart",
                      12,
                      {"POLYGONS old", "x 1", "POLYGONS", "POLYLINES", "POINTS"},
                      {"x 1", "POLYGONS", "POLYLINES", "POINTS"}},
        DuplicateCase{"HeadersStay",
                      12,
                      {"POLYGONS", "POLYGONS#1", "POLYLINES", "POINTS", "points#2"},
                      {"POLYGONS", "POLYGONS#1", "POLYLINES", "POINTS", "points#2"}},
        // A line of TABs and spaces is empty once its blanks are collapsed: it goes, and its
        // empty key never takes a line that starts with "#" with it.
        DuplicateCase{"BlankLinesTakeNoPartAndGo",
                      12,
                      {"# x", "", "A 1", "", "POLYGONS", "", "01 0 a", "POLYLINES", "POINTS", ""},
                      {"# x", "A 1", "POLYGONS", "01 0 a", "POLYLINES", "POINTS"}},
        DuplicateCase{"FileThatStartsWithAHeader",
                      14,
                      {"POLYLINES", "1 0 a 3", "1 0 b 3", "POLYGONS", "POINTS"},
                      {"POLYLINES", "1 0 b 3", "POLYGONS", "POINTS"}},
        // Keys are compared eight bytes at a time: keys that differ in their last byte only, at
        // either side of a step, and keys that end their line (read up to the line's end, not
        // beyond it).
        DuplicateCase{"KeysDifferingInTheirLastByte",
                      12,
                      {"ABCDEFGH 1", "ABCDEFGI 2", "ABCDEFGHI 3", "ABCDEFGHJ 4", "ABCDEFGH 5",
                       "ABCDEFGHI 6", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPR", "ABCDEFGHIJKLMNOPQ",
                       "X", "Y", "X 1", "POLYGONS", "POLYLINES", "POINTS"},
                      {"ABCDEFGI 2", "ABCDEFGHJ 4", "ABCDEFGH 5", "ABCDEFGHI 6",
                       "ABCDEFGHIJKLMNOPR", "ABCDEFGHIJKLMNOPQ", "Y", "X 1", "POLYGONS",
                       "POLYLINES", "POINTS"}},
        // Upper-cased for a comment as the one table of letter case does it: Latin letters of
        // any step of a long key, Cyrillic ones (ё and Ё too), other bytes as they are; a key
        // without comment equals the upper-cased key of a line with one.
        DuplicateCase{"CommentUpperCasesEveryLetterOfTheKey",
                      12,
                      {"parametername_x1 1 # a", "PARAMETERNAME_X1 2 # b",
                       "\xe0\xe1\xe2\xb8\xff 3 # c", "\xc0\xc1\xc2\xa8\xdf 4 # d",
                       "z{|}~\x7f 5 # e", "Z{|}~\x7f 6 # f", "Z[\\]^_ 7 # g", "Z{|}~\x7f`@ 8",
                       "z{|}~\x7f`@ 9 # h", "\xc0\xc1X 10", "\xe0\xe1X 11 # i", "ABCDEFGHIJ 12",
                       "abcdefghij 13 # j", "POLYGONS", "POLYLINES", "POINTS"},
                      {"PARAMETERNAME_X1 2 # b", "\xc0\xc1\xc2\xa8\xdf 4 # d", "Z{|}~\x7f 6 # f",
                       "Z[\\]^_ 7 # g", "z{|}~\x7f`@ 9 # h", "\xe0\xe1X 11 # i",
                       "abcdefghij 13 # j", "POLYGONS", "POLYLINES", "POINTS"}},
        DuplicateCase{"LongLastWordsOfVersion14",
                      14,
                      {"POLYGONS", "POLYLINES", "1 0 a 123456789", "1 0 b 123456780",
                       "1 0 c 123456789", "1 0 d 12345678 # x", "1 0 e 12345678", "POINTS"},
                      {"POLYGONS", "POLYLINES", "1 0 b 123456780", "1 0 c 123456789",
                       "1 0 e 12345678", "POINTS"}},
        // Keys too long to copy are compared where their lines hold them.
        DuplicateCase{"KeysLongerThanTheCopiedOnes",
                      12,
                      {std::string(300, 'k') + "a 1", std::string(300, 'k') + "b 2",
                       std::string(300, 'k') + "A 3 # x", std::string(300, 'k') + "a 4 # y",
                       "POLYGONS", "POLYLINES", "POINTS"},
                      {std::string(300, 'k') + "a 1", std::string(300, 'k') + "b 2",
                       std::string(300, 'k') + "a 4 # y", "POLYGONS", "POLYLINES", "POINTS"}}),
    [](const ::testing::TestParamInfo<DuplicateCase>& info) {
        return std::string(info.param.name);
    });

// The lines that stay are those kept in their own place; every other line points at one of them.
TEST_P(DuplicateLines, KeptIndexesSayWhatTheRemovalKeeps) {
    EditorState state;
    state.SkinVersion = GetParam().version;
    const RawLines raw = LinesOf(GetParam().lines);
    FindSectionLines(state, raw);
    // The indexes refer to the lines as they stand before any removal, and raw is const, so its
    // keys can still be matched with them below.
    const std::vector<int> kept = KeptLineIndexes(state, raw);
    const std::vector<std::string> lines = Keys(raw);
    // Stops the test here on a mismatch, because the loop uses the positions of lines to index
    // kept.
    ASSERT_EQ(kept.size(), lines.size());
    Lines staying;
    // A line has three possible results: its own index when it stays, -1 when it is blank, or the
    // index of the line that replaces it. The replacing line must itself be one that stays, so
    // there is no chain to follow: for "A 1", "A 2", "A 3" the first three results are 2, 2 and 2,
    // not 1, 2 and 2.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (kept[i] == static_cast<int>(i))
            staying.push_back(lines[i]);
        else
            EXPECT_TRUE(kept[i] == -1 ? lines[i].empty()
                                      : kept[static_cast<size_t>(kept[i])] == kept[i])
                << i;
    }
    EXPECT_EQ(staying, GetParam().expected);
}

TEST(DuplicateLines, KeptIndexesNameTheReplacingLine) {
    EditorState state;
    const RawLines lines = LinesOf(
        {"A 1", "", "A 2", "POLYGONS old", "POLYGONS", "01 0 a", "01 0 b", "POLYLINES", "POINTS"});
    FindSectionLines(state, lines);
    EXPECT_EQ(KeptLineIndexes(state, lines), (std::vector<int>{2, -1, 2, 4, 4, 6, 6, 7, 8}));
}

TEST(DuplicateLines, HeaderIndexesFollowTheRemoval) {
    EditorState state;
    // One line goes before POLYGONS and a second one before POLYLINES, so the headers at 2, 5 and
    // 6 move up by one, two and two places. The stored indexes have to move with them, or they
    // would point at other lines or past the end.
    RawLines lines = LinesOf({"A 1", "A 2", "POLYGONS", "01 0 a", "01 0 b", "POLYLINES", "POINTS"});
    FindSectionLines(state, lines);
    RemoveDuplicateLines(state, lines);
    EXPECT_EQ(state.PolygonsLine, 1);
    EXPECT_EQ(state.PolylinesLine, 3);
    EXPECT_EQ(state.PointsLine, 4);
}

} // namespace
} // namespace pelvar
