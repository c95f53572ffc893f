/*
 * Checks the Russian phrases that tell a user which file, and which line of it, a message is
 * about.
 */
#include "core/model/message_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace pelvar {
namespace {

TEST(FilePlace, NamesTheFileAndTheLineWhenGiven) {
    const std::vector<std::tuple<std::string, std::optional<size_t>, std::string>> cases = {
        {"/skins/a.skin", std::nullopt, "Файл \"/skins/a.skin\""},
        {"/skins/a.skin", 3, "Файл \"/skins/a.skin\", строка 3"},
        {"", std::nullopt, "Файл"},
        {"", 1, "Строка 1"},
        {"a b.skin", 0, "Файл \"a b.skin\", строка 0"},
    };
    for (const auto& [file, line, place] : cases)
        EXPECT_EQ(FilePlace(file, line), place) << file;
}

TEST(FilePlaceOfKind, NamesTheKindBeforeTheFile) {
    EXPECT_EQ(FilePlaceOfKind("кистей", "/d/brush.bmp"), "Файл кистей \"/d/brush.bmp\"");
}

TEST(FileSentence, PutsThePlaceBeforeWhatIsSaid) {
    EXPECT_EQ(FileSentence("/s/a.skin", "нет раздела POINTS"),
              "Файл \"/s/a.skin\": нет раздела POINTS.");
    // Without a path the sentence is reworded, with no colon after the place.
    EXPECT_EQ(FileSentence("", "нет раздела POINTS"), "В файле нет раздела POINTS.");
}

} // namespace
} // namespace pelvar
