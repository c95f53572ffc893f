/*
 * Checks the text helpers: letter case in code page 1251, conversion between it and UTF-8, and the
 * reading of numbers and booleans. The parsers answer nullopt for text they do not accept, while
 * ToInteger throws a PelvarError meant for the user.
 */
#include "core/model/text.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

TEST(Text, UpperCaseFoldsLatinAndCyrillic) {
    // ё lies outside the alphabet's block: B8 becomes A8, a step of 10 hex, where the other
    // letters move by 20 hex, as E6 to C6.
    EXPECT_EQ(UpperCase("navitel"), "NAVITEL");
    // "ёжик" and "ЁЖИК" in code page 1251
    EXPECT_EQ(UpperCase("\xB8\xE6\xE8\xEA"), "\xA8\xC6\xC8\xCA");
    EXPECT_TRUE(SameText("\xEF\xF0\xE8\xE2\xE5\xF2", "\xCF\xD0\xC8\xC2\xC5\xD2"));
    EXPECT_FALSE(SameText("ab", "abc"));
    EXPECT_EQ(UpperCase("1#\t"), "1#\t");
}

TEST(Text, ConvertsBetweenCp1251AndUtf8) {
    const std::string cp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2 \xB8 \xB9";
    const std::string utf8 = "Привет ё №";
    EXPECT_EQ(Cp1251ToUtf8(cp1251), utf8);
    EXPECT_EQ(Utf8ToCp1251(utf8), cp1251);
    // One "?" stands for each character that the code page lacks, not for each of its three UTF-8
    // bytes.
    EXPECT_EQ(Utf8ToCp1251("日本"), "??");
    // The literal is split because "\xFFb" would be read as one longer hex escape.
    EXPECT_EQ(Utf8ToCp1251("a\xFF"
                           "b"),
              "a?b");
    // A lead byte whose second byte is missing.
    EXPECT_EQ(Utf8ToCp1251("\xD0"), "?");
}

TEST(Text, AppendsCp1251AsUtf8AfterWhatTheTextHolds) {
    // ASCII is taken as it is, other bytes converted: both keep what stands before them.
    std::string out = "ключ ";
    AppendCp1251ToUtf8(out, "MAP_1");
    AppendCp1251ToUtf8(out, " \xEA\xEE\xE4");
    AppendCp1251ToUtf8(out, "");
    EXPECT_EQ(out, "ключ MAP_1 код");
}

// ParseInteger also takes hex after "$", ParseDecimal does not. Hex fills the 32 bits as they are,
// so $ffffffff is -1, while decimal stops at 2147483647. Spaces on either side are refused, not
// trimmed.
TEST(Text, IntegerConversionAcceptsSignedDecimalAndDollarHex) {
    struct Case {
        const char* text;
        std::optional<int32_t> integer;
        std::optional<int32_t> decimal;
    } cases[] = {
        {"12", 12, 12},
        {"-7", -7, -7},
        {"+3", 3, 3},
        {"$FF", 255, std::nullopt},
        {"$ffffffff", -1, std::nullopt},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"2147483648", std::nullopt, std::nullopt},
        {"$100000000", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"$", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(ParseDecimal(c.text), c.decimal) << c.text;
    }
}

TEST(Text, BooleanConversionTakesTheWordsAndIntegers) {
    // Words match in any letter case; otherwise the text must be an integer, where nonzero is
    // true, so "-2" and "$10" are true and "1.0" is nothing.
    struct Case {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"true", true},     {"FALSE", false},      {"True", true},          {"0", false},
        {"1", true},        {"-2", true},          {"$0", false},           {"$10", true},
        {"", std::nullopt}, {"yes", std::nullopt}, {"truex", std::nullopt}, {"1.0", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseBoolean(c.text), c.value) << c.text;
}

TEST(Text, ToIntegerThrowsAUserMessageNamingTheText) {
    EXPECT_EQ(ToInteger("$10"), 16);
    EXPECT_EQ(ToInteger("-4"), -4);
    try {
        ToInteger("thick");
        // FAIL returns from the test, so the check below it is not reached when nothing is thrown.
        FAIL() << "no error";
    } catch (const PelvarError& error) {
        EXPECT_NE(std::string(error.what()).find("\"thick\""), std::string::npos);
    }
    EXPECT_THROW(ToInteger("0x10"), PelvarError);
}

} // namespace
} // namespace pelvar
