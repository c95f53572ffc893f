/*
 * Checks how the lines of an opened skin are bound to catalogue entries: value, comment, line
 * index and the widths of both variants. MakeState builds a state from a catalogue and the lines
 * that Sections lays out. The binders then fill it in place, general entries first, then polygons,
 * then polylines, and the tests read the result through Entry. An entry whose line is not found
 * keeps index -1, and absent polygons and polylines get a default definition. A 1.4 polyline may
 * have several definitions, placed by scale number.
 */
#include "core/reading/binding.h"

#include "core/model/errors.h"
#include "core/model/text.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using testing::General;
using testing::Polygon;
using testing::Polyline;
using testing::SkinLine;

// The key must be in the catalogue, because the index found goes straight into the subscript.
// General entries go by name, polygons by p and the code, polylines by l and the number. The
// reference points into state and lives no longer than it.
const TRecItem& Entry(const EditorState& state, const std::string& key) {
    return state.ItemsForEditing[static_cast<size_t>(FindEntryByKey(state, key))];
}

// The literal is UTF-8 while entry comments are compared in CP1251, so the expected text is
// converted first.
std::string Absent() {
    return Utf8ToCp1251("В исходном файле значения не было");
}

// A catalogue of general entries, two polygons and two polylines over the given file lines.
EditorState MakeState(int version, const std::vector<SkinLine>& lines) {
    EditorState state;
    state.SkinVersion = version;
    // Scale-number errors quote this name, and the tests of those errors look for it in the
    // message.
    state.OpenFileName = "/skins/night.skin";
    // Sections has a line of this name, so if the entry stays unbound the reason is SpecialLoad
    // and not a missing line.
    TRecItem skipped = General("Skipped");
    skipped.SpecialLoad = true;
    testing::SetCatalogue(state,
                          {General("BackgroundColor"), General("Absent"),
                           testing::TwoVariant("PosCursorColor"), skipped, General("polygons"),
                           Polygon("01"), Polygon("6c"), General("polylines"), Polyline("1", true),
                           Polyline("5", true), General("points")});
    testing::SetSkinLines(state, lines);
    return state;
}

std::vector<SkinLine> Sections(const std::vector<SkinLine>& polygons,
                               const std::vector<SkinLine>& polylines) {
    // The fixed lines invite mix-ups: one general name twice in different letter case, and a 5
    // both before POLYGONS and after POINTS, where the search for polyline 5 must not look. The
    // header values AAAAAA and BBBBBB are the colours expected in default definitions.
    std::vector<SkinLine> lines = {{"NAVITEL", {"Skin"}},
                                   {"backgroundCOLOR", {"FFFFFF # white"}},
                                   {"BackgroundColor", {"000000"}},
                                   {"PosCursorColor", {"0 12 16 #cursor"}},
                                   {"Skipped", {"x"}},
                                   {"5", {"general line named like a polyline"}},
                                   {"POLYGONS", {"AAAAAA"}}};
    lines.insert(lines.end(), polygons.begin(), polygons.end());
    lines.push_back({"POLYLINES", {"BBBBBB # lines"}});
    lines.insert(lines.end(), polylines.begin(), polylines.end());
    lines.push_back({"POINTS"});
    lines.push_back({"5", {"a point coded like a polyline"}});
    return lines;
}

TEST(BindGenericEntries, BindsTheFirstItemOfTheNameInAnyLetterCase) {
    EditorState state = MakeState(12, Sections({}, {}));
    BindGenericEntries(state);
    const TRecItem& bg = Entry(state, "BackgroundColor");
    EXPECT_EQ(bg.LineIndex, 1);
    EXPECT_EQ(bg.Values[1], "FFFFFF");
    EXPECT_EQ(bg.Comment, " white");
    const TRecItem& polygons = Entry(state, "polygons");
    EXPECT_EQ(polygons.LineIndex, state.PolygonsLine);
    EXPECT_EQ(polygons.Values[1], "AAAAAA");
    EXPECT_EQ(Entry(state, "polylines").Comment, " lines");
    EXPECT_EQ(Entry(state, "points").LineIndex, state.PointsLine);
}

TEST(BindGenericEntries, LeavesAbsentAndSpeciallyLoadedEntriesAsReset) {
    EditorState state = MakeState(12, Sections({{"01", {"1 red black white"}}}, {}));
    BindGenericEntries(state);
    // The polygon p01 does have a line in its section, but the general step leaves it to
    // BindPolygonEntries. The polyline l5 must not pick up the general line named 5.
    for (const char* key : {"Absent", "Skipped", "p01", "l5"}) {
        const TRecItem& entry = Entry(state, key);
        EXPECT_EQ(entry.LineIndex, -1) << key;
        EXPECT_EQ(entry.Values[1], "") << key;
        EXPECT_EQ(entry.Comment, "") << key;
    }
}

