/*
 * Checks the four line clean-up steps, first one at a time and then chained as a reading does. The
 * table tests hand their cases to a shared helper that runs a step on a list holding a single
 * line, so a step is judged by what it does to that line. CollapseBlanks is also compared with a
 * plain stream-based word splitter on random input, and the last test shows why the order of the
 * steps matters.
 */
#include "core/reading/line_normalisation.h"

#include "tests/core/support/reading_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

namespace pelvar {
namespace {

using testing::Keys;
using testing::LinesOf;

// The texts are std::string because one case holds a NUL byte; it is built with an explicit
// length, as a plain literal would be cut at the NUL.
struct LineCase {
    const char* name;
    std::string line;
    std::string expected;
};

void ExpectStep(const std::function<void(RawLines&)>& step, const LineCase& c) {
    RawLines lines = LinesOf({c.line});
    step(lines);
    // Guards the index below, and shows that a step may empty a line but must not delete it.
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_EQ(lines.Lines()[0], c.expected) << c.name;
}

// Spaces go first and TABs second, with no further pass: " \t a \t " becomes "\t a \t" and then "
// a ", so the inner spaces survive.
TEST(TrimLineEnds, SpacesFirstThenTabs) {
    const LineCase cases[] = {
        {"spaces", "  a b  ", "a b"},
        {"tabs", "\t\ta b\t", "a b"},
        {"spaces inside tabs stay", " \t a \t ", " a "},
        {"tab then space then hash", "\t # x", " # x"},
        {"tabs inside stay", "a\t\tb", "a\t\tb"},
        {"only blanks", " \t \t ", " "},
        {"nul bytes are text", std::string("a\0 ", 3), std::string("a\0", 2)},
    };
    for (const LineCase& c : cases)
        ExpectStep(TrimLineEnds, c);
}

TEST(DropCommentLines, EmptiesLinesThatStartWithHash) {
    const LineCase cases[] = {
        {"comment line", "# BackgroundColor 000000", ""},
        {"hash right at the start", "#", ""},
        {"space before hash", " # x", " # x"},
        {"comment behind a value", "BackgroundColor 000000 # black",
         "BackgroundColor 000000 # black"},
    };
    for (const LineCase& c : cases)
        ExpectStep(DropCommentLines, c);
}

TEST(CollapseBlanks, JoinsWordsWithSingleSpaces) {
    const LineCase cases[] = {
        {"tabs and spaces", "JamNo\t00C000  \t 3 6", "JamNo 00C000 3 6"},
        {"inside comments", "x 1 #  a \t  b  ", "x 1 # a b"},
        {"leading space", " # x", "# x"},
        {"one word", "POLYGONS", "POLYGONS"},
        {"empty", "", ""},
    };
    for (const LineCase& c : cases)
        ExpectStep(CollapseBlanks, c);
}

// Lines of every mix of letters, spaces and TABs up to two eight-byte steps and more, against
// the words split and joined again.
TEST(CollapseBlanks, AnyMixOfBlanksGivesTheWordsJoinedBySingleSpaces) {
    // A fixed seed gives the same 5000 lines on each run, so a failure can be repeated. Sizes run
    // from 0 to 26.
    std::mt19937 random(7);
    for (int n = 0; n < 5000; ++n) {
        std::string line;
        const size_t size = random() % 27;
        for (size_t i = 0; i < size; ++i)
            line += "ab \t"[random() % 4];
        std::istringstream words(line);
        std::string joined;
        for (std::string word; words >> word;)
            joined += (joined.empty() ? "" : " ") + word;
        RawLines lines = LinesOf({line});
        CollapseBlanks(lines);
        // A line of blanks must leave one empty key, since joined is then "".
        ASSERT_EQ(Keys(lines), (std::vector<std::string>{joined})) << '"' << line << '"';
    }
}

TEST(DeleteEmptyLines, DeletesOnlyEmptyKeys) {
    RawLines lines = LinesOf({"", "a", "", "", " ", "b", ""});
    DeleteEmptyLines(lines);
    EXPECT_EQ(Keys(lines), (std::vector<std::string>{"a", " ", "b"}));
}

// The four steps in the order of reading.
TEST(LineNormalisation, InReadingOrder) {
    RawLines lines = LinesOf({
        "NAVITEL Skin Version 1.2",
        "   ",
        "# a comment line",
        "\t\t# a comment line behind TABs",
        "BackgroundColor\tFFFFFF   #  white  ",
        "\t # not a comment line",
        "",
        "  polygons",
    });
    // "\t # not a comment line" trims to a text with a leading space, so DropCommentLines keeps
    // it. Collapsing before dropping would bring the hash to the front and lose the line.
    TrimLineEnds(lines);
    DropCommentLines(lines);
    DeleteEmptyLines(lines);
    CollapseBlanks(lines);
    EXPECT_EQ(Keys(lines), (std::vector<std::string>{
                               "NAVITEL Skin Version 1.2",
                               "BackgroundColor FFFFFF # white",
                               "# not a comment line",
                               "polygons",
                           }));
}

} // namespace
} // namespace pelvar
