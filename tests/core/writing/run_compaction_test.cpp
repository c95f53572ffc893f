/*
 * Checks two in-place passes over an ItemList: one joins objects with successive hexadecimal codes
 * and equal values into a range, the other drops a definition when the next one says the same
 * apart from its scale mark. Each case is written as plain LineText rows, which Section turns into
 * a list behind a header item. The pass then changes that list, and Objects turns the result back
 * into rows to compare with the expected ones. Both passes take the index of the header where
 * their section starts, so a list may hold several sections in a row.
 */
#include "core/writing/run_compaction.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar {
namespace {

// One item per line of text: key, end code, then its value texts separated by "|".
struct LineText {
    // Hexadecimal code as text, kept exactly as written: leading zeros and even a leading space
    // reach the pass.
    std::string key;
    // "0" marks an object that covers its own code only; after a merge it is the last code of the
    // run, so key "01" with end code "3" covers 1 to 3.
    std::string endCode;
    // Raw definition lines, with their comments and trailing spaces, because the cases check which
    // of these survive.
    std::vector<std::string> values;
};

// The header takes index 0 and the objects follow from 1, so a section of n objects has n + 1
// items. The end code goes in as the first part, ahead of the values, which is the order Objects
// relies on.
ItemList Section(const std::vector<LineText>& objects) {
    ItemList list = {Item("POLYGONS", {"-1", ""})};
    for (const LineText& object : objects) {
        std::vector<std::string> parts = {object.endCode};
        parts.insert(parts.end(), object.values.begin(), object.values.end());
        list.push_back(Item(object.key, parts));
    }
    return list;
}

// The inverse of Section for a list that starts with a header: item 0 is skipped unchecked, so a
// list that is empty or holds the header alone gives no rows. Every later item needs at least one
// part, since parts[0] is read as the end code.
std::vector<LineText> Objects(const ItemList& list) {
    std::vector<LineText> objects;
    for (size_t i = 1; i < list.size(); ++i) {
        const std::vector<std::string> parts = list[i].Parts();
        objects.push_back({std::string(list[i].Key()), parts[0], {parts.begin() + 1, parts.end()}});
    }
    return objects;
}

// Exact comparison, case and spaces included, so a pass that rewrote a surviving line would fail
// the test even if it still read the same.
bool operator==(const LineText& a, const LineText& b) {
    return a.key == b.key && a.endCode == b.endCode && a.values == b.values;
}

// The brackets make trailing spaces visible in a failure message: "x   " prints as [x   ].
void PrintTo(const LineText& line, std::ostream* out) {
    *out << line.key << " " << line.endCode;
    for (const std::string& value : line.values)
        *out << " [" << value << "]";
}

struct CompactionCase {
    // Also becomes part of the test's name, so it must be unique within its suite and hold only
    // characters GoogleTest accepts there.
    const char* name;
    std::vector<LineText> before;
    std::vector<LineText> after;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const CompactionCase& c, std::ostream* os) {
    *os << c.name;
}

class MergeCodeRunsTest : public ::testing::TestWithParam<CompactionCase> {};

// The header is checked on its own because Objects skips it.
TEST_P(MergeCodeRunsTest, JoinsConsecutiveEqualObjects) {
    ItemList list = Section(GetParam().before);
    MergeCodeRuns(list, 0);
    EXPECT_EQ(list.front().Key(), "POLYGONS");
    EXPECT_EQ(Objects(list), GetParam().after);
}

// Codes are compared as hexadecimal numbers and the new end code is written without padding: "0e"
// and "0f" join with end code "f", and "ff" is followed by "100". A joined run keeps the key and
// values of its first object, so "x   " stays as written although it matched "x".
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeCodeRunsTest,
    ::testing::Values(
        CompactionCase{"CommentsAndLetterCaseAreIgnored",
                       {{"01", "0", {"x"}}, {"02", "0", {"x # a"}}, {"03", "0", {"X"}}},
                       {{"01", "3", {"x"}}}},
        CompactionCase{"CodesMustBeConsecutive",
                       {{"01", "0", {"x"}}, {"03", "0", {"x"}}},
                       {{"01", "0", {"x"}}, {"03", "0", {"x"}}}},
        CompactionCase{"TheRunKeepsItsFirstCommentAndLosesTheOthers",
                       {{"0e", "0", {"x # first"}},
                        {"0f", "0", {"x  # second"}},
                        {"10", "0", {"y"}},
                        {"11", "0", {"y"}}},
                       {{"0e", "f", {"x # first"}}, {"10", "11", {"y"}}}},
        CompactionCase{"TrailingSpacesAreIgnored",
                       {{"ff", "0", {"x   "}}, {"100", "0", {"x"}}},
                       {{"ff", "100", {"x   "}}}},
        CompactionCase{"DifferentValuesStayApart",
                       {{"01", "0", {"x"}}, {"02", "0", {"y"}}, {"03", "0", {"y"}}},
                       {{"01", "0", {"x"}}, {"02", "3", {"y"}}}},
        CompactionCase{"DifferentNumbersOfDefinitionsStayApart",
                       {{"1", "0", {"a 3", "a"}}, {"2", "0", {"a 3"}}, {"3", "0", {"a 3"}}},
                       {{"1", "0", {"a 3", "a"}}, {"2", "3", {"a 3"}}}},
        CompactionCase{
            "EveryDefinitionMustAgree",
            {{"1", "0", {"a 3", "a"}}, {"2", "0", {"a 3", "A"}}, {"3", "0", {"a 3", "b"}}},
            {{"1", "2", {"a 3", "a"}}, {"3", "0", {"a 3", "b"}}}},
        CompactionCase{"AKeyWithALeadingSpaceCountsAsCodeZero",
                       {{"4", "0", {"x"}}, {" 5", "0", {"x"}}, {"6", "0", {"x"}}},
                       {{"4", "0", {"x"}}, {" 5", "0", {"x"}}, {"6", "0", {"x"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines to write hold all sections one after the other: each is compacted where it stands,
// and what comes before it stays as it is.
TEST(MergeCodeRuns, CompactsOnlyFromItsSectionOn) {
    ItemList list = Section({{"01", "0", {"x"}}, {"02", "0", {"x"}}});
    const ItemList next = Section({{"05", "0", {"y"}}, {"06", "0", {"y"}}});
    list.insert(list.end(), next.begin(), next.end());
    // Each section has three items, a header and two objects, so index 3 is the second header.
    MergeCodeRuns(list, 3);
    // Six items become five as 05 and 06 join. This must stop the test on failure, since the
    // slices below need at least three items.
    ASSERT_EQ(list.size(), 5u);
    // Codes 01 and 02 would join too if the pass looked at them; staying apart proves that it
    // began at index 3.
    EXPECT_EQ(Objects(ItemList(list.begin(), list.begin() + 3)),
              (std::vector<LineText>{{"01", "0", {"x"}}, {"02", "0", {"x"}}}));
    EXPECT_EQ(Objects(ItemList(list.begin() + 3, list.end())),
              (std::vector<LineText>{{"05", "6", {"y"}}}));
}

class DropRedundantScaleLinesTest : public ::testing::TestWithParam<CompactionCase> {};

TEST_P(DropRedundantScaleLinesTest, DropsTheEarlierOfTwoLinesThatDifferInTheScaleMarkOnly) {
    ItemList list = Section(GetParam().before);
    DropRedundantScaleLines(list, 0);
    EXPECT_EQ(Objects(list), GetParam().after);
}

// A line is dropped only in favour of a later one in the same object, and the survivor keeps its
// own spelling. A "#" followed by blanks alone does not count as a comment, so "x y z 7 #  " goes
// while "x y z 5 # near" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropRedundantScaleLinesTest,
    ::testing::Values(CompactionCase{"ScaleMarksDiffer",
                                     {{"1", "0", {"x y z 5", "x y z 7"}}},
                                     {{"1", "0", {"x y z 7"}}}},
                      CompactionCase{"AFlagIsNoScaleMark",
                                     {{"1", "0", {"x y z TRUE", "x Y z true"}}},
                                     {{"1", "0", {"x Y z true"}}}},
                      // A definition ending in a flag reads as one with the scale mark "none".
                      CompactionCase{"AFlagReadsAsTheMarkNone",
                                     {{"1", "0", {"a b false", "a b FALSE None 7"}}},
                                     {{"1", "0", {"a b FALSE None 7"}}}},
                      CompactionCase{"TheMarkNoneReadsAsAFlag",
                                     {{"1", "0", {"a b false none 5", "a b false", "a b"}}},
                                     {{"1", "0", {"a b false", "a b"}}}},
                      CompactionCase{"DefinitionsDiffer",
                                     {{"1", "0", {"x y z 5", "x y w 5"}}},
                                     {{"1", "0", {"x y z 5", "x y w 5"}}}},
                      CompactionCase{"CommentsAreIgnored",
                                     {{"1", "0", {"x y z 5", "x y z 7 # near", "x y w"}}},
                                     {{"1", "0", {"x y z 7 # near", "x y w"}}}},
                      // Dropping it would lose the comment, which belongs to that line alone.
                      CompactionCase{"ALineWithACommentStays",
                                     {{"1", "0", {"x y z 5 # near", "x y z 7 #  ", "x y z 9"}}},
                                     {{"1", "0", {"x y z 5 # near", "x y z 9"}}}},
                      CompactionCase{"AChainKeepsOnlyItsLast",
                                     {{"1", "0", {"a b 3", "a b 5", "a b 9"}}},
                                     {{"1", "0", {"a b 9"}}}},
                      CompactionCase{"ALoneDefinitionStays",
                                     {{"1", "0", {"x y z 5"}}, {"2", "0", {"x 1", "y 1"}}},
                                     {{"1", "0", {"x y z 5"}}, {"2", "0", {"x 1", "y 1"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The dropped lines, each with the line written after it that reads the same.
TEST(DropRedundantScaleLines, ReturnsTheLinesItDropsWithTheLineThatStays) {
    // In the first object "a b 5 # near" ends its group, and "c 5" stays because the "c" after it
    // has no mark at all. The second object holds a chain of three.
    ItemList list = Section({{"1", "0", {"a b 3", "a b 5 # near", "c 3", "c 5", "c"}},
                             {"2", "0", {"a b 3", "a b 5", "a b 9", "x"}}});
    const std::vector<DroppedScaleLine> dropped = DropRedundantScaleLines(list, 0);
    std::vector<std::vector<std::string>> told;
    // Flattened to plain strings so that GoogleTest can compare and print the whole result at
    // once.
    for (const DroppedScaleLine& line : dropped)
        told.push_back({line.key, line.text, line.next});
    // Reports follow the order of the list. In the chain, "a b 3" is paired with "a b 9", the line
    // that survives, and not with its neighbour "a b 5", which is dropped as well.
    EXPECT_EQ(told, (std::vector<std::vector<std::string>>{{"1", "a b 3", "a b 5 # near"},
                                                           {"1", "c 3", "c 5"},
                                                           {"2", "a b 3", "a b 9"},
                                                           {"2", "a b 5", "a b 9"}}));
    // These differ in the third word, not only in the mark, so nothing is dropped and the report
    // is empty.
    ItemList none = Section({{"1", "0", {"x y z 5", "x y w 5"}}});
    EXPECT_TRUE(DropRedundantScaleLines(none, 0).empty());
}

} // namespace
} // namespace pelvar
