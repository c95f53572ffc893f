/*
 * Feeds short texts to IniFile and checks what its typed readers return. The constructor parses
 * text held in memory, while Load takes a path and yields an object without sections when nothing
 * can be read. Each reader takes a section, a key and a default, and the default comes back when
 * the section or key is absent or, for numbers and booleans, when the text does not convert.
 */
#include "core/model/ini_file.h"

#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

TEST(IniFile, KeepsSectionsInFileOrderWithRepeatsAndTheFirstAnswers) {
    const IniFile ini("[b]\r\nX=1\r\n[a]\r\nX=2\r\n[c]\r\n[B]\r\nX=3\r\nY=4\r\n");
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"b", "a", "c", "B"}));
    EXPECT_EQ(ini.ReadText("b", "X", "-"), "1");
    // Lookup ignores letter case and stops at the first match, so asking for "B" is answered by
    // "[b]" with 1 and not by the later "[B]" with 3.
    EXPECT_EQ(ini.ReadText("B", "X", "-"), "1");
    // The first section of a repeated name answers, even for keys only a later one has.
    EXPECT_EQ(ini.ReadText("b", "Y", "-"), "-");
    EXPECT_EQ(ini.ReadText("c", "X", "-"), "-");
}

TEST(IniFile, TextsLoseTheirSurroundingBlanksOnly) {
    // Blanks are cut around the section name, the key and the value, but the two spaces inside the
    // value stay. Only the first equals sign splits a line, so "Eq=a=b" gives "a=b". A key with
    // nothing after the sign is present and reads as empty text, not as the default.
    const IniFile ini("[ s ]\n  Key \t=  two  words \t\r\nEmpty=\nEq=a=b\n");
    EXPECT_EQ(ini.SectionNames(), std::vector<std::string>{"s"});
    EXPECT_EQ(ini.ReadText("s", "Key", "-"), "two  words");
    EXPECT_EQ(ini.ReadText("s", "Empty", "-"), "");
    EXPECT_EQ(ini.ReadText("s", "Eq", "-"), "a=b");
    EXPECT_EQ(ini.ReadText("s", "Absent", "-"), "-");
    EXPECT_EQ(ini.ReadText("other", "Key", "-"), "-");
}

TEST(IniFile, NamesMatchRegardlessOfLetterCaseInCp1251) {
    // "[Раздел]" / "Ключ=значение" in code page 1251.
    const IniFile ini("[\xD0\xE0\xE7\xE4\xE5\xEB]\nKey=\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5\n");
    EXPECT_EQ(ini.ReadText("\xD0\xC0\xC7\xC4\xC5\xCB", "KEY", "-"),
              "\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5");
    EXPECT_EQ(ini.ReadText("\xF0\xE0\xE7\xE4\xE5\xEB", "key", "-"),
              "\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5");
}

TEST(IniFile, LinesWithoutKeysAreSkipped) {
    // "Lost=1" stands before any section and is dropped. "[broken" lacks its closing bracket, so
    // it opens no section and the "Key=3" after it still belongs to "s".
    const IniFile ini("Lost=1\n; [not a section]\n[s]\n;Key=2\nno equals sign\n[broken\nKey=3\n");
    EXPECT_EQ(ini.SectionNames(), std::vector<std::string>{"s"});
    EXPECT_EQ(ini.ReadText("s", "Key", "-"), "3");
    EXPECT_EQ(ini.ReadText("s", "Lost", "-"), "-");
}

// The whole value must be a decimal number that fits in 32 bits: 2147483647 is read, while
// 2147483648, one more, gives the default 99. Hexadecimal in either notation is refused too.
TEST(IniFile, IntegersAreDecimalAndAnythingElseReadsAsTheDefault) {
    struct Case {
        const char* value;
        int expected;
    };
    const Case cases[] = {{"5", 5},
                          {" 7 ", 7},
                          {"-3", -3},
                          {"+4", 4},
                          {"yes", 99},
                          {"", 99},
                          {"0x10", 99},
                          {"$10", 99},
                          {"1 2", 99},
                          {"12a", 99},
                          {"2147483647", 2147483647},
                          {"2147483648", 99}};
    for (const Case& c : cases) {
        const IniFile ini(std::string("[s]\nN=") + c.value + "\n");
        EXPECT_EQ(ini.ReadInteger("s", "N", 99), c.expected) << "value '" << c.value << "'";
    }
    EXPECT_EQ(IniFile("[s]\n").ReadInteger("s", "N", 99), 99);
}

// The value goes through the integer rules first, so the word "true" is no number and yields the
// fallback, just as "yes" does.
TEST(IniFile, BooleansAreIntegersOtherThanZero) {
    struct Case {
        const char* value;
        bool fallback;
        bool expected;
    };
    const Case cases[] = {{"1", false, true},     {"2", false, true},    {"-1", false, true},
                          {"0", true, false},     {"yes", false, false}, {"yes", true, true},
                          {"true", false, false}, {"", true, true}};
    for (const Case& c : cases) {
        const IniFile ini(std::string("[s]\nB=") + c.value + "\n");
        EXPECT_EQ(ini.ReadBool("s", "B", c.fallback), c.expected)
            << "value '" << c.value << "', default " << c.fallback;
    }
}

TEST(IniFile, AFileThatCannotBeReadHasNoSections) {
    testing::TempDir dir;
    EXPECT_TRUE(IniFile::Load(dir.Dir() + "missing.ini").SectionNames().empty());
    EXPECT_TRUE(IniFile::Load(dir.Dir()).SectionNames().empty()); // a folder
    dir.Write("x.ini", "[s]\r\nK=v\r\n");
    EXPECT_EQ(IniFile::Load(dir.Dir() + "x.ini").ReadText("s", "K", "-"), "v");
}

} // namespace
} // namespace pelvar