TEST(BindGenericEntries, SplitsTwoVariantValuesForTheChosenVariant) {
    for (bool vga : {true, false}) {
        EditorState state = MakeState(11, Sections({}, {}));
        state.UseVGA = vga;
        // With a tab as separator the value has to be joined anew; a copy of the file's spaces
        // would fail.
        state.ParamSeparator = "\t";
        BindGenericEntries(state);
        const TRecItem& entry = Entry(state, "PosCursorColor");
        // From 0 12 16 the value keeps 16 for VGA or 12 for QVGA, while the two fields below hold
        // both numbers whichever is chosen.
        EXPECT_EQ(entry.Values[1], vga ? "0\t16" : "0\t12");
        EXPECT_EQ(entry.ValueQVGA, "12");
        EXPECT_EQ(entry.ValueVGA, "16");
        EXPECT_EQ(entry.Comment, "cursor");
    }
}

TEST(BindPolygonEntries, TakesTheFirstFourValueWords) {
    struct Case {
        const char* rest;
        const char* sep;
        const char* value;
        const char* comment;
    };
    // The value always comes out as four words: extra ones are cut, missing ones stay empty with
    // their separators. So 3 00FF00 ends in two separators, and a line without words gives three
    // separators alone. A run of spaces in the file counts as one.
    const Case cases[] = {
        {"-1 red black white # sea", " ", "-1 red black white", " sea"},
        {"3  00FF00", " ", "3 00FF00  ", ""},
        {"3 00FF00", "\t", "3\t00FF00\t\t", ""},
        {"1 2 3 4 5 6", " ", "1 2 3 4", ""},
        {"", " ", "   ", ""},
        {"#only a comment", " ", "   ", "only a comment"},
    };
    for (const Case& c : cases) {
        EditorState state = MakeState(12, Sections({{"01", {c.rest}}}, {}));
        state.ParamSeparator = c.sep;
        BindGenericEntries(state);
        BindPolygonEntries(state);
        const TRecItem& entry = Entry(state, "p01");
        EXPECT_EQ(entry.Values[1], c.value) << c.rest;
        EXPECT_EQ(entry.Comment, c.comment) << c.rest;
        EXPECT_EQ(entry.LineIndex, state.PolygonsLine + 1) << c.rest;
    }
}

TEST(BindPolygonEntries, AnAbsentPolygonGetsTheDefaultDefinition) {
    for (const char* sep : {" ", "\t"}) {
        // Just 01 is in the section, so 6c has to take the default: -1, the header's AAAAAA, black
        // and white.
        EditorState state = MakeState(12, Sections({{"01", {"1 red black white"}}}, {}));
        state.ParamSeparator = sep;
        BindGenericEntries(state);
        BindPolygonEntries(state);
        const TRecItem& entry = Entry(state, "p6c");
        const std::string s = sep;
        EXPECT_EQ(entry.Values[1], "-1" + s + "AAAAAA" + s + "black" + s + "white");
        // Index -1 sets the entry apart from one read from a line, and the comment tells the user
        // the same in words.
        EXPECT_EQ(entry.LineIndex, -1);
        EXPECT_EQ(entry.Comment, Absent());
    }
}

TEST(BindPolygonEntries, AnEmptySectionGivesEveryPolygonTheDefault) {
    // The polyline section does hold a line named 01, so this fails if the polygon search runs
    // past the POLYLINES header.
    EditorState state = MakeState(12, Sections({}, {{"01", {"polyline, not polygon"}}}));
    BindGenericEntries(state);
    BindPolygonEntries(state);
    for (const char* key : {"p01", "p6c"}) {
        EXPECT_EQ(Entry(state, key).Values[1], "-1 AAAAAA black white") << key;
        EXPECT_EQ(Entry(state, key).LineIndex, -1) << key;
    }
}

TEST(BindPolygonEntries, CodesMatchInAnyLetterCase) {
    // The file has 6C and the catalogue 6c. It is second in the section, so its index is the
    // header's plus two.
    EditorState state = MakeState(12, Sections({{"01", {"1 a b c"}}, {"6C", {"2 d e f"}}}, {}));
    BindGenericEntries(state);
    BindPolygonEntries(state);
    EXPECT_EQ(Entry(state, "p6c").Values[1], "2 d e f");
    EXPECT_EQ(Entry(state, "p6c").LineIndex, state.PolygonsLine + 2);
}

