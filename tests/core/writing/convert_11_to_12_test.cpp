/*
 * Checks how skin lines of version 1.1 become lines of version 1.2, by comparing the written text
 * with expected lines. Skin() wraps a test's own lines in a version line and section headers;
 * Converted() binds them to a state, prepares the output lines, converts them and returns them as
 * text. The first polyline decides whether the file counts as holding values for both screen
 * variants, so the polyline given to Skin() also affects how other lines are treated. The vga
 * option then picks the variant whose words and defaults are written.
 */
#include "core/writing/convert_11_to_12.h"

#include "core/writing/skin_writer.h"
#include "tests/core/support/writer_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelvar {
namespace {

using testing::BoundState;
using testing::Edit;
using testing::General;
using testing::Polyline;
using testing::SkinLine;
using testing::StateOptions;
using testing::TwoVariant;
using testing::WithDefault;
using testing::WrittenLines;

// WithDefault takes the VGA text first and the QVGA text second, so LogPixel is added as 2 on VGA
// and as 1 on QVGA. TinyFont, Font and MapProgressBarHeight stand in the order in which the tests
// expect them to be added. Polyline codes 1 and 5 have entries here; code 7 has none, which the
// test for unknown codes relies on.
const std::vector<TRecItem> kCatalogue = {General("NAVITEL"),
                                          General("BACKGROUNDCOLOR"),
                                          TwoVariant("JamNo"),
                                          WithDefault(General("LogPixel"), "2", "1"),
                                          WithDefault(General("TinyFont"), "8 0", "6 0"),
                                          WithDefault(General("Font"), "12 0", "9 0"),
                                          WithDefault(General("MapProgressBarHeight"), "20", "10"),
                                          General("polygons"),
                                          General("polylines"),
                                          Polyline("1", true),
                                          Polyline("5", true),
                                          General("points")};

// A VGA conversion keeps words 3 and 7 (v1, v2) and a QVGA one keeps words 2 and 6 (q1, q2). The w
// words survive in both, so twelve words become ten.
const std::string kTwelve = "w1 q1 v1 w4 w5 q2 v2 w8 w9 w10 w11 w12";

// The list is taken by value because it is extended in place. The given lines end up between the
// version line and "POLYGONS", which is the general part, and code 1 becomes the first polyline of
// the file.
std::vector<SkinLine> Skin(std::vector<SkinLine> general, const std::string& polyline = kTwelve) {
    general.insert(general.begin(), {"NAVITEL", {"Skin Version 1.1"}});
    general.insert(general.end(), {{"POLYGONS"}, {"POLYLINES"}, {"1", {polyline}}, {"POINTS"}});
    return general;
}

// The order matters: Convert11To12 works on OutputLines, so PrepareSkinLines has to fill them
// first. Edits made to the state before this call are therefore part of what gets converted.
std::vector<std::string> Converted(EditorState& state) {
    state.OutputLines = PrepareSkinLines(state);
    Convert11To12(state);
    return WrittenLines(state.OutputLines);
}

std::vector<std::string> Converted(const std::vector<SkinLine>& lines, bool vga = true,
                                   const std::string& separator = " ") {
    EditorState state = BoundState(kCatalogue, lines, StateOptions{11, vga, separator});
    return Converted(state);
}

// Whole lines are compared, so a leftover word or a different number of spaces counts as a
// mismatch.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Where the first line beginning with the prefix stands; -1 when none does.
int PositionOf(const std::vector<std::string>& lines, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the very start of a line. Letter case
    // counts, so a search for "TrackBarStyle" passes over "trackbarstyle 2".
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

TEST(Convert11To12, SetsTheVersionLine) {
    EXPECT_TRUE(Contains(Converted(Skin({})), "NAVITEL Skin Version 1.2"));
}

// Of "x y z", the second word belongs to QVGA and the third to VGA: VGA drops y, QVGA drops z, and
// x serves both. The chosen separator joins the remaining words, while the spaces inside the
// comment stay spaces even when the separator is a TAB.
TEST(Convert11To12, ReducesTwoVariantValuesToTheChosenVariant) {
    struct Case {
        bool vga;
        std::string separator;
        std::string polyline;
        std::string expected;
    };
    // The prepared line already reads "x y z #  slow"; its comment goes on with its leading spaces.
    const std::vector<Case> cases = {
        {true, " ", kTwelve, "JamNo x z #   slow"},
        {false, " ", kTwelve, "JamNo x y #   slow"},
        {true, "\t", kTwelve, "JamNo x\tz\t#   slow"},
        // A single-variant file keeps its values.
        {true, " ", "w1 w2 w3 w4 w5 w6 w7 w8 w9 w10", "JamNo x y z #  slow"},
    };
    for (const Case& c : cases) {
        // The JamNo line is the same in every case. Only the polyline differs, and its ten words
        // in the last case are enough to leave y in place.
        const std::vector<std::string> lines =
            Converted(Skin({{"JamNo", {"x y z # slow"}}}, c.polyline), c.vga, c.separator);
        EXPECT_TRUE(Contains(lines, c.expected)) << ::testing::PrintToString(lines);
    }
}

// The variant form is the one the file was opened with: words that an edited comment adds to the
// first polyline line do not turn a single-variant file into a two-variant one.
TEST(Convert11To12, ASingleVariantFileStaysSoWhenItsFirstPolylineGetsAComment) {
    const std::string ten = "w1 w2 w3 w4 w5 w6 w7 w8 w9 w10";
    struct Case {
        bool vga;
        std::string comment;
    };
    // Counted naively, the comment "one" would bring the polyline to twelve words: ten, the "#"
    // and the comment itself. "a b" would bring it to thirteen. Both reach the range that reads as
    // two variants.
    for (const Case& c : {Case{true, "a b"}, Case{false, "a b"}, Case{true, "one"}}) {
        EditorState state =
            BoundState(kCatalogue, Skin({{"JamNo", {"x y"}}}, ten), StateOptions{11, c.vga});
        // Confirms the starting point: the ten words were already classed as single-variant when
        // the state was bound, before the comment is added.
        ASSERT_FALSE(testing::EntryOf(state, "l1").SpecFor11);
        testing::EntryOf(state, "l1").Comment = c.comment;
        testing::EntryOf(state, "l1").Edited = true;
        const std::vector<std::string> lines = Converted(state);
        EXPECT_TRUE(Contains(lines, "JamNo x y")) << ::testing::PrintToString(lines);
        EXPECT_TRUE(Contains(lines, "1 0 " + ten + " # " + c.comment))
            << ::testing::PrintToString(lines);
    }
}

// The 0 after the key is the line's end code and is not one of the twelve words. Positions are
// counted from w1, so VGA loses q1 and q2, and QVGA loses v1 and v2.
TEST(Convert11To12, RewritesTwelveWordPolylinesAsTen) {
    struct Case {
        bool vga;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {true, "1 0 w1 v1 w4 w5 v2 w8 w9 w10 w11 w12 #   c"},
        {false, "1 0 w1 q1 w4 w5 q2 w8 w9 w10 w11 w12 #   c"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Converted(Skin({}, kTwelve + " # c"), c.vga);
        EXPECT_TRUE(Contains(lines, c.expected)) << ::testing::PrintToString(lines);
    }
}

// A code the catalogue does not know is still a line of a two-variant file: left with twelve
// words, a 1.2 reader would take its widths for colours and styles.
TEST(Convert11To12, RewritesTwelveWordPolylinesThatNoEntryKnows) {
    struct Case {
        bool vga;
        std::string line;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {true, "7 " + kTwelve + " # c", "7 0 w1 v1 w4 w5 v2 w8 w9 w10 w11 w12 #  c"},
        {false, "7 " + kTwelve, "7 0 w1 q1 w4 w5 q2 w8 w9 w10 w11 w12"},
        // Eleven words are the least that reads as two variants (the missing twelfth leaves an
        // empty last word behind its separator); ten are already one variant's.
        {true, "7 e1 e2 e3 e4 e5 e6 e7 e8 e9 e10 e11", "7 0 e1 e3 e4 e5 e7 e8 e9 e10 e11 "},
        {false, "7 e1 e2 e3 e4 e5 e6 e7 e8 e9 e10 e11", "7 0 e1 e2 e4 e5 e6 e8 e9 e10 e11 "},
        {true, "7 t1 t2 t3 t4 t5 t6 t7 t8 t9 t10", "7 0 t1 t2 t3 t4 t5 t6 t7 t8 t9 t10"},
    };
    for (const Case& c : cases) {
        const size_t space = c.line.find(' ');
        std::vector<SkinLine> lines = Skin({});
        // Inserting before the last element, "POINTS", places the line at the end of the
        // polylines. It thus comes after code 1, whose twelve words still make the file a
        // two-variant one even when this line has only ten.
        lines.insert(lines.end() - 1, {c.line.substr(0, space), {c.line.substr(space + 1)}});
        const std::vector<std::string> written = Converted(lines, c.vga);
        EXPECT_TRUE(Contains(written, c.expected)) << ::testing::PrintToString(written);
    }
}

// Code 5 is absent from the skin, so the edit creates a new line, and its key is written with a
// space in front. Looking the key up literally would miss the entry for 5.
TEST(Convert11To12, FindsAnInsertedPolylineDespiteTheLeadingSpaceOfItsKey) {
    EditorState state = BoundState(kCatalogue, Skin({}), StateOptions{11, true});
    Edit(state, "l5", "solid 3 red solid 2 blue medium black white false");
    const std::vector<std::string> lines = Converted(state);
    const int at = PositionOf(lines, " 5 0 ");
    // Stops the test when nothing was found, because -1 cast to size_t would index far outside the
    // list.
    ASSERT_GE(at, 0);
    // The first 54 characters cover the key, the end code and the ten words. Whatever follows the
    // value is not compared.
    EXPECT_EQ(lines[static_cast<size_t>(at)].substr(0, 54),
              " 5 0 solid 3 red solid 2 blue medium black white false");
}

TEST(Convert11To12, DropsWhatVersion12NoLongerHasAndKeepsTheRest) {
    const std::vector<std::string> lines = Converted(Skin({{"BACKGROUNDCOLOR", {"FFFFFF"}},
                                                           {"TrackBarStyle", {"1"}},
                                                           {"trackbarstyle", {"2"}},
                                                           {"Unknown", {"u"}}}));
    EXPECT_EQ(PositionOf(lines, "TrackBarStyle"), -1);
    EXPECT_TRUE(Contains(lines, "trackbarstyle 2")); // only the first of a key goes
    EXPECT_TRUE(Contains(lines, "BACKGROUNDCOLOR FFFFFF"));
    EXPECT_TRUE(Contains(lines, "Unknown u"));
}

TEST(Convert11To12, AddsTheNewParametersAfterArrowJamNoInTableOrder) {
    struct Case {
        const char* name;
        std::vector<SkinLine> general;
        bool vga;
        std::vector<std::string> expected; // the lines from "ARROWJAMNO" on, up to "POLYGONS"
    };
    // The third case fixes where the lines go when one of the new parameters exists already: Font
    // stays where it is, and the two missing ones are inserted three lines further down, after X1,
    // Font and X3 instead of directly after ARROWJAMNO. The last case shows that this anchor is
    // matched with its letter case.
    const std::vector<Case> cases = {
        {"VGA",
         {{"ARROWJAMNO", {"FF0000"}}, {"X1", {"1"}}},
         true,
         {"ARROWJAMNO FF0000", "TinyFont 8 0", "Font 12 0", "MapProgressBarHeight 20", "X1 1"}},
        {"QVGA",
         {{"ARROWJAMNO", {"FF0000"}}},
         false,
         {"ARROWJAMNO FF0000", "TinyFont 6 0", "Font 9 0", "MapProgressBarHeight 10"}},
        {"OnePresentShiftsThemByThree",
         {{"ARROWJAMNO", {"FF0000"}},
          {"X1", {"1"}},
          {"Font", {"10 1"}},
          {"X3", {"3"}},
          {"X4", {"4"}}},
         true,
         {"ARROWJAMNO FF0000", "X1 1", "Font 10 1", "X3 3", "TinyFont 8 0",
          "MapProgressBarHeight 20", "X4 4"}},
        {"SpeltOtherwiseGetsNone",
         {{"ArrowJamNo", {"FF0000"}}, {"X1", {"1"}}},
         true,
         {"ArrowJamNo FF0000", "X1 1"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Converted(Skin(c.general), c.vga);
        // The search that finds nothing gives -1, so the larger position is that of the spelling
        // the case uses.
        const int from = std::max(PositionOf(lines, "ARROWJAMNO"), PositionOf(lines, "ArrowJamNo"));
        const int to = PositionOf(lines, "POLYGONS");
        ASSERT_GE(from, 0) << c.name;
        // LogPixel is added in these cases too, but with no BACKGROUNDCOLOR line it goes to the
        // top of the file, outside the range compared here.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + from, lines.begin() + to), c.expected)
            << c.name;
    }
}

TEST(Convert11To12, AddsLogPixelBeforeBackgroundColorOrFirst) {
    struct Case {
        const char* name;
        std::vector<SkinLine> general;
        bool vga;
        std::vector<std::string> expected; // the first three lines
    };
    // Unlike ARROWJAMNO, the anchor here is found in any letter case. Without it LogPixel even
    // precedes the version line, which must still be found and updated in second place.
    const std::vector<Case> cases = {
        {"BeforeBackgroundColor",
         {{"backgroundcolor", {"FFFFFF"}}},
         true,
         {"NAVITEL Skin Version 1.2", "LogPixel 2", "backgroundcolor FFFFFF"}},
        {"FirstWithoutIt",
         {{"A", {"1"}}},
         false,
         {"LogPixel 1", "NAVITEL Skin Version 1.2", "A 1"}},
        {"KeptWhenPresent",
         {{"LogPixel", {"3"}}, {"BACKGROUNDCOLOR", {"FFFFFF"}}},
         true,
         {"NAVITEL Skin Version 1.2", "LogPixel 3", "BACKGROUNDCOLOR FFFFFF"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Converted(Skin(c.general), c.vga);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), c.expected) << c.name;
    }
}

TEST(Convert11To12, ChangesOnlyTheCopy) {
    // JamNo has a value that can be rewritten and TrackBarStyle is a line that gets removed. Items
    // reach their parts through a pointer, so a conversion writing through shared parts would
    // change SkinLines as well; comparing the text before and after would reveal that.
    EditorState state = BoundState(
        kCatalogue, Skin({{"JamNo", {"x y z"}}, {"TrackBarStyle", {"1"}}}), StateOptions{11});
    const std::vector<std::string> before = WrittenLines(DeepCopy(state.SkinLines));
    Converted(state);
    EXPECT_EQ(WrittenLines(state.SkinLines), before);
}

} // namespace
} // namespace pelvar
