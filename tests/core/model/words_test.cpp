/*
 * Checks the text helpers that trim, cut, count and find words and that read flags and hexadecimal
 * numbers. The cases lean on the edges: tabs against spaces, empty text, word numbers out of range
 * and malformed digits, where an empty, false or zero result is expected and not an error.
 */
#include "core/model/words.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

TEST(Words, TrimsOnlySpaces) {
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(TrimSpaces("    "), "");
    // The outer characters are tabs, so the space between them is never reached.
    EXPECT_EQ(TrimSpaces("\ta \t"), "\ta \t");
    EXPECT_EQ(TrimLeftSpaces("  a "), "a ");
    EXPECT_EQ(TrimRightSpaces("  a "), "  a");
    EXPECT_EQ(RemoveSpaces(" N A V "), "NAV");
}

TEST(Words, TabsToSpacesReplacesEachTab) {
    EXPECT_EQ(TabsToSpaces("a\t\tb", 1), "a  b");
    EXPECT_EQ(TabsToSpaces("a\tb", 3), "a   b");
    EXPECT_EQ(TabsToSpaces("a\tb", 0), "ab");
}

TEST(Words, CutFirstWordSplitsAtTheFirstSpaceOnly) {
    // The rest is what must be left in the view after the call, without the run of spaces behind
    // the word. A leading space gives an empty word.
    struct Case {
        const char* text;
        const char* word;
        const char* rest;
    } cases[] = {
        {"NAME   1 2", "NAME", "1 2"}, {"NAME", "NAME", ""}, {"a\tb c", "a\tb", "c"},
        {"a\tb", "a\tb", ""},          {"  x y", "", "x y"}, {"", "", ""},
    };
    for (const Case& c : cases) {
        // Each case needs its own view, because CutFirstWord moves its argument forward.
        std::string_view s = c.text;
        const std::string_view w = CutFirstWord(s);
        EXPECT_EQ(w, c.word) << c.text;
        EXPECT_EQ(s, c.rest) << c.text;
    }
}

TEST(Words, CountsAndFindsWordsOverEachSet) {
    EXPECT_EQ(CountWords("  a  b ", SpaceSet), 2);
    EXPECT_EQ(CountWords("", BlankSet), 0);
    EXPECT_EQ(CountWords(" \t ", BlankSet), 0);
    EXPECT_EQ(CountWords("a\tb", SpaceSet), 1);
    EXPECT_EQ(CountWords("a\tb", BlankSet), 2);
    EXPECT_EQ(GetWord(2, "  a  b ", SpaceSet), "b");
    EXPECT_EQ(GetWord(3, "  a  b ", SpaceSet), "");
    // 0 means not found, for a number past the last word as well as for a negative one.
    EXPECT_EQ(WordStart(3, "  a  b ", SpaceSet), 0);
    EXPECT_EQ(GetWord(0, "a b", SpaceSet), "");
    EXPECT_EQ(WordStart(-1, "a b", SpaceSet), 0);
    constexpr DelimiterSet slash{"/"};
    EXPECT_EQ(GetWord(1, "3/10m", slash), "3");
    EXPECT_EQ(GetWord(2, "3/10m", slash), "10m");
}

TEST(Words, IsTrueTextFoldsLatinOnly) {
    for (const char* text : {"1", "TRUE", "true", "Yes", "yEs"})
        EXPECT_TRUE(IsTrueText(text)) << text;
    for (const char* text : {"", "0", "true ", " yes", "2", "on", "y"})
        EXPECT_FALSE(IsTrueText(text)) << text;
}

TEST(Words, HexTextToIntReadsHexWithinThirtyTwoBits) {
    // One leading $ is allowed. Eight digits fill 32 bits, so FFFFFFFF is -1. A ninth digit, a
    // sign, a space or a bad character gives 0, which a caller cannot tell from a real zero.
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"FF0000", 16711680},
        {"$0000FF", 255},
        {"1a", 26},
        {"FFFFFFFF", -1},
        {"", 0},
        {"GG", 0},
        {"1$2", 0},
        {"$", 0},
        {"100000000", 0},
        {"-5", 0},
        {" 1", 0},
        {"0x10", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexTextToInt(c.text), c.value) << c.text;
}

} // namespace
} // namespace pelvar
