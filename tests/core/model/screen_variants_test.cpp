/*
 * Checks the handling of values that exist twice, for the VGA and the QVGA screen. UseVGA in the
 * state picks the alternative, and the tests count on a fresh EditorState having it on and a space
 * as ParamSeparator. Whether a file has one variant or two is told from the number of words in its
 * first polyline line, and that answer decides whether the two-variant flags of the catalogue
 * stay. The remaining tests split a combined value into its alternatives and put a polyline
 * together for the chosen one.
 */
#include "core/model/screen_variants.h"

#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using testing::General;

// SetCatalogue's first entry is found at index 1 of ItemsForEditing. The second call must
// overwrite the "vga" that the first one left in DefaultValue.
TEST(SelectDefaults, TakesTheDefaultOfTheChosenVariant) {
    EditorState state;
    TRecItem entry = General("a");
    entry.DefaultValueVGA = "vga";
    entry.DefaultValueQVGA = "qvga";
    testing::SetCatalogue(state, {entry, General("b")});
    SelectDefaults(state);
    EXPECT_EQ(state.ItemsForEditing[1].DefaultValue, "vga");
    EXPECT_EQ(state.ItemsForEditing[2].DefaultValue, "");
    state.UseVGA = false;
    SelectDefaults(state);
    EXPECT_EQ(state.ItemsForEditing[1].DefaultValue, "qvga");
}

// The whole text after the polyline's name goes in as one value, so the word count is left to the
// code under test. A second polyline follows, which must not affect the answer.
EditorState WithFirstPolyline(const std::string& rest) {
    EditorState state;
    testing::SetSkinLines(
        state, {{"NAVITEL"}, {"POLYGONS"}, {"POLYLINES"}, {"1", {rest}}, {"2", {"x"}}, {"POINTS"}});
    return state;
}

