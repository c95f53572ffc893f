/*
 * Checks how a value's text is split from its comment, how definitions are cut into words by
 * position, and how colours and line styles convert between written forms. The tests are
 * independent of one another. Missing or unknown input is expected to give a fallback, not an
 * error.
 */
#include "core/model/value_grammar.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelvar {
namespace {

// Slot 0 is skipped because words are stored from index 1, so the first expected string is word 1.
template <class Layout> std::vector<std::string> Fields(const TDefinition<Layout>& def) {
    return {def.field.begin() + 1, def.field.end()};
}

TEST(ValueGrammar, SplitsValueAndComment) {
    EXPECT_EQ(ValuePart("  000000   # black "), "000000");
    EXPECT_EQ(CommentPart("  000000   # black "), " black ");
    EXPECT_EQ(ValuePart("000000"), "000000");
    EXPECT_EQ(CommentPart("000000"), "");
    EXPECT_EQ(ValuePart("# only"), "");
    EXPECT_EQ(CommentPart("a # b # c"), " b # c");
    // Spaces alone are trimmed, so the tab before the mark stays in the value.
    EXPECT_EQ(ValuePart("a\t#"), "a\t");
}

TEST(ValueGrammar, ParsesDefinitionsByWordPosition) {
    EXPECT_EQ(Fields(ParsePolygon12("0 -1 888888")),
              (std::vector<std::string>{"-1", "888888", "", ""}));
    // Ten words fill twelve fields: the widths 2 and 1 are each stored twice, once per variant.
    const auto single =
        ParsePolyline11("0 solid 2 000000 solid 1 FFFFFF medium black white false", false);
    EXPECT_EQ(Fields(single),
              (std::vector<std::string>{"solid", "2", "2", "000000", "solid", "1", "1", "FFFFFF",
                                        "medium", "black", "white", "false"}));
    // With two variants the words map one to one, and m, the thirteenth, is dropped.
    const auto two = ParsePolyline11("x a b c d e f g h i j k l m", true);
    EXPECT_EQ(two.name, "x");
    EXPECT_EQ(Fields(two), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                     "j", "k", "l"}));
    const auto thirteen = ParsePolyline13("1\ta b c d e f g h i j k extra");
    EXPECT_EQ(thirteen.field[11], "k");
    EXPECT_EQ(ParsePolyline12("1 a").field[2], "");
}

TEST(ValueGrammar, ConvertsColorNamesAndCodes) {
    EXPECT_EQ(ColorToName("ff0000"), "red");
    EXPECT_EQ(ColorToName("FF0001"), "FF0001");
    EXPECT_EQ(ColorToHex("Black"), "000000");
    EXPECT_EQ(ColorToHex("none"), "none");
    for (const char* valid : {"ltgray", "a0B1c2", "000000"})
        EXPECT_TRUE(IsValidColor(valid)) << valid;
    for (const char* invalid : {"12345G", "FFF", "none", "", "FFFFFFF", "-1FFFF"})
        EXPECT_FALSE(IsValidColor(invalid)) << invalid;
    // The colour bytes are reversed and the leading 04 is dropped: 00 FF 80 becomes 80 FF 00.
    EXPECT_EQ(FullColorToHex("0400FF80"), "80FF00");
    EXPECT_EQ(HexToFullColor("FF8000"), 0x40080FF);
    EXPECT_EQ(HexToFullColor("ZZ0010"), 0x4100000);
}

TEST(ValueGrammar, ConvertsStylesToRussianAndBack) {
    EXPECT_EQ(StyleToRussian("DASH"), "тире");
    EXPECT_EQ(StyleToRussian("wavy"), "нет");
    EXPECT_EQ(StyleToRussian("null"), "нет (null)");
    EXPECT_EQ(StyleFromRussian("точки"), "dot");
    EXPECT_EQ(StyleFromRussian("СПЛОШНАЯ"), "solid");
    EXPECT_EQ(StyleFromRussian("?"), "none");
}

} // namespace
} // namespace pelvar
