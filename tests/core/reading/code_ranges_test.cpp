/*
 * Checks how code ranges in the polygon, point and polyline sections are written out as single
 * lines, and how those sections are then sorted. Small files are built in memory, the section
 * headers are located, one expansion per section runs, and the resulting lines are compared as
 * text. EditorState carries the header indexes from step to step, so finding the headers comes
 * first and sorting last. Further tests cover refusal of oversized ranges and the scale that
 * orders polyline lines of equal code.
 */
#include "core/reading/code_ranges.h"

#include "core/model/errors.h"
#include "core/reading/section_split.h"
#include "tests/core/support/reading_support.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar {
namespace {

using testing::Keys;
using testing::LinesOf;
using Lines = std::vector<std::string>;

enum class Section { Polygons, Points, Polylines };

// A normalised file with one section of the given object lines (the others empty).
Lines FileWith(Section section, const Lines& objects) {
    // POLYGONS is at index 1 in every file built here, so polygon objects start at index 2; the
    // indexes expected further down count on this.
    Lines lines = {"NAVITEL", "POLYGONS"};
    if (section == Section::Polygons)
        lines.insert(lines.end(), objects.begin(), objects.end());
    lines.push_back("POLYLINES");
    if (section == Section::Polylines)
        lines.insert(lines.end(), objects.begin(), objects.end());
    lines.push_back("POINTS");
    if (section == Section::Points)
        lines.insert(lines.end(), objects.begin(), objects.end());
    return lines;
}

// Finds the headers afresh on each call, so it can be called for several sections of one file in
// turn. It does not sort, which leaves the header indexes as the expansion set them.
void Expand(EditorState& state, RawLines& lines, Section section) {
    FindSectionLines(state, lines);
    switch (section) {
    case Section::Polygons:
        ExpandPolygonRanges(state, lines);
        break;
    case Section::Points:
        ExpandPointRanges(state, lines);
        break;
    case Section::Polylines:
        ExpandPolylineRanges(state, lines);
        break;
    }
}

// The object lines of the section after expansion and sorting.
Lines Expanded(Section section, const Lines& objects) {
    EditorState state;
    RawLines lines = LinesOf(FileWith(section, objects));
    Expand(state, lines, section);
    SortSectionLines(state, lines);
    // Read only now, because the expansion moves the headers of later sections.
    const int header = section == Section::Polygons    ? state.PolygonsLine
                       : section == Section::Polylines ? state.PolylinesLine
                                                       : state.PointsLine;
    const int end = SectionEnd(state, header, static_cast<int>(lines.Lines().size()));
    const Lines keys = Keys(lines);
    // Drops the header and stops before the next one. For "1a 1c -1 FFFFFF" the header is at 1 and
    // POLYLINES ends up at 5, so the keys at 2 to 4 are returned.
    return Lines(keys.begin() + header + 1, keys.begin() + end);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct RangeCase {
    const char* name;
    Section section;
    Lines objects;
    Lines expected;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameterised tests are registered under the prefix "Cases/", so the plain tests of the same
// suite name below stay separate from them.
class CodeRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(CodeRange, Expands) {
    EXPECT_EQ(Expanded(GetParam().section, GetParam().objects), GetParam().expected);
}

// The first line of a range keeps its code as written and gets end code 0; only inserted codes
// take the section's form. So "1 3 x" gives "1 0 x", "02 0 x", "03 0 x" in polygons, while
// polylines write "a" without padding. An end code that is not hex, or not above the code, leaves
// the line untouched. Sorting compares the code's value and keeps ties in order; polylines of
// equal code go by scale first, where a missing scale counts as 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeRange,
    ::testing::Values(
        RangeCase{"PolygonRange",
                  Section::Polygons,
                  {"1a 1c -1 FFFFFF"},
                  {"1a 0 -1 FFFFFF", "1b 0 -1 FFFFFF", "1c 0 -1 FFFFFF"}},
        RangeCase{"PolygonCodesHaveTwoDigits",
                  Section::Polygons,
                  {"1 3 x"},
                  {"1 0 x", "02 0 x", "03 0 x"}},
        RangeCase{"PointCodesHaveFourDigits",
                  Section::Points,
                  {"10 12 x # c"},
                  {"10 0 x # c", "0011 0 x # c", "0012 0 x # c"}},
        RangeCase{"PolylineCodesLoseLeadingZeros",
                  Section::Polylines,
                  {"9 b x", "1f 21 y", "110 111 z"},
                  {"9 0 x", "a 0 x", "b 0 x", "1f 0 y", "20 0 y", "21 0 y", "110 0 z", "111 0 z"}},
        RangeCase{"PolylineCodeZero", Section::Polylines, {"0 1 x"}, {"0 0 x", "1 0 x"}},
        RangeCase{"RangeWithoutDefinition", Section::Polygons, {"0a 0b"}, {"0a 0 ", "0b 0 "}},
        RangeCase{"EndCodeBelowCode", Section::Polygons, {"1c 1a x"}, {"1c 1a x"}},
        RangeCase{"EndCodeEqualsCode", Section::Polygons, {"1c 1c x"}, {"1c 1c x"}},
        RangeCase{"EndCodeZero", Section::Points, {"0100 0 x"}, {"0100 0 x"}},
        RangeCase{"EndCodeNotHex", Section::Polygons, {"01 zz x"}, {"01 zz x"}},
        RangeCase{"CodeNotHexCountsAsZero",
                  Section::Polygons,
                  {"zz 02 x"},
                  {"zz 0 x", "01 0 x", "02 0 x"}},
        RangeCase{"LastPolygonCode", Section::Polygons, {"fe ff x"}, {"fe 0 x", "ff 0 x"}},
        RangeCase{"LastPointCode", Section::Points, {"fffe ffff x"}, {"fffe 0 x", "ffff 0 x"}},
        RangeCase{"LastPolylineCode", Section::Polylines, {"ffe fff x"}, {"ffe 0 x", "fff 0 x"}},
        RangeCase{"SortedByCodeStably",
                  Section::Polygons,
                  {"05 0 a", "03 0 b", "05 0 c", "xx 0 d", "4 0 e"},
                  {"xx 0 d", "03 0 b", "4 0 e", "05 0 a", "05 0 c"}},
        RangeCase{"InsertedLinesSortedAmongOthers",
                  Section::Polygons,
                  {"03 0 a", "01 04 b"},
                  {"01 0 b", "02 0 b", "03 0 a", "03 0 b", "04 0 b"}},
        RangeCase{"PolylineScalesAscendingDefaultLast",
                  Section::Polylines,
                  {"2 0 d 7", "1 0 a 5", "1 0 b", "1 0 c 3 # c", "2 0 e 2"},
                  {"1 0 c 3 # c", "1 0 a 5", "1 0 b", "2 0 e 2", "2 0 d 7"}},
        RangeCase{"PolylineScaleIsDecimalOnly",
                  Section::Polylines,
                  {"1 0 a $5", "1 0 b 7"},
                  {"1 0 b 7", "1 0 a $5"}},
        RangeCase{"PolylineEqualScalesKeepTheirOrder",
                  Section::Polylines,
                  {"1 0 a 3", "1 0 b", "1 0 c 3"},
                  {"1 0 a 3", "1 0 c 3", "1 0 b"}},
        RangeCase{"PolygonsIgnoreScales",
                  Section::Polygons,
                  {"01 0 a 5", "01 0 b 3"},
                  {"01 0 a 5", "01 0 b 3"}}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// The expansion writes a range out in its place; only the sorting moves lines.
TEST(CodeRange, ExpansionKeepsTheOrderOfTheFile) {
    EditorState state;
    // Sorting would put "00 0 c" first, so its place after the range shows that the expansion
    // alone moves nothing.
    RawLines lines = LinesOf(FileWith(Section::Polygons, {"03 0 a", "01 02 b", "00 0 c"}));
    FindSectionLines(state, lines);
    ExpandPolygonRanges(state, lines);
    EXPECT_EQ(Keys(lines), (Lines{"NAVITEL", "POLYGONS", "03 0 a", "01 0 b", "02 0 b", "00 0 c",
                                  "POLYLINES", "POINTS"}));
}

// Ranges at the section's first and last line and side by side each take their own place, and the
// lines between them and the sections after them keep their order.
TEST(CodeRange, SeveralRangesEachWrittenOutInTheirPlace) {
    EditorState state;
    RawLines lines =
        LinesOf({"NAVITEL", "POLYGONS", "01 02 a", "05 03 b", "06 07 c", "08 0a d", "0c 0 e",
                 "0d 0e f", "POLYLINES", "1 2 g", "3 0 h", "POINTS", "0001 0 i"});
    FindSectionLines(state, lines);
    ExpandPolygonRanges(state, lines);
    // The headers are not searched again after the polygon ranges, so this step depends on the
    // indexes that expansion updated. It inserted 1 + 1 + 2 + 1 = 5 lines, taking POLYLINES from 8
    // to 13; the one line inserted here takes POINTS from 11 to 17.
    ExpandPolylineRanges(state, lines);
    EXPECT_EQ(Keys(lines),
              (Lines{"NAVITEL", "POLYGONS", "01 0 a", "02 0 a", "05 03 b", "06 0 c", "07 0 c",
                     "08 0 d", "09 0 d", "0a 0 d", "0c 0 e", "0d 0 f", "0e 0 f", "POLYLINES",
                     "1 0 g", "2 0 g", "3 0 h", "POINTS", "0001 0 i"}));
    EXPECT_EQ(state.PolylinesLine, 13);
    EXPECT_EQ(state.PointsLine, 17);
}

TEST(CodeRange, HeaderIndexesFollowTheInsertions) {
    EditorState state;
    RawLines lines = LinesOf(FileWith(Section::Polygons, {"01 05 x"}));
    Expand(state, lines, Section::Polygons);
    EXPECT_EQ(state.PolygonsLine, 1);
    // One line became five, so the four inserted lines move POLYLINES from 3 to 7 and POINTS from
    // 4 to 8.
    EXPECT_EQ(state.PolylinesLine, 7);
    EXPECT_EQ(state.PointsLine, 8);
    EXPECT_EQ(lines.Lines().size(), 9u);
}

// A section is only the lines up to the next header, whatever the order of the sections.
TEST(CodeRange, SectionsInAnotherOrderStayApart) {
    EditorState state;
    RawLines lines = LinesOf({"POINTS", "11 0 p", "10 11 q", "POLYGONS", "02 0 r", "01 02 s",
                              "POLYLINES", "2 0 t", "1 0 u"});
    Expand(state, lines, Section::Points);
    Expand(state, lines, Section::Polygons);
    Expand(state, lines, Section::Polylines);
    SortSectionLines(state, lines);
    // "11" and "0011" have the same value, so "11 0 p" stays ahead of the inserted "0011 0 q", as
    // it was before sorting.
    EXPECT_EQ(Keys(lines), (Lines{"POINTS", "10 0 q", "11 0 p", "0011 0 q", "POLYGONS", "01 0 s",
                                  "02 0 r", "02 0 s", "POLYLINES", "1 0 u", "2 0 t"}));
}

struct RefusedRange {
    Section section;
    std::string line;
    const char* sectionName;
};

// Codes the section cannot write would be written wrongly or fill memory: the file is refused.
TEST(CodeRange, RangeBeyondTheSectionCodesIsRefused) {
    // The first three end one past the last code: ff, ffff and fff. The fourth ends at the largest
    // signed 32-bit value. In the last the end is the lower number as written, yet it must be
    // refused rather than left alone like "1c 1a x"; 80000000 does not fit a signed 32-bit int.
    const RefusedRange cases[] = {
        {Section::Polygons, "01 100 x", "POLYGONS"},
        {Section::Points, "0001 10000 x", "POINTS"},
        {Section::Polylines, "1 1000 x", "POLYLINES"},
        {Section::Polygons, "0 7fffffff x", "POLYGONS"},
        {Section::Polylines, "80000000 1 x", "POLYLINES"},
    };
    for (const RefusedRange& c : cases) {
        SCOPED_TRACE(c.line);
        EditorState state;
        // Set because the message has to name the file as well as the section.
        state.OpenFileName = "/tmp/style.skin";
        RawLines lines = LinesOf(FileWith(c.section, {c.line}));
        try {
            Expand(state, lines, c.section);
            ADD_FAILURE() << "not refused";
        } catch (const PelvarError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("/tmp/style.skin"), std::string::npos) << message;
            EXPECT_NE(message.find(c.sectionName), std::string::npos) << message;
        }
    }
}

TEST(CodeRange, TheWholePointCodeRangeIsWrittenOut) {
    const Lines objects = Expanded(Section::Points, {"0000 ffff 5 000000 FFFFFF"});
    // Stops the test here on a wrong count, since the element accesses below need the lines to
    // exist.
    ASSERT_EQ(objects.size(), 65536u);
    EXPECT_EQ(objects[1], "0001 0 5 000000 FFFFFF");
    EXPECT_EQ(objects.back(), "ffff 0 5 000000 FFFFFF");
}

// Each inserted line copies the definition: long definitions over wide ranges would fill memory.
TEST(CodeRange, RangesThatWouldWriteTooMuchAreRefused) {
    EditorState state;
    // Both ranges use valid codes, and each alone gives 32768 lines of just over 600 bytes, about
    // 20 million. Together they pass 39 million, above the 33554432 bytes of 32 MB, so the limit
    // has to count the section's ranges together.
    RawLines lines = LinesOf(FileWith(Section::Points, {"0000 7fff " + std::string(600, 'x'),
                                                        "8000 ffff " + std::string(600, 'y')}));
    try {
        Expand(state, lines, Section::Points);
        ADD_FAILURE() << "not refused";
    } catch (const PelvarError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "В файле диапазоны кодов раздела POINTS дают больше 32 МБ строк.");
    }
}

struct ScaleCase {
    std::string line;
    int expected;
};

TEST(ScaleKey, LastWordBeforeTheComment) {
    // The comment is cut at "#" even without a blank before it, so "3#7" gives 3. A last word that
    // is not a decimal number gives 100, as does an empty line; 999 also gives 100 and so ties
    // with lines without a scale, while -5 stays negative. The word's position does not matter:
    // "7" alone gives 7.
    const ScaleCase cases[] = {
        {"1 0 solid 2 FFA040 0 none small 000000 FFFFFF false none 5", 5},
        {"1 0 a 05", 5},
        {"1 0 a 29 # scale 3", 29},
        {"1 0 a 3#7", 3},
        {"1 0 a 3   ", 3},
        {"1 0 a -5", -5},
        {"1 0 a 100", 100},
        {"1 0 a 999", 100},
        {"1 0 a x", 100},
        {"1 0 a $5", 100}, // decimal only
        {"1 0 solid 4 6EA0DC 0 none medium 000000 FFFFFF false none", 100},
        {"1 0 a # 5", 100},
        {"7", 7},
        {"", 100},
        {"# 5", 100},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(ScaleKey(c.line), c.expected) << c.line;
}

} // namespace
} // namespace pelvar