TEST(IsSingleVariantFile, CountsTheWordsOfTheFirstPolylineLine) {
    struct Case {
        const char* rest;
        bool single;
    };
    // Up to ten words mean a single variant, eleven already do not. Words of a trailing comment
    // count too: ten words and a lone "#" make eleven. An empty line has no words and passes as
    // single.
    const Case cases[] = {
        {"solid 1 red solid 2 blue medium black white false", true},        // ten words
        {"solid 1 2 red solid 2 3 blue medium black white false", false},   // twelve words
        {"solid 1 2 red solid 2 3 blue medium black white", false},         // eleven words
        {"solid 1 red solid 2 blue medium black white false # a b", false}, // comment counts
        {"solid 1 red solid 2 blue medium black white false #c", false},
        {"solid 1 red solid 2 blue medium black white false #", false},
        {"solid\t1 red solid 2 blue medium black white false\ta b", false}, // TABs separate
        {"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSingleVariantFile(WithFirstPolyline(c.rest)), c.single) << c.rest;
}

TEST(IsSingleVariantFile, AFileWithoutPolylinesIsSingleVariant) {
    EditorState state;
    testing::SetSkinLines(state, {{"POLYGONS"}, {"POLYLINES"}, {"POINTS"}});
    EXPECT_TRUE(IsSingleVariantFile(state));
}

// Inserting an item at the front moves the header one place down, but PolylinesLine is a plain
// index that does not follow. The item after the old index is then the header, which has too few
// words for two variants; raising the index by one finds the twelve-word line again.
TEST(IsSingleVariantFile, LooksWhereThePolylinesHeaderStandsNow) {
    EditorState state = WithFirstPolyline("solid 1 2 red solid 2 3 blue medium black white false");
    EXPECT_FALSE(IsSingleVariantFile(state));
    state.SkinLines.insert(state.SkinLines.begin(), Item("Inserted", {"-1", "1"}));
    EXPECT_TRUE(IsSingleVariantFile(state)); // now the header item itself follows the old index
    ++state.PolylinesLine;
    EXPECT_FALSE(IsSingleVariantFile(state));
}

TEST(ClearTwoVariantFlags, ClearsEveryFlagOfASingleVariantFileOnly) {
    for (bool single : {true, false}) {
        EditorState state =
            WithFirstPolyline(single ? "solid 1 red solid 2 blue medium black white false"
                                     : "solid 1 2 red solid 2 3 blue medium black white false");
        testing::SetCatalogue(state,
                              {testing::TwoVariant("a"), General("b"), testing::TwoVariant("c")});
        ClearTwoVariantFlags(state);
        // The flags go in the single-variant round and stay in the other; the general entry
        // between them has none in either.
        EXPECT_EQ(state.ItemsForEditing[1].SpecFor11, !single);
        EXPECT_FALSE(state.ItemsForEditing[2].SpecFor11);
        EXPECT_EQ(state.ItemsForEditing[3].SpecFor11, !single);
    }
}

TEST(SplitTwoVariantValue, KeepsBothAlternativesAndEditsTheChosenOne) {
    struct Case {
        const char* value;
        bool vga;
        const char* sep;
        const char* expected;
        const char* qvga;
        const char* vgaValue;
    };
    // The second word is the QVGA alternative, the third the VGA one, and a fourth is dropped. "0
    // 12 16" with VGA on gives "0 16", joined by ParamSeparator whatever stood between the words
    // before. If the chosen alternative is missing the separator is still written, so "0 12"
    // becomes "0 " and an empty value becomes a lone space.
    const Case cases[] = {
        {"0 12 16", true, " ", "0 16", "12", "16"},
        {"0 12 16", false, " ", "0 12", "12", "16"},
        {"0\t12  16", true, "\t", "0\t16", "12", "16"},
        {"0 12 16 20", false, " ", "0 12", "12", "16"},
        {"0 12", true, " ", "0 ", "12", ""},
        {"0 12", false, "\t", "0\t12", "12", ""},
        {"", true, " ", " ", "", ""},
    };
    for (const Case& c : cases) {
        EditorState state;
        state.UseVGA = c.vga;
        state.ParamSeparator = c.sep;
        TRecItem entry = testing::TwoVariant("a");
        entry.Values[1] = c.value;
        SplitTwoVariantValue(state, entry);
        EXPECT_EQ(entry.Values[1], c.expected) << c.value << " vga " << c.vga;
        EXPECT_EQ(entry.ValueQVGA, c.qvga) << c.value;
        EXPECT_EQ(entry.ValueVGA, c.vgaValue) << c.value;
    }
}

TEST(ComposePolylineVariant11, PicksTheWidthsOfTheChosenVariant) {
    EditorState state;
    // The leading "0" is not part of the result. Each of the two width pairs gives one word, so
    // the twelve words after it come out as ten: q1 v1 becomes v1 and q2 v2 becomes v2 for VGA.
    const TDefPolyline11 two = ParsePolyline11("0 a q1 v1 d e q2 v2 h i j k l", true);
    EXPECT_EQ(ComposePolylineVariant11(state, two), "a v1 d e v2 h i j k l");
    state.UseVGA = false;
    EXPECT_EQ(ComposePolylineVariant11(state, two), "a q1 d e q2 h i j k l");
    state.ParamSeparator = "\t";
    EXPECT_EQ(ComposePolylineVariant11(state, two), "a\tq1\td\te\tq2\th\ti\tj\tk\tl");
}

TEST(ComposePolylineVariant11, ASingleVariantLineGivesItsOwnTenWordsInBothVariants) {
    const std::string words = "solid 1 red dash 2 blue medium black white false";
    // Parsed as single-variant, the line has one width in each place, and UseVGA must make no
    // difference.
    const TDefPolyline11 single = ParsePolyline11("0 " + words, false);
    for (bool vga : {true, false}) {
        EditorState state;
        state.UseVGA = vga;
        EXPECT_EQ(ComposePolylineVariant11(state, single), words);
    }
}

} // namespace
} // namespace pelvar
