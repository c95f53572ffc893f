/*
 * Holds the layout tables to the number and kind of words in each value form, and checks that
 * parsed records can be read, changed and joined again by field name. The two-variant tests split
 * a 1.1 value into the chosen variant and the widths of the other, then put them together and
 * compare with the start. Word positions count from 1.
 */
#include "core/model/value_layouts.h"

#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelvar {
namespace {

template <class Layout> std::vector<std::string> Fields(const TDefinition<Layout>& def) {
    return {def.field.begin() + 1, def.field.end()};
}

// The word kinds check reads and the panels compose stand at the positions the layouts name.
TEST(ValueLayouts, TheWordKindsOfEveryEditorKindFollowTheLayouts) {
    // Each pair is a value kind's number and the word count its layout must have. Kinds 8 and 9
    // both use Polyline13 but through different constants, so each has its own row.
    const std::vector<std::pair<int, int>> counts = {
        {1, NumberValue::kWords}, {2, ColorValue::kWords}, {3, ColorThickness::kWords},
        {4, ColorWidth::kWords},  {5, SizeFlag::kWords},   {6, Polyline12::kWords},
        {7, Polygon12::kWords},   {8, Polyline13::kWords}, {9, Polyline13::kDefinitionWords}};
    for (const auto& [kind, words] : counts)
        EXPECT_EQ(ValueLayout(kind).size(), static_cast<size_t>(words)) << kind;
    // Layout constants count from 1 and the returned sequence from 0, hence the subtraction.
    const auto slot = [](int kind, int position) { return ValueLayout(kind)[position - 1]; };
    EXPECT_EQ(slot(8, Polyline13::OutlineWidth).role, "ширина контура");
    EXPECT_EQ(slot(8, Polyline13::OutlineColor).kind, WordKind::ColorOrNone);
    EXPECT_EQ(slot(8, Polyline13::Scale).kind, WordKind::Number);
    EXPECT_TRUE(slot(8, Polyline13::Scale).optional);
    EXPECT_TRUE(slot(9, Polyline13::ArrowColor).optional);
    EXPECT_EQ(slot(6, Polyline12::LineWidth).role, "ширина линии");
    EXPECT_EQ(slot(6, Polyline12::Centring).kind, WordKind::Flag);
    EXPECT_EQ(slot(7, Polygon12::Brush).kind, WordKind::Brush);
    EXPECT_EQ(slot(5, SizeFlag::Flag).kind, WordKind::Flag);
    // The thickness of kind 3 keeps metres, as its panel shows them.
    EXPECT_EQ(slot(3, ColorThickness::Thickness).kind, WordKind::Width);
    EXPECT_TRUE(WordFits(slot(3, ColorThickness::Thickness).kind, "8/12m"));
}

TEST(ValueLayouts, RecordsAreReadAndWrittenByName) {
    TDefPolyline13 def = ParsePolyline13("0 solid 5 red 2 blue small black white true green 7");
    EXPECT_EQ(def[Polyline13::FillWidth], "5");
    EXPECT_EQ(def[Polyline13::OutlineWidth], "2");
    EXPECT_EQ(def[Polyline13::ArrowColor], "green");
    EXPECT_EQ(def[Polyline13::Scale], "7");
    // An emptied field still gets its separator, so the joined text ends in a tab and the other
    // words keep their positions.
    def[Polyline13::Scale].clear();
    EXPECT_EQ(JoinFields(def, Polyline13::kWords, "\t"),
              "solid\t5\tred\t2\tblue\tsmall\tblack\twhite\ttrue\tgreen\t");
    // The second argument is how many words to write. Centring is position 9, so the text stops
    // after true, without arrow colour and scale.
    EXPECT_EQ(JoinFields(def, Polyline13::Centring, " "),
              "solid 5 red 2 blue small black white true");
}

// A two-variant 1.1 polyline shows one variant's ten words and keeps the other's two widths:
// putting them back gives the twelve words read, for either variant.
TEST(ValueLayouts, TwoVariantPolylinesSplitAndJoinAgain) {
    const TDefPolyline11 two = ParsePolyline11("0 dash 6 12 A05000 solid 5 10 FFA040 medium "
                                               "000000 FFFFFF true",
                                               true);
    // The QVGA number comes first in a width pair: from 6 12 and 5 10, true takes 12 and 10, false
    // takes 6 and 5.
    const TDefPolyline12 vga = ChosenVariant(two, true);
    const TDefPolyline12 qvga = ChosenVariant(two, false);
    EXPECT_EQ(JoinFields(vga, Polyline12::kWords, " "),
              "dash 12 A05000 solid 10 FFA040 medium 000000 FFFFFF true");
    EXPECT_EQ(JoinFields(qvga, Polyline12::kWords, " "),
              "dash 6 A05000 solid 5 FFA040 medium 000000 FFFFFF true");
    EXPECT_EQ(VariantWidthsText(two, false, " "), "6 5");
    EXPECT_EQ(VariantWidthsText(two, true, "\t"), "12\t10");
    // The last argument tells which variant the record's own widths belong to, so 6 5 goes into
    // the first places of the pairs here and 12 10 into the second places below.
    EXPECT_EQ(Fields(WithOtherVariant(vga, "6 5", true)), Fields(two));
    EXPECT_EQ(Fields(WithOtherVariant(qvga, "12 10", false)), Fields(two));
    // A single-variant line serves both variants with its one pair of widths.
    const TDefPolyline11 single =
        ParsePolyline11("0 dash 6 A05000 solid 5 FFA040 medium 000000 FFFFFF true", false);
    EXPECT_EQ(Fields(ChosenVariant(single, true)), Fields(ChosenVariant(single, false)));
}

TEST(ValueLayouts, TwoVariantGeneralValuesSplitAndJoinAgain) {
    EXPECT_EQ(ChosenVariantText("0000FF 8 16", true, " "), "0000FF 16");
    EXPECT_EQ(ChosenVariantText("0000FF 8 16", false, "\t"), "0000FF\t8");
    // The joined value is ordered by variant, not by which one was shown: 20 is the VGA number, so
    // it goes after 8.
    EXPECT_EQ(TwoVariantText("0000FF 20", "8", true, " "), "0000FF 8 20");
    EXPECT_EQ(TwoVariantText("0000FF 4", "16", false, " "), "0000FF 4 16");
}

TEST(ValueLayouts, TwoVariantPolylineDefinitionsHaveElevenWordsOrMore) {
    // Ten words already make a complete single-variant definition, so eleven is the first count
    // that means two variants, although a full one has twelve.
    EXPECT_FALSE(IsTwoVariantDefinition(10));
    EXPECT_TRUE(IsTwoVariantDefinition(11));
    EXPECT_TRUE(IsTwoVariantDefinition(12));
}

} // namespace
} // namespace pelvar
