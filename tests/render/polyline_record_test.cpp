/*
 * Turns the words of a polyline's definition into the TPaintPolyline that the painter consumes,
 * and checks the fields without drawing a pixel. A test lists catalogue entries, SceneState builds
 * an EditorState from them, and FillPaintPolyline is asked for a key made of "l" and the entry's
 * code. The skin version decides how the words are read: 11 and 12 give the second line its own
 * style and width, 13 and 14 give an outline width that is added on both sides of the first line.
 * Version 14 also picks the row of Values by PreviewScale. Entries are numbered from 1 in the
 * order listed, which the tests on error positions rely on.
 */
#include "core/preview/polyline_record.h"

#include "core/model/errors.h"
#include "core/preview/preview_values.h"
#include "tests/render/render_state.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar {
namespace {

using namespace render_test;

// One definition with the record it must give; the definition is stored under code "1f", so the
// key asked for is "l1f".
struct RecordCase {
    const char* name;
    int version;
    bool vga;
    std::string definition;
    std::vector<TRecItem> extra; // general parameters the record reads
    TPaintPolyline expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RecordCase; without it a failure would dump the struct's bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds an expected record. Styles are numbers: 0 none, 2 solid, 3 dash, 4 dot. The label colours
// and caption are fixed here, so a definition in the table must write its label in black with a
// white edge, or in the same colours as hex.
TPaintPolyline Record(int style1, int width1, std::string color1, int style2, int width2,
                      std::string color2, int size, bool center, bool secondUnder,
                      std::string arrow = "") {
    TPaintPolyline r;
    r.Style1 = style1;
    r.Width1 = width1;
    r.Color1 = std::move(color1);
    r.Style2 = style2;
    r.Width2 = width2;
    r.Color2 = std::move(color2);
    r.FontSize = size;
    r.CenterLabel = center;
    r.SecondUnder = secondUnder;
    r.LabelFill = "000000";
    r.LabelEdge = "FFFFFF";
    // One colour serves both arrow fields, because from version 13 the definition holds a single
    // arrow word; empty stands for no arrow.
    r.ArrowFill = r.ArrowEdge = std::move(arrow);
    r.Caption = "1f";
    return r;
}

class FieldTable : public ::testing::TestWithParam<RecordCase> {};

TEST_P(FieldTable, FillsTheRecordFromTheDefinitionsWords) {
    const RecordCase& c = GetParam();
    std::vector<TRecItem> entries = c.extra;
    entries.push_back(PolylineEntry("1f", c.definition));
    const EditorState state = SceneState(c.version, c.vga, entries);
    const std::optional<TPaintPolyline> r = FillPaintPolyline(state, "l1f");
    // Fatal on purpose: the lines below dereference the optional.
    ASSERT_TRUE(r.has_value());
    const TPaintPolyline& e = c.expected;
    EXPECT_EQ(r->Style1, e.Style1);
    EXPECT_EQ(r->Width1, e.Width1);
    EXPECT_EQ(r->Color1, e.Color1);
    EXPECT_EQ(r->Style2, e.Style2);
    EXPECT_EQ(r->Width2, e.Width2);
    EXPECT_EQ(r->Color2, e.Color2);
    EXPECT_EQ(r->FontSize, e.FontSize);
    EXPECT_EQ(r->LabelFill, e.LabelFill);
    EXPECT_EQ(r->LabelEdge, e.LabelEdge);
    EXPECT_EQ(r->CenterLabel, e.CenterLabel);
    EXPECT_EQ(r->SecondUnder, e.SecondUnder);
    EXPECT_EQ(r->ArrowFill, e.ArrowFill);
    EXPECT_EQ(r->ArrowEdge, e.ArrowEdge);
    EXPECT_EQ(r->Caption, e.Caption);
    // Not part of the table, since it holds for versions 11 to 14 alike.
    EXPECT_TRUE(r->ArrowAfterLabel);
}

// The second width shows the two readings. In Underlay12 "10/30m" gives 10, the number before the
// slash. In Outline13 a first width of 5 and an outline of 2 give 5 + 2 * 2 = 9, and the outline
// is solid though the line is dashed. With outline 0 and colour NONE the style becomes 0 and the
// width stays 4 + 0. QVGA halves only the font size, 27 / 2 = 13, while the widths stay 4 and 4 +
// 2 * 1 = 6. An unknown size word such as "big" reads as medium, 27.
INSTANTIATE_TEST_SUITE_P(
    Versions, FieldTable,
    ::testing::Values(RecordCase{"Underlay12",
                                 12,
                                 true,
                                 "solid 12 A05000 dash 10/30m FFA040 medium 000000 FFFFFF false",
                                 {},
                                 Record(2, 12, "A05000", 3, 10, "FFA040", 27, false, false)},
                      RecordCase{"Underlay11TakesItsOwnLabelFonts",
                                 11,
                                 true,
                                 "none 0 black dot 3 gray small black white 1",
                                 {Param("SmallLabelFont", "30 false"),
                                  Param("SmallPolylineFont", "9 false")},
                                 Record(0, 0, "000000", 4, 3, "888888", 30, true, false)},
                      RecordCase{"Outline13",
                                 13,
                                 true,
                                 "dash 5 red 2 blue small black white true 4060C0 0",
                                 {Param("SmallLabelFont", "30 false")},
                                 Record(3, 5, "FF0000", 2, 9, "0000FF", 21, true, true, "4060C0")},
                      RecordCase{"OutlineNoneDrawsOneLine14",
                                 14,
                                 true,
                                 "solid 4/10m 6EA0DC 0 NONE medium black white false none",
                                 {Param("MediumPolylineFont", "25 true")},
                                 Record(2, 4, "6EA0DC", 0, 4, "NONE", 25, false, true)},
                      RecordCase{"QvgaHalvesTheSize",
                                 13,
                                 false,
                                 "solid 4 white 1 gray medium black white FALSE",
                                 {Param("MediumPolylineFont", "27 false")},
                                 Record(2, 4, "FFFFFF", 2, 6, "888888", 13, false, true)},
                      RecordCase{"UnknownStyleDrawsNothingAndStylesIgnoreCase",
                                 12,
                                 true,
                                 "wavy 3 black SOLID 2 white big black white 0",
                                 {},
                                 Record(0, 3, "000000", 2, 2, "FFFFFF", 27, false, false)}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(FillPaintPolyline, VersionsBefore13TakeTheArrowColorsWhenTheDefaultHasAnArrow) {
    const std::vector<TRecItem> colors = {Param("ArrowFillColor", "blue"),
                                          Param("ArrowEdgeColor", "FFFFFF")};
    const std::string definition = "solid 2 black solid 1 white small black white false";
    for (int version : {11, 12}) {
        std::vector<TRecItem> entries = colors;
        // The default of "lc" has a tenth word, the arrow colour, and that of "l1" ends before it.
        // Only its presence counts: the colours come from the two parameters, so 4060C0 must not
        // turn up in the record.
        entries.push_back(
            PolylineEntry("c", definition, "solid 2 FFFFFF 1 A0A0A0 small 0 F false 4060C0"));
        entries.push_back(
            PolylineEntry("1", definition, "solid 2 FFFFFF 1 A0A0A0 small 0 F false"));
        const EditorState state = SceneState(version, true, entries);
        EXPECT_TRUE(HasDefaultArrow(state, "lc"));
        EXPECT_EQ(FillPaintPolyline(state, "lc")->ArrowFill, "0000FF") << version;
        EXPECT_EQ(FillPaintPolyline(state, "lc")->ArrowEdge, "FFFFFF") << version;
        EXPECT_FALSE(HasDefaultArrow(state, "l1"));
        EXPECT_EQ(FillPaintPolyline(state, "l1")->ArrowFill, "") << version;
        // A key without an entry has no default arrow and raises nothing.
        EXPECT_FALSE(HasDefaultArrow(state, "l99"));
    }
}

TEST(FillPaintPolyline, ArrowColorNoneMeansNoArrow) {
    const EditorState state = SceneState(
        13, true, {PolylineEntry("1", "solid 2 black 1 white small black white false none 0")});
    EXPECT_EQ(FillPaintPolyline(state, "l1")->ArrowFill, "");
}

TEST(FillPaintPolyline, KeysTheCatalogueLacksAndEmptyDefinitionsDrawNothing) {
    // Version 14 matters here: an empty definition gives no record only there, while earlier
    // versions raise an error for it.
    const EditorState state = SceneState(14, true, {PolylineEntry("1", "")});
    EXPECT_FALSE(FillPaintPolyline(state, "l2").has_value());
    EXPECT_FALSE(FillPaintPolyline(state, "l1").has_value());
}

TEST(FillPaintPolyline, WordsThatDoNotReadRaiseTheConversionError) {
    struct Bad {
        int version;
        bool vga;
        std::string definition;
        std::vector<TRecItem> extra;
        // The offending word with its quotes, as the message must contain it.
        std::string quoted;
    };
    // In "x/4m" only the part before the slash is quoted. The fourth definition ends before the
    // centring word, which is reported as an empty word; a missing arrow word, as in the fifth, is
    // no error, so there the font size is what fails.
    const std::vector<Bad> cases = {
        {12, true, "solid x/4m black solid 2 white small black white false", {}, "\"x\""},
        {13, true, "solid 2 black z white small black white false", {}, "\"z\""},
        {13, true, "solid 2 black 1 white small black white maybe", {}, "\"maybe\""},
        {13, true, "solid 2 black 1 white small black white", {}, "\"\""},
        {13,
         false,
         "solid 2 black 1 white small black white false",
         {Param("SmallPolylineFont", "big false")},
         "\"big\""},
    };
    for (const Bad& c : cases) {
        std::vector<TRecItem> entries = c.extra;
        entries.push_back(PolylineEntry("1", c.definition));
        const EditorState state = SceneState(c.version, c.vga, entries);
        try {
            FillPaintPolyline(state, "l1");
            // Reached only when nothing was thrown; it does not end the test, so the remaining
            // definitions still run.
            ADD_FAILURE() << c.definition;
        } catch (const PelvarError& error) {
            EXPECT_NE(std::string(error.what()).find(c.quoted), std::string::npos) << error.what();
        }
    }
}

// The error names the entry and the row of Values that hold the word, for its file line.
TEST(FillPaintPolyline, TheErrorNamesTheEntryAndRowOfTheWord) {
    TRecItem line = PolylineEntry("1", "");
    line.Values[1] = "solid 2 black 1 white small black white false none 1";
    line.Values[3] = "solid 2 black 1 white small black white maybe none 3";
    // The parameter is entry 1 and the polyline entry 2. Both hold a bad word, so the first
    // expectation also fixes the order of reading: the centring word of row 3 is converted before
    // the size parameter is looked up.
    EditorState state = SceneState(14, true, {Param("SmallPolylineFont", "big"), line});
    state.PreviewScale = 2;
    // Captures the state by reference, so a later change of PreviewScale takes effect. The pair
    // (0, 0) means no error, as entries count from 1.
    const auto where = [&state]() -> std::pair<int, int> {
        try {
            FillPaintPolyline(state, "l1");
        } catch (const PreviewValueError& error) {
            return {error.entry, error.row};
        }
        return {0, 0};
    };
    EXPECT_EQ(where(), std::pair(2, 3)) << "the row of scale 3, found upwards from scale 2";
    state.PreviewScale = 1;
    EXPECT_EQ(where(), std::pair(1, 1)) << "the size parameter the size word names";
}

// Numbers beyond the limit are clamped to kMaxDrawnPixels or its negative instead of overflowing
// or raising an error.
TEST(FillPaintPolyline, WidthsAndSizesSaturateAtThePagesReach) {
    struct Hostile {
        std::string definition;
        std::string size;
        int width1, width2, fontSize;
    };
    const int max = kMaxDrawnPixels;
    // In the fourth case the outline gives 2000000000 - 2 * 999999990 = 20; clamping either
    // operand first would lose that. The first case adds up to 6442450941, more than 32 bits hold,
    // so the sum needs a wider type. The size "$7FFFFFFF" is hexadecimal, and 4097 already lies
    // past the limit or on it.
    const std::vector<Hostile> cases = {
        {"solid 2147483647 red 2147483647 blue medium red red false", "2147483647", max, max, max},
        {"solid 2000000000 red 2000000000 blue medium red red 1", "2000000000", max, max, max},
        {"solid -2147483648 red -2147483648 blue medium red red 0", "-2147483648", -max, -max,
         -max},
        // The outline's sum is taken whole before it saturates.
        {"solid 2000000000 red -999999990 blue medium red red 0", "$7FFFFFFF", max, 20, max},
        {"solid 10 red 2147483647/5m blue medium red red 0", "4097", 10, max, max},
    };
    for (const Hostile& c : cases) {
        const EditorState state = SceneState(
            13, true, {Param("MediumPolylineFont", c.size), PolylineEntry("1", c.definition)});
        const std::optional<TPaintPolyline> r = FillPaintPolyline(state, "l1");
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Width1, c.width1) << c.definition;
        EXPECT_EQ(r->Width2, c.width2) << c.definition;
        EXPECT_EQ(r->FontSize, c.fontSize) << c.size;
    }
    // Version 12 clamps the second width by itself, with no sum. No font parameter is given, so
    // the size is the default 27 halved for QVGA.
    const EditorState v12 = SceneState(
        12, false,
        {PolylineEntry("1", "solid 2147483647 red dash -2147483648 blue medium red red false")});
    EXPECT_EQ(FillPaintPolyline(v12, "l1")->Width1, max);
    EXPECT_EQ(FillPaintPolyline(v12, "l1")->Width2, -max);
    EXPECT_EQ(FillPaintPolyline(v12, "l1")->FontSize, 13);
}

// The 1.4 definition shown at each scale: its own row, else up to 30, else down to 1.
struct ScaleCase {
    const char* name;
    // Using the row number as the width lets Width1 tell which row was read.
    std::vector<int> rows; // rows that hold a definition (its width is the row number)
    std::vector<std::pair<int, int>> shown; // scale, row shown
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaleSearch : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleSearch, FindsTheRowOfTheScale) {
    TRecItem entry = PolylineEntry("1", "");
    for (int row : GetParam().rows)
        entry.Values[size_t(row)] =
            "solid " + std::to_string(row) + " black 0 none small black white false";
    EditorState state = SceneState(14, true, {entry});
    // With rows 1 and 5 filled, scale 2 goes up to row 5, although row 1 is nearer; scale 6 finds
    // nothing up to 30 and comes back down to 5.
    for (const auto& [scale, row] : GetParam().shown) {
        state.PreviewScale = scale;
        EXPECT_EQ(FillPaintPolyline(state, "l1")->Width1, row) << "scale " << scale;
    }
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScaleSearch,
    ::testing::Values(
        ScaleCase{"OneAndFive", {1, 5}, {{1, 1}, {2, 5}, {4, 5}, {5, 5}, {6, 5}, {29, 5}}},
        ScaleCase{"OneFiveAndDefault", {1, 5, 30}, {{1, 1}, {3, 5}, {5, 5}, {6, 30}, {29, 30}}},
        ScaleCase{"OwnRowFirst", {7, 8, 30}, {{7, 7}, {8, 8}, {1, 7}, {9, 30}}},
        ScaleCase{"DefaultOnly", {30}, {{1, 30}, {29, 30}}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(PreviewRow, VersionsBefore14ShowTheirOneValue) {
    TRecItem entry = PolylineEntry("1", "solid 3 red 0 none small black white false");
    // Row 5 is filled and is also the chosen scale, so a search by scale would return 5 instead of
    // 1.
    entry.Values[5] = "other";
    EditorState state = SceneState(13, true, {entry});
    state.PreviewScale = 5;
    EXPECT_EQ(PreviewRow(state, state.ItemsForEditing[1]), 1);
    // Even with row 1 empty there is no search: the filled row 5 is still passed over.
    state.ItemsForEditing[1].Values[1].clear();
    EXPECT_EQ(PreviewRow(state, state.ItemsForEditing[1]), 1);
}

// Before 1.4 an empty definition is read as any other: its missing first width stops the redraw
// at that object, in every version alike. A 1.4 polyline without any definition is not drawn.
TEST(FillPaintPolyline, EmptyDefinitionsBefore14StopAtTheirWidth) {
    for (const int version : {11, 12, 13}) {
        const EditorState state = SceneState(version, true, {PolylineEntry("1", "")});
        try {
            FillPaintPolyline(state, "l1");
            ADD_FAILURE() << version;
        } catch (const PreviewValueError& error) {
            // The error points to the polyline itself, the only entry, and to row 1, the one row
            // these versions read.
            EXPECT_EQ(std::pair(error.entry, error.row), std::pair(1, 1)) << version;
        }
    }
    const EditorState state = SceneState(14, true, {PolylineEntry("1", "")});
    EXPECT_FALSE(FillPaintPolyline(state, "l1").has_value());
}

} // namespace
} // namespace pelvar
