/*
 * Checks how skin lines of version 1.2 become lines of version 1.3. Existing polylines get a new
 * word order in which an outline width replaces the underlay's width, and seven new objects are
 * built from the catalogue's defaults and from parameters of the general part, which then
 * disappear. Converted() runs preparation, conversion and writing in that order, and
 * PolylineLines() cuts out the section where both kinds of result appear, with the file's own
 * polylines ahead of the new objects.
 */
#include "core/writing/convert_12_to_13.h"

#include "core/model/errors.h"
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
using testing::WithDefault;
using testing::WrittenLines;

// An empty qvga means that both screen variants share the one default.
TRecItem Object(const std::string& code, const std::string& vga, const std::string& qvga = "") {
    return WithDefault(Polyline(code), vga, qvga.empty() ? vga : qvga);
}

std::vector<TRecItem> Catalogue(bool withTrackObject = true) {
    // The defaults use words such as d2 or q4 that show where they came from, so an expected line
    // tells which words were replaced. Code 5 has eleven words, two more than a converted
    // polyline, and those two differ by variant; code A has nine and adds nothing.
    std::vector<TRecItem> entries = {
        General("NAVITEL"),
        General("polygons"),
        General("polylines"),
        Object("A", "s 1 c 1 c small k w false"),
        Object("5", "s 1 c 1 c small k w false D9v D10v", "s 1 c 1 c small k w false D9q D10q"),
        Object("100", "solid 6 d2 1 d4 small d6 d7 false d9"),
        Object("101", "solid 6 d2 1 d4 small d6 d7 false d9"),
        Object("102", "solid 6 d2 1 d4 small d6 d7 false d9"),
        Object("103", "solid 6 d2 1 d4 small d6 d7 false d9"),
        Object("110", "solid 6 d2 1 d4 small d6 d7 false"),
        Object("111", "solid 6 d2 1 d4 small d6 d7 false", "solid 3 q2 1 q4 small q6 q7 false"),
        Object("120", "solid 4 d2 0 d4 small d6 d7 false")};
    // Removes the entry for 120, which has to stay last in the list above for this to work.
    if (!withTrackObject)
        entries.pop_back();
    entries.push_back(General("points"));
    return entries;
}

// General lines go before "POLYGONS". The points section comes last, so a line appended to the
// result by a test falls outside the general part.
std::vector<SkinLine> Skin(const std::vector<SkinLine>& general,
                           const std::vector<SkinLine>& polylines) {
    std::vector<SkinLine> lines = {{"NAVITEL", {"Skin Version 1.2"}}};
    lines.insert(lines.end(), general.begin(), general.end());
    lines.push_back({"POLYGONS"});
    lines.push_back({"POLYLINES"});
    lines.insert(lines.end(), polylines.begin(), polylines.end());
    lines.push_back({"POINTS"});
    lines.push_back({"0001", {"p"}});
    return lines;
}

std::vector<std::string> Converted(EditorState& state) {
    state.OutputLines = PrepareSkinLines(state);
    Convert12To13(state);
    return WrittenLines(state.OutputLines);
}

std::vector<std::string> Converted(const std::vector<SkinLine>& lines, bool vga = true,
                                   const std::string& separator = " ") {
    EditorState state = BoundState(Catalogue(), lines, StateOptions{12, vga, separator});
    return Converted(state);
}

// An object line written with this separator between the words of its value: "key end v1 v2 ...".
std::string WithSeparator(std::string line, const std::string& separator) {
    // Skips two spaces, the one after the key and the one after the end code, since these stay
    // spaces whatever the separator is. For "A 0 c 4" the value starts at index 4, and the first
    // space replaced is the one at index 5.
    const size_t value = line.find(' ', line.find(' ') + 1) + 1;
    for (size_t at = line.find(' ', value); at != std::string::npos; at = line.find(' ', at + 1))
        line.replace(at, 1, separator);
    return line;
}

// The converted polyline lines, new objects included: from after "POLYLINES" up to "POINTS".
std::vector<std::string> PolylineLines(const std::vector<std::string>& lines) {
    // A header has an empty value and is written as its key and a space, hence the trailing space
    // in the search. Both headers must be present, which Skin() ensures.
    const auto first = std::find(lines.begin(), lines.end(), "POLYLINES ");
    const auto last = std::find(lines.begin(), lines.end(), "POINTS ");
    return {first + 1, last};
}

TEST(Convert12To13, SetsTheVersionLine) {
    EXPECT_EQ(Converted(Skin({}, {})).front(), "NAVITEL Skin Version 1.3");
}

