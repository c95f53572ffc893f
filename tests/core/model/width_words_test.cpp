// Every reader of a width word, on one table: its parts, whether it is a width, what the panels
// show of it and what the preview and the 1.2 -> 1.3 conversion read as its pixels.
#include "core/editing/control_words.h"
#include "core/model/word_kinds.h"
#include "core/preview/preview_values.h"
#include "core/writing/convert_12_to_13.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pelvar {
namespace {

struct WidthCase {
    std::string word;
    std::string pixels; // SplitWidth
    std::string metres;
    bool isWidth;
    std::string shownPixels; // ShowWidth
    std::string shownMetres;
    std::optional<int> drawn;     // the preview's pixels
    std::optional<int> converted; // the conversion's pixels
};

const std::vector<WidthCase> kWidthCases = {
    {"8", "8", "", true, "8", "", 8, 8},
    {"8/12m", "8", "12", true, "8", "12", 8, 8},
    {"8/0m", "8", "0", true, "8", "0", 8, 8},
    {"/10m", "", "10", false, "", "10", {}, {}},
    {"12m", "12m", "", false, "12m", "", {}, {}},
    {"8/", "8", "", false, "8/", "", 8, 8},
    {"/", "", "", false, "/", "", {}, {}},
    {"", "", "", false, "", "", {}, {}},
    {"a/b", "a", "b", false, "a/b", "", {}, {}},
    {"8/12", "8", "12", false, "8/12", "", 8, 8},
    {"8/12M", "8", "12M", false, "8/12M", "", 8, 8},
    {"8/12mm", "8", "12m", false, "8", "12m", 8, 8},
    {"3//10m", "3", "/10", false, "3", "/10", 3, 3},
    {"7x/1/2", "7x", "1/2", false, "7x/1/2", "", {}, {}},
    // A tab-separated value may hold spaces inside a word.
    {"8 /12m", "8 ", "12", false, "8 ", "12", {}, {}},
    {" 8", " 8", "", false, " 8", "", {}, {}},
    {"$10/5m", "$10", "5", false, "$10", "5", 16, {}},
    {"-2/3m", "-2", "3", true, "-2", "3", -2, -2},
};

TEST(WidthWord, EveryReaderSplitsItAlike) {
    for (const WidthCase& c : kWidthCases) {
        SCOPED_TRACE("'" + c.word + "'");
        const WidthParts parts = SplitWidth(c.word);
        EXPECT_EQ(parts.pixels, c.pixels);
        EXPECT_EQ(parts.metres, c.metres);
        EXPECT_EQ(IsWidthWord(c.word), c.isWidth);
        const ShownWidth shown = ShowWidth(c.word);
        EXPECT_EQ(shown.pixels, c.shownPixels);
        EXPECT_EQ(shown.metres, c.shownMetres);
        EXPECT_EQ(WidthText(shown.pixels, shown.metres), c.word)
            << "what the panel shows composes the word it was shown";
        EXPECT_EQ(ConvertedValue(PreviewConversion::WidthPixels, c.word), c.drawn);
        EXPECT_EQ(ConvertedWidthPixels(c.word), c.converted);
    }
}

TEST(WidthWord, ItsPartsComposeItWhenItIsAWidth) {
    for (const WidthCase& c : kWidthCases)
        if (c.isWidth)
            EXPECT_EQ(WidthText(c.pixels, c.metres), c.word);
    EXPECT_EQ(WidthText("3", ""), "3");
    EXPECT_EQ(WidthText("", "5"), "/5m");
}

} // namespace
} // namespace pelvar
