/*
 * Checks how SetVersionLine rewrites version lines in place. Each test builds an ItemList, passes
 * the old and the new version, and reads keys and parts back. The version number may stand in the
 * text or at the end of the key, and a line of another version has to stay as it was.
 */
#include "core/writing/version_line.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

struct VersionCase {
    std::string key;
    std::string text;
    std::string expectedKey;
    std::string expectedText;
};

TEST(SetVersionLine, GivesAVersionLineItsNewVersion) {
    const std::vector<VersionCase> cases = {
        {"NAVITEL", "Skin Version 1.1", "NAVITEL", "Skin Version 1.2"},
        {"navitel", "skin  version 1.1", "navitel", "Skin Version 1.2"},
        // Other spellings keep their words, so that the file still reads as a version line.
        {"NAVITELSKINVERSION", "1.1", "NAVITELSKINVERSION", "1.2"},
        {"NavitelSkinVersion", "1 . 1  ", "NavitelSkinVersion", "1 . 2  "},
        {"navitelskinversion1.1", "", "navitelskinversion1.2", ""},
        // Not the version being converted, or a comment in the way: unchanged.
        {"NAVITEL", "Skin Version 1.2", "NAVITEL", "Skin Version 1.2"},
        {"NAVITEL", "Skin Version 1.1 # old", "NAVITEL", "Skin Version 1.1 # old"},
    };
    for (const VersionCase& c : cases) {
        // The first item is a control: its text "1" is no version line and must survive the call.
        // The text under test goes second in the braces, so it is read back as Part(1).
        ItemList lines = {Item("A", {"-1", "1"}), Item(c.key, {"-1", c.text})};
        SetVersionLine(lines, "1.1", "1.2");
        EXPECT_EQ(lines[1].Key(), c.expectedKey) << c.key << " " << c.text;
        EXPECT_EQ(lines[1].Part(1), c.expectedText) << c.key << " " << c.text;
        EXPECT_EQ(lines[0].Part(1), "1");
    }
}

TEST(SetVersionLine, EveryVersionLineOfTheOldVersionChanges) {
    ItemList lines = {Item("NAVITEL", {"-1", "Skin Version 1.2"}),
                      Item("NAVITELSKINVERSION", {"-1", "1.2"}),
                      Item("NavitelSkinVersion", {"-1", "1.4"})};
    // Both 1.2 lines change in a single call, so the search may not stop at the first match; the
    // 1.4 line keeps its text.
    SetVersionLine(lines, "1.2", "1.3");
    EXPECT_EQ(lines[0].Part(1), "Skin Version 1.3");
    EXPECT_EQ(lines[1].Part(1), "1.3");
    EXPECT_EQ(lines[2].Part(1), "1.4");
}

} // namespace
} // namespace pelvar