TEST(Convert12To13, RewritesPolylinesInTheNewWordLayout) {
    struct Case {
        std::string line;
        bool vga;
        std::string expected;
    };
    // The outline width is half the difference between underlay and line width: 6 and 4 give 1, 7
    // and 3 give 2. Halves are cut towards zero, so 3 and 6 give -1, not -2. From a width like
    // "7/30m" only the leading 7 enters the calculation, but as the line's own width "7/10m" is
    // kept whole. An underlay style of none or NULL, in either letter case, changes the outline's
    // colour to none and leaves the width calculation as it is.
    const std::vector<Case> cases = {
        // The line is the fill, the underlay its outline: the colours keep their roles.
        {"A a 6 b c 4 d e f g h", true, "A 0 c 4 d 1 b e f g h"},
        {"A a 7/30m b c 3 d e f g h", true, "A 0 c 3 d 2 b e f g h"},
        {"A a 3 b c 6 d e f g h", true, "A 0 c 6 d -1 b e f g h"},
        {"A a 4 b c 7/10m d e f g h # note", true, "A 0 c 7/10m d -1 b e f g h #   note"},
        // An underlay that is not drawn leaves the outline without colour.
        {"A none 0 b solid 3 d e f g h", true, "A 0 solid 3 d -1 none e f g h"},
        {"A NULL 5 b dash 3 d e f g h", true, "A 0 dash 3 d 1 none e f g h"},
        // The entry's default gives the arrow and scale words, by screen variant.
        {"5 a 6 b c 4 d e f g h", true, "5 0 c 4 d 1 b e f g h D9v D10v"},
        {"5 a 6 b c 4 d e f g h", false, "5 0 c 4 d 1 b e f g h D9q D10q"},
        // A code no entry knows gets no default words.
        {"7 a 6 b c 4 d e f g h", true, "7 0 c 4 d 1 b e f g h"},
    };
    for (const Case& c : cases) {
        std::string rest = c.line.substr(c.line.find(' ') + 1);
        const std::vector<std::string> lines =
            Converted(Skin({}, {{c.line.substr(0, c.line.find(' ')), {rest}}}), c.vga);
        EXPECT_EQ(PolylineLines(lines).front(), c.expected) << c.line;
    }
}

TEST(Convert12To13, AnInsertedPolylineFindsItsEntryDespiteItsLeadingSpace) {
    EditorState state = BoundState(Catalogue(), Skin({}, {}), StateOptions{12, true});
    // The catalogue entry has to be found under the key " 5"; otherwise D9v and D10v would be
    // missing from the end of the value.
    Edit(state, "l5", "a 6 b c 4 d e f g h");
    EXPECT_EQ(PolylineLines(Converted(state)).front(),
              " 5 0 c 4 d 1 b e f g h D9v D10v #  " + AbsentObjectComment());
}

TEST(Convert12To13, AWidthThatIsNoDecimalIntegerStopsTheConversion) {
    // The three lines fail in different places: the underlay's width is a word, the line's width
    // has a "$" in front, and the last line ends before it reaches the line's width.
    for (const std::string line : {"a thick b c 4 d e f g h", "a 6 b c $4 d e f g h", "a 6 b"}) {
        EditorState state = BoundState(Catalogue(), Skin({}, {{"A", {line}}}), StateOptions{12});
        state.OutputLines = PrepareSkinLines(state);
        try {
            Convert12To13(state);
            FAIL() << line;
        } catch (const PelvarError& error) {
            // The message has to name the code of the line in quotes, so that the user can find it
            // in the file.
            EXPECT_NE(std::string(error.what()).find("\"A\""), std::string::npos) << error.what();
        }
    }
}