TEST(BindPolygonEntries, WithoutSectionEntriesTheRangeStartsAtEntryTwo) {
    EditorState state;
    // No entry named polygons opens the range, so binding starts at the second entry and 01 keeps
    // its empty value although the section has a line for it. The line of 03 lies after POINTS, so
    // 03 counts as absent and gets black as its colour.
    testing::SetCatalogue(state, {Polygon("01"), Polygon("02"), Polygon("03")});
    testing::SetSkinLines(state, {{"POLYGONS", {"x"}},
                                  {"01", {"1 a b c"}},
                                  {"02", {"2 d e f"}},
                                  {"POLYLINES"},
                                  {"POINTS"},
                                  {"03", {"in another section"}}});
    BindPolygonEntries(state);
    EXPECT_EQ(Entry(state, "p01").LineIndex, -1);
    EXPECT_EQ(Entry(state, "p01").Values[1], "");
    EXPECT_EQ(Entry(state, "p02").Values[1], "2 d e f");
    EXPECT_EQ(Entry(state, "p03").Values[1], "-1 black black white");
    EXPECT_EQ(Entry(state, "p03").LineIndex, -1);
}

TEST(BindAbsentObjects, AHeaderWithoutValueGivesTheObjectsOwnDefaultColor) {
    EditorState state;
    TRecItem polygon = Polygon("01"), polyline = Polyline("1");
    // With no header value, the colour comes from the entry's own default: its second word for a
    // polygon, its third for a polyline. The polyline's width 3, 888888 and small do not reach the
    // result. Entry 02 is given no default here and ends up black.
    polygon.DefaultValue = "-1 F0E0C0 black white";
    polyline.DefaultValue = "solid 3 ffcc00 1 888888 small black white false";
    testing::SetCatalogue(state, {General("polygons"), polygon, Polygon("02"), General("polylines"),
                                  polyline, General("points")});
    testing::SetSkinLines(state, {{"POLYGONS"}, {"POLYLINES"}, {"POINTS"}});
    state.SkinVersion = 12;
    BindGenericEntries(state);
    BindPolygonEntries(state);
    BindPolylineEntries(state);
    EXPECT_EQ(Entry(state, "p01").Values[1], "-1 F0E0C0 black white");
    EXPECT_EQ(Entry(state, "p02").Values[1], "-1 black black white");
    EXPECT_EQ(Entry(state, "l1").Values[1],
              "solid 1 ffcc00 solid 1 ffcc00 medium black white false");
}

// Runs the binders in the order the polyline tests rely on: the general step binds the POLYLINES
// header entry, whose value is the colour of absent polylines.
EditorState BoundPolylines(int version, const std::vector<SkinLine>& polylines, bool vga = true,
                           const char* sep = " ") {
    EditorState state = MakeState(version, Sections({}, polylines));
    state.UseVGA = vga;
    state.ParamSeparator = sep;
    BindGenericEntries(state);
    BindPolygonEntries(state);
    BindPolylineEntries(state);
    return state;
}

TEST(BindPolylineEntries, AnAbsentPolylineGetsTheDefaultOfItsVersion) {
    struct Case {
        int version;
        const char* sep;
        const char* value;
    };
    // Up to 1.2 the default has ten words, with a second style before the second width. From 1.3
    // on that style is gone and nine words are left.
    const Case cases[] = {
        {11, " ", "solid 1 BBBBBB solid 1 BBBBBB medium black white false"},
        {12, " ", "solid 1 BBBBBB solid 1 BBBBBB medium black white false"},
        {12, "\t", "solid\t1\tBBBBBB\tsolid\t1\tBBBBBB\tmedium\tblack\twhite\tfalse"},
        {13, " ", "solid 1 BBBBBB 1 BBBBBB medium black white false"},
        {14, " ", "solid 1 BBBBBB 1 BBBBBB medium black white false"},
    };
    for (const Case& c : cases) {
        // The general line "5" and the point "5" lie outside the polyline section.
        const EditorState state = BoundPolylines(c.version, {{"1", {"solid 1 red"}}}, true, c.sep);
        const TRecItem& entry = Entry(state, "l5");
        // A 1.4 definition without scale number is the default row's, Values[30].
        const int valueIndex = c.version == 14 ? kValueCount : 1;
        EXPECT_EQ(entry.Values[static_cast<size_t>(valueIndex)], c.value) << c.version;
        EXPECT_EQ(entry.LineIndex, -1) << c.version;
        EXPECT_EQ(entry.Comment, Absent()) << c.version;
        // Width pairs are filled for 1.1 alone. The default's two widths are both 1, so either
        // variant gets 1 1.
        const std::string pair = c.version == 11 ? std::string("1") + c.sep + "1" : "";
        EXPECT_EQ(entry.ValueQVGA, pair) << c.version;
        EXPECT_EQ(entry.ValueVGA, pair) << c.version;
        // The default fills one row and must not spill into another.
        for (int k = 1; k <= kValueCount; ++k)
            if (k != valueIndex)
                EXPECT_EQ(entry.Values[static_cast<size_t>(k)], "") << c.version << " " << k;
    }
}

