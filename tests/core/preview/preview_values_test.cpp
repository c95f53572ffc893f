/*
 * Checks how the preview turns words into numbers, singly and for a list of words in a record.
 * ConvertedValue reports a refused word as an empty optional and ReadConverted throws for it, so
 * the same cases run through both.
 */
#include "core/preview/preview_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pelvar {
namespace {

using C = PreviewConversion;

struct ConversionCase {
    C conversion;
    std::string word;
    // Empty means the word must be refused.
    std::optional<int32_t> value;
};

TEST(PreviewConversion, ReadsWidthsIntegersAndBooleansAsThePreviewDoes) {
    // A width is read up to its slash, so -2/x gives -2, and $10 is hexadecimal 16. A nonzero
    // integer such as 7 becomes the boolean 1, while yes is refused.
    const std::vector<ConversionCase> cases = {
        {C::WidthPixels, "3", 3},    {C::WidthPixels, "3/10m", 3}, {C::WidthPixels, "-2/x", -2},
        {C::WidthPixels, "$10", 16}, {C::WidthPixels, "", {}},     {C::WidthPixels, "/10m", {}},
        {C::WidthPixels, "3m", {}},  {C::Integer, "-1", -1},       {C::Integer, "$1G", {}},
        {C::Integer, "1/2", {}},     {C::Boolean, "TRUE", 1},      {C::Boolean, "false", 0},
        {C::Boolean, "7", 1},        {C::Boolean, "0", 0},         {C::Boolean, "yes", {}},
        {C::Boolean, "", {}},
    };
    for (const ConversionCase& c : cases) {
        EXPECT_EQ(ConvertedValue(c.conversion, c.word), c.value) << c.word;
        // What refuses a word is what stops the redraw: the two never disagree.
        if (c.value)
            EXPECT_EQ(ReadConverted(c.conversion, c.word), *c.value) << c.word;
        else
            EXPECT_THROW(ReadConverted(c.conversion, c.word), PelvarError) << c.word;
    }
}

TEST(PreviewConversion, ReadsTheWordsOfARecordInOrderAndStopsAtTheFirstRefused) {
    const std::array<std::string, 4> fields = {"", "5", "x", "y"};
    // The order of this list decides, not the field numbers: field 1 converts, then y in field 3
    // fails before x in field 2 is tried.
    const ConvertedWord words[] = {{1, C::Integer}, {3, C::Boolean}, {2, C::Integer}};
    try {
        ReadConvertedWords(fields, words);
        ADD_FAILURE();
    } catch (const PelvarError& error) {
        EXPECT_NE(std::string(error.what()).find("\"y\""), std::string::npos) << error.what();
    }
    const ConvertedWord fine[] = {{1, C::WidthPixels}};
    // Results are found by field number, so field 1 is at index 1, not 0.
    EXPECT_EQ(ReadConvertedWords(fields, fine)[1], 5);
}

} // namespace
} // namespace pelvar