// The words of converted polylines and of the new objects are joined with the separator.
TEST(Convert12To13, BuildsTheSevenObjectsFromTheGeneralParameters) {
    // Sources hold a colour and then a width, the objects a width and then a colour, so "j3 k3"
    // arrives as "k3 j3". For 100 to 103, the Jam parameter gives words 2 and 3, its Border
    // parameter words 4 and 5, and its Arrow parameter the last word. For 110 and 111, the
    // parameter ending in 2 gives the line and the one ending in 1 the outline. TrackColor
    // replaces just the colour of 120, without its comment.
    const std::vector<std::string> expected = {
        "A 0 c 4 d 1 b e f g h",
        "100 0 solid k3 j3 e3 b3 small d6 d7 false r3",
        // Parameters the file lacks leave the default's words in their places.
        "101 0 solid 6 d2 1 d4 small d6 d7 false d9",
        "102 0 solid 6 d2 1 d4 small d6 d7 false d9",
        "103 0 solid k0 j0 e0 b0 small d6 d7 false r0",
        "110 0 solid n2 m2 n1 m1 small d6 d7 false",
        "111 0 solid w2 c2 w1 c1 small d6 d7 false",
        "120 0 solid 4 T1 0 d4 small d6 d7 false",
    };
    for (const std::string separator : {" ", "\t"}) {
        SCOPED_TRACE(separator == " " ? "space" : "TAB");
        // "jamhigh" is spelt in lower case on purpose: source parameters are found in any letter
        // case, and the removal below covers that spelling too.
        const std::vector<std::string> lines = Converted(Skin({{"TrackColor", {"T1 # track"}},
                                                               {"ActiveRouteColor1", {"c1 w1"}},
                                                               {"ActiveRouteColor2", {"c2 w2"}},
                                                               {"ManualRouteColor1", {"m1 n1"}},
                                                               {"ManualRouteColor2", {"m2 n2"}},
                                                               {"JamNo", {"j0 k0"}},
                                                               {"BorderJamNo", {"b0 e0"}},
                                                               {"ArrowJamNo", {"r0"}},
                                                               {"jamhigh", {"j3 k3"}},
                                                               {"BorderJamHigh", {"b3 e3"}},
                                                               {"ArrowJamHigh", {"r3"}},
                                                               {"Other", {"o"}}},
                                                              {{"A", {"a 6 b c 4 d e f g h"}}}),
                                                         true, separator);
        std::vector<std::string> joined;
        for (const std::string& line : expected)
            joined.push_back(WithSeparator(line, separator));
        EXPECT_EQ(PolylineLines(lines), joined);
        for (const char* moved :
             {"TrackColor", "ActiveRouteColor1", "JamNo", "jamhigh", "ArrowJamNo"})
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [moved](const std::string& line) {
                                        // The added space makes the whole key match, so a longer
                                        // key with the same beginning is not counted.
                                        return line.rfind(std::string(moved) + " ", 0) == 0;
                                    }),
                      0)
                << moved;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Other o"), lines.end());
    }
}

// Only the general part holds the source parameters: an object line of a later section that
// happens to carry such a name is no source.
TEST(Convert12To13, TakesTheSourceParametersFromTheGeneralPartOnly) {
    // JamLow alone supplies width and colour of 102. The two lines appended next land after the
    // points, so 102 keeps "1 d4" from its default, and 101 stays entirely default although
    // JamMiddle occurs in the file.
    std::vector<SkinLine> lines = Skin({{"JamLow", {"j2 k2"}}}, {});
    lines.push_back({"BorderJamLow", {"b2 e2"}});
    lines.push_back({"JamMiddle", {"j1 k1"}});
    const std::vector<std::string> objects = PolylineLines(Converted(lines));
    // With no polylines of its own, the file yields just the new objects, and the exact count
    // makes the indexes below valid: 0 is code 100, 1 is 101 and 2 is 102.
    ASSERT_EQ(objects.size(), 7u);
    EXPECT_EQ(objects[1], "101 0 solid 6 d2 1 d4 small d6 d7 false d9");
    EXPECT_EQ(objects[2], "102 0 solid k2 j2 1 d4 small d6 d7 false d9");
}

TEST(Convert12To13, UsesTheDefaultOfTheChosenScreenVariant) {
    const std::vector<std::string> lines =
        Converted(Skin({{"ActiveRouteColor1", {"c1 w1"}}}, {}), false);
    // Index 5 is code 111. ActiveRouteColor1 replaces only the outline words, so "3 q2" for the
    // line still comes from the QVGA default.
    EXPECT_EQ(PolylineLines(lines)[5], "111 0 solid 3 q2 w1 c1 small q6 q7 false");
}

TEST(Convert12To13, AnObjectWithoutAnEntryIsLeftOutAndItsParameterKept) {
    EditorState state =
        BoundState(Catalogue(false), Skin({{"TrackColor", {"T1"}}, {"JamNo", {"j0 k0"}}}, {}),
                   StateOptions{12});
    const std::vector<std::string> lines = Converted(state);
    // Six objects remain without 120. TrackColor survives because nothing took over its value,
    // whereas JamNo went into 103 and is removed as usual.
    EXPECT_EQ(PolylineLines(lines).size(), 6u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TrackColor T1"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "JamNo j0 k0"), lines.end());
}

} // namespace
} // namespace pelvar