TEST(BindPolylineEntries, Version11TwoVariantLinesGiveTheChosenWidths) {
    // The widths are written QVGA first, as 2 4 and 1 3. The VGA value therefore shows 4 and 3,
    // and the QVGA pair is 2 1.
    const SkinLine line = {"1", {"solid 2 4 red solid 1 3 blue medium black white false # road"}};
    const EditorState vga = BoundPolylines(11, {line}, true);
    const TRecItem& v = Entry(vga, "l1");
    EXPECT_EQ(v.Values[1], "solid 4 red solid 3 blue medium black white false");
    EXPECT_EQ(v.ValueQVGA, "2 1");
    EXPECT_EQ(v.ValueVGA, "4 3");
    EXPECT_EQ(v.Comment, " road");
    EXPECT_EQ(v.LineIndex, vga.PolylinesLine + 1);
    // For the other variant the value takes 2 and 1 while the stored pairs keep their numbers. The
    // tab goes into the pairs as well as the value.
    const EditorState qvga = BoundPolylines(11, {line}, false, "\t");
    const TRecItem& q = Entry(qvga, "l1");
    EXPECT_EQ(q.Values[1], "solid\t2\tred\tsolid\t1\tblue\tmedium\tblack\twhite\tfalse");
    EXPECT_EQ(q.ValueQVGA, "2\t1");
    EXPECT_EQ(q.ValueVGA, "4\t3");
}

TEST(BindPolylineEntries, Version11SingleVariantLinesGiveTheirOwnWordsInBothVariants) {
    const std::string words = "solid 2 red dash 1 blue small black white true";
    for (bool vga : {true, false}) {
        EditorState state = MakeState(11, Sections({}, {{"1", {words}}}));
        state.UseVGA = vga;
        // Cleared before binding, so that the entry and its ten-word line agree on a single
        // variant. Both pairs then hold the line's own widths, 2 1.
        state.ItemsForEditing[static_cast<size_t>(FindEntryByKey(state, "l1"))].SpecFor11 = false;
        BindGenericEntries(state);
        // The polygon step is left out here; polylines do not depend on it.
        BindPolylineEntries(state);
        const TRecItem& entry = Entry(state, "l1");
        EXPECT_EQ(entry.Values[1], words) << vga;
        EXPECT_EQ(entry.ValueQVGA, "2 1") << vga;
        EXPECT_EQ(entry.ValueVGA, "2 1") << vga;
    }
}

TEST(BindPolylineEntries, Versions12And13KeepTheirNumberOfWords) {
    struct Case {
        int version;
        const char* rest;
        const char* value;
    };
    // A 1.2 value has a fixed ten words: an eleventh is cut, and solid 2 red is filled up with
    // seven empty words, seen as seven trailing spaces. A 1.3 value is cut after eleven words but
    // not filled up, so a short line stays short. Letter case is kept, spacing is not.
    const Case cases[] = {
        {12, "solid 2 red dash 1 blue small black white true extra",
         "solid 2 red dash 1 blue small black white true"},
        {12, "solid 2 red", "solid 2 red       "},
        {13, "solid 2 red 1 blue small black white false 00FF00 7 extra",
         "solid 2 red 1 blue small black white false 00FF00 7"},
        {13, "solid  2 red 1 blue small black white false #c",
         "solid 2 red 1 blue small black white false"},
        {13, "Solid 2 Red", "Solid 2 Red"},
    };
    for (const Case& c : cases) {
        const EditorState state = BoundPolylines(c.version, {{"1", {c.rest}}});
        EXPECT_EQ(Entry(state, "l1").Values[1], c.value) << c.version << " " << c.rest;
    }
}

TEST(BindPolylineEntries, Version14PlacesEachDefinitionAtItsScale) {
    // The eleventh word is the scale and becomes the index into Values, so 3 and 5 go to rows 3
    // and 5, and a definition without it goes to row 30. Entry 5 shows that an explicit 30 lands
    // in that same row with its number kept.
    const EditorState state =
        BoundPolylines(14, {{"1",
                             {"solid 1 red 1 blue small black white false none 3 # three",
                              "solid 2 red 1 blue small black white false none 5#five",
                              "solid 3 red 1 blue medium black white false # plain"}},
                            {"5", {"solid 4 red 1 blue small black white false none 30"}}});
    const TRecItem& entry = Entry(state, "l1");
    EXPECT_EQ(entry.Values[3], "solid 1 red 1 blue small black white false none 3");
    EXPECT_EQ(entry.Values[5], "solid 2 red 1 blue small black white false none 5");
    EXPECT_EQ(entry.Values[30], "solid 3 red 1 blue medium black white false");
    for (int k : {1, 2, 4, 6, 29})
        EXPECT_EQ(entry.Values[static_cast<size_t>(k)], "") << k;
    EXPECT_EQ(entry.Comment, " plain");
    EXPECT_EQ(entry.LineIndex, state.PolylinesLine + 1);
    EXPECT_EQ(Entry(state, "l5").Values[30], "solid 4 red 1 blue small black white false none 30");
}

// Every line's comment stays beside its row; the highest row's is the entry's comment, even when
// its line is not the item's last.
TEST(BindPolylineEntries, Version14KeepsEachLinesCommentBesideItsRow) {
    // In entry 5, row 3 is written twice and keeps the later comment. Its highest row is 9, so
    // that comment moves to the entry and RowComments[9] stays empty, although two more lines
    // follow. The last line has no comment to store.
    const EditorState state =
        BoundPolylines(14, {{"1",
                             {"solid 1 red 1 blue small black white false none 3 # three",
                              "solid 2 red 1 blue small black white false none 5#five",
                              "solid 3 red 1 blue medium black white false # plain"}},
                            {"5",
                             {"solid 1 red 1 blue small black white false none 3 # first three",
                              "solid 2 red 1 blue small black white false none 9 # nine",
                              "solid 3 red 1 blue small black white false none 3 # later three",
                              "solid 4 red 1 blue small black white false none $4"}}});
    const TRecItem& l1 = Entry(state, "l1");
    EXPECT_EQ(l1.RowComments[3], " three");
    EXPECT_EQ(l1.RowComments[5], "five");
    EXPECT_EQ(l1.RowComments[30], "") << "the default row's comment is the entry's";
    EXPECT_EQ(l1.Comment, " plain");
    const TRecItem& l5 = Entry(state, "l5");
    EXPECT_EQ(l5.RowComments[3], " later three") << "the later line of a row wins";
    EXPECT_EQ(l5.RowComments[4], "");
    EXPECT_EQ(l5.RowComments[9], "");
    EXPECT_EQ(l5.Comment, " nine");
}

TEST(BindPolylineEntries, Version14ScaleNumbersOutsideTheTableRefuseTheFile) {
    // Rows run from 1 to 30, so 31 is the first number above the table and 0 the first below it.
    for (const char* scale : {"31", "0", "-1", "99"}) {
        EditorState state = MakeState(
            14, Sections({}, {{"1a",
                               {std::string("solid 1 red 1 blue small black white false none ") +
                                scale + " # c"}}}));
        // The entry is looked up by key before its NAME changes. The new name matches the item in
        // the file, so the message can be checked for it.
        state.ItemsForEditing[static_cast<size_t>(FindEntryByKey(state, "l1"))].NAME = "1a";
        BindGenericEntries(state);
        try {
            BindPolylineEntries(state);
            // Reached when nothing was thrown; without it the test would pass with no message
            // checked.
            ADD_FAILURE() << scale << ": no error";
        } catch (const PelvarError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("/skins/night.skin"), std::string::npos) << message;
            EXPECT_NE(message.find("1a"), std::string::npos) << message;
            EXPECT_NE(message.find(scale), std::string::npos) << message;
        }
    }
}

TEST(BindPolylineEntries, Version14ScaleWordThatIsNoIntegerNamesTheFileTheLineAndTheWord) {
    // The word 1a stands in the scale's place but is no integer, so binding stops instead of
    // taking the line for one without a scale.
    EditorState state = MakeState(
        14, Sections({}, {{"1", {"solid 1 red 1 blue small black white false none 1a # c"}}}));
    BindGenericEntries(state);
    try {
        BindPolylineEntries(state);
        FAIL() << "no error";
    } catch (const PelvarError& error) {
        // The message quotes the whole line with its comment. It is compared as UTF-8, unlike
        // entry comments, which are in CP1251.
        EXPECT_STREQ(error.what(), "Файл \"/skins/night.skin\": у линии \"1\" в строке "
                                   "\"1 0 solid 1 red 1 blue small black white false none 1a # c\" "
                                   "номер масштаба \"1a\" не является целым числом.");
    }
}

} // namespace
} // namespace pelvar
