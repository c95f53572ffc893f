/*
 * These tests build small editor states, change catalogue entries the way a panel edit does, run
 * ApplyEntriesToLines and compare the SkinLines items that result. An entry reaches its item
 * through LineIndex, a position in SkinLines where -1 means no line. The four section lists share
 * those same items, so an insertion has to keep SkinLines, the lists, the LineIndex values and the
 * header positions in step. The tests go from rewriting lines that exist, through shifting
 * indexes, to inserting objects the skin file did not hold. Edits come after the state is bound,
 * because binding links entries to their lines.
 */
#include "core/model/item_insertion.h"
#include "core/model/words.h"
#include "core/reading/binding.h"
#include "core/reading/skin_reader.h"
#include "core/writing/apply_entries.h"
#include "tests/core/support/writer_state.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using testing::BoundState;
using testing::Edit;
using testing::EntryOf;
using testing::General;
using testing::Polygon;
using testing::Polyline;
using testing::SkinLine;
using testing::StateOptions;
using testing::TwoVariant;

// Drops part 0, the end code ("0" or "-1"), and keeps the line texts. The item must have at least
// that one part; an item with nothing else gives an empty list.
std::vector<std::string> ValueTexts(const Item& item) {
    const std::vector<std::string> parts = item.Parts();
    return {parts.begin() + 1, parts.end()};
}

// Only for entries that have a line: a LineIndex of -1 would turn into a huge index. Call it after
// ApplyEntriesToLines, since an insertion moves the items behind it.
const Item& ItemOf(EditorState& state, const std::string& key) {
    return state.SkinLines[static_cast<size_t>(EntryOf(state, key).LineIndex)];
}

// A line holds a shared first word and then one number for each variant: the second word belongs
// to vga = false, the third to vga = true. The edited text has only the shared word and the number
// of the chosen variant.
struct TwoVariantCase {
    bool vga;
    std::string line;     // as read
    std::string edited;   // the chosen variant's new value
    std::string expected; // as written back
};

// With vga, "1 20" over "0 12 16" gives "1 12 20": the shared word and the third word change, and
// 12 stays for the other variant. Without vga, "1 10" replaces the second word and keeps 16. The
// last case edits in the value already there, so the line must come back unchanged. A comment "#
// c" returns with two blanks after the sign.
TEST(ApplyEntriesToLines, WritesTwoVariantValuesBackInBothVariants) {
    const std::vector<TwoVariantCase> cases = {
        {true, "0 12 16 # c", "1 20", "1 12 20 #  c"},
        {false, "0 12 16 # c", "1 10", "1 10 16 #  c"},
        {true, "0 12 16", "0 16", "0 12 16"},
    };
    for (const TwoVariantCase& c : cases) {
        EditorState state = BoundState({TwoVariant("PosCursorColor"), General("polygons"),
                                        General("polylines"), General("points")},
                                       {{"PosCursorColor", {c.line}},
                                        {"POLYGONS"},
                                        {"POLYLINES"},
                                        {"1", {"a b c d e f g h i j k l"}},
                                        {"POINTS"}},
                                       StateOptions{11, c.vga});
        // For version 11 BoundState runs ClearTwoVariantFlags before binding, so the flag has to
        // be checked here: without it the case would not test a two-variant entry at all.
        ASSERT_TRUE(EntryOf(state, "PosCursorColor").SpecFor11);
        Edit(state, "PosCursorColor", c.edited);
        ApplyEntriesToLines(state);
        EXPECT_EQ(ValueTexts(ItemOf(state, "PosCursorColor")), std::vector<std::string>{c.expected})
            << c.vga << " " << c.edited;
    }
}

std::vector<SkinLine> TwoVariantPolylines(const std::string& line) {
    return {{"POLYGONS"}, {"POLYLINES"}, {"1", {line}}, {"POINTS"}};
}

// Polyline "2" has no line in TwoVariantPolylines and is never edited, so it stays without an item
// while "1" is rewritten.
const std::vector<TRecItem> kPolylineCatalogue = {General("polygons"), General("polylines"),
                                                  Polyline("1", true), Polyline("2", true),
                                                  General("points")};

// The file line has twelve words, the edited value ten, because the panel shows one variant's
// words only. With vga, V1 and V2 go to words 3 and 7 while q1 and q2 stay at words 2 and 6;
// without vga, Q1 and Q2 go to words 2 and 6 while v1 and v2 stay. The other eight words are
// common to both variants and come from the edit.
TEST(ApplyPolylineEntries, RebuildsTheTwelveWordDefinitionKeepingTheOtherVariant) {
    const std::string line = "solid q1 v1 red solid q2 v2 blue medium black white false # x";
    struct Case {
        bool vga;
        std::string edited;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {true, "dash V1 green dot V2 navy small red blue true",
         "dash q1 V1 green dot q2 V2 navy small red blue true #  x"},
        {false, "dash Q1 green dot Q2 navy small red blue true",
         "dash Q1 v1 green dot Q2 v2 navy small red blue true #  x"},
    };
    for (const Case& c : cases) {
        EditorState state =
            BoundState(kPolylineCatalogue, TwoVariantPolylines(line), StateOptions{11, c.vga});
        Edit(state, "l1", c.edited);
        ApplyEntriesToLines(state);
        EXPECT_EQ(ValueTexts(ItemOf(state, "l1")), std::vector<std::string>{c.expected}) << c.vga;
    }
}

TEST(ApplyPolylineEntries, WritesEveryScaleDefinitionWithTheCommentOnTheLast) {
    EditorState state =
        BoundState({General("polygons"), General("polylines"), Polyline("1"), General("points")},
                   {{"POLYGONS"},
                    {"POLYLINES"},
                    {"1", {"a b c d e f g h i j 5", "a b c d e f g h i j # last"}},
                    {"POINTS"}},
                   StateOptions{14});
    // Values[1] is a slot that neither line read from the file occupies, so the item grows from
    // two definitions to three: the new one first, then the one ending in 5, then the one without
    // a scale, which carries the comment.
    Edit(state, "l1", "z b c d e f g h i j 1", 1);
    ApplyEntriesToLines(state);
    EXPECT_EQ(ValueTexts(ItemOf(state, "l1")),
              (std::vector<std::string>{"z b c d e f g h i j 1", "a b c d e f g h i j 5",
                                        "a b c d e f g h i j #  last"}));
}

TEST(ApplyPolylineEntries, AnEntryWithoutValuesLeavesAnItemThatWritesNoLine) {
    EditorState state =
        BoundState({General("polygons"), General("polylines"), Polyline("1"), General("points")},
                   {{"POLYGONS"}, {"POLYLINES"}, {"1", {"a b c d e f g h i j # c"}}, {"POINTS"}},
                   StateOptions{12});
    // The only definition sits in Values[1], so emptying it leaves the item with its end code
    // alone; the comment goes as well. The item itself stays in SkinLines, so no other entry's
    // LineIndex has to move.
    Edit(state, "l1", "");
    ApplyEntriesToLines(state);
    EXPECT_EQ(ItemOf(state, "l1").Parts(), std::vector<std::string>{"0"});
    // The second pass starts from an item that has no part 1 and must leave it as it is.
    ApplyEntriesToLines(state);
    EXPECT_EQ(ItemOf(state, "l1").Parts(), std::vector<std::string>{"0"});
}

// SkinLines and the section lists hold the same items: what an apply writes through the entries'
// SkinLines items is what the lists, which a save writes, hold; a copy made for writing is the
// copy's alone. The texts grow past what the read items held and shrink again.
TEST(ApplyEntriesToLines, TheSectionListsOfAReadFileHoldEveryAppliedText) {
    EditorState state;
    InitEditorState(state);
    state.SkinVersion = 14;
    testing::SetCatalogue(state, {General("A"), General("polygons"), Polygon("01"),
                                  General("polylines"), Polyline("1"), General("points")});
    ReadSkinText(state, "A 1\r\nPOLYGONS\r\n01 0 1 g\r\nPOLYLINES\r\n1 0 a b c d e f g h i j "
                        "5\r\n1 0 a b c d e f g h i j 9\r\nPOINTS\r\n");
    BindGenericEntries(state);
    BindPolygonEntries(state);
    BindPolylineEntries(state);
    // Seven file lines make six items, because the two lines with code "1" are joined in one. In
    // the section lists below, index 0 is the header and index 1 the object.
    ASSERT_EQ(state.SkinLines.size(), 6u);
    const std::string longer(300, 'x');
    struct Round {
        std::string general, polygon, polyline;
    };
    for (const Round& round : {Round{longer, "2 " + longer, "k b c d e f g h i j " + longer},
                               Round{"2", "3 h", "k b c d e f g h i j 5"}}) {
        Edit(state, "A", round.general);
        Edit(state, "p01", round.polygon);
        // Slot 5 holds the definition read with scale 5. It is written first, before the one with
        // scale 9, which is why only the front text is compared below.
        Edit(state, "l1", round.polyline, 5);
        ApplyEntriesToLines(state);
        const ItemList writing = DeepCopy(state.SkinLines);
        EXPECT_EQ(ValueTexts(state.ParamsList[0]), std::vector<std::string>{round.general});
        EXPECT_EQ(ValueTexts(state.PolygonsList[1]), std::vector<std::string>{round.polygon});
        EXPECT_EQ(ValueTexts(state.PolylinesList[1]).front(), round.polyline);
        // SameItem tests that both lists hold the very same item; equal texts alone would also
        // pass for two separate copies.
        EXPECT_TRUE(state.ParamsList[0].SameItem(ItemOf(state, "A")));
        EXPECT_TRUE(state.PolygonsList[1].SameItem(ItemOf(state, "p01")));
        EXPECT_TRUE(state.PolylinesList[1].SameItem(ItemOf(state, "l1")));
        Item copy = writing[1];
        copy.SetPart(1, "not the working list's");
        EXPECT_EQ(ValueTexts(state.PolygonsList[1]), std::vector<std::string>{round.polygon});
    }
}

TEST(ShiftLineIndexes, MovesEntriesAtOrAfterThePosition) {
    EditorState state;
    testing::SetCatalogue(state, {General("a"), General("b"), General("c"), General("d")});
    // Catalogue entries count from 1, hence the i + 1 below. With position 3, index 2 stays, 3
    // becomes 4, 5 becomes 6, and -1 must stay -1 or an absent entry would seem to have a line.
    const std::vector<int> before = {2, 3, 5, -1};
    for (size_t i = 0; i < before.size(); ++i)
        state.ItemsForEditing[i + 1].LineIndex = before[i];
    ShiftLineIndexes(state, 3);
    std::vector<int> after;
    for (size_t i = 0; i < before.size(); ++i)
        after.push_back(state.ItemsForEditing[i + 1].LineIndex);
    EXPECT_EQ(after, (std::vector<int>{2, 4, 6, -1}));
}

// polygons "04" (in the file), "05" and "06" (absent), "07" (in the file); polylines "1", "2".
EditorState InsertionState() {
    // Positions in SkinLines: "A" 0, POLYGONS 1, "04" 2, "07" 3, POLYLINES 4, "3" 5, POINTS 6,
    // "0001" 7. Polylines "1" and "2" stand before "3" in the catalogue but have no item.
    return BoundState({General("A"), General("polygons"), Polygon("04"), Polygon("05"),
                       Polygon("06"), Polygon("07"), General("polylines"), Polyline("1"),
                       Polyline("2"), Polyline("3"), General("points")},
                      {{"A", {"1"}},
                       {"POLYGONS", {"CCCCCC"}},
                       {"04", {"1 red black white"}},
                       {"07", {"2 red black white"}},
                       {"POLYLINES", {"DDDDDD"}},
                       {"3", {"solid 1 red solid 1 red medium black white false"}},
                       {"POINTS"},
                       {"0001", {"p"}}});
}

std::vector<std::string> Keys(const ItemList& list) {
    std::vector<std::string> keys;
    for (const Item& item : list)
        keys.emplace_back(item.Key());
    return keys;
}

// Every entry with a line addresses its own item, in SkinLines and in its section list alike.
void ExpectEntriesAddressTheirItems(EditorState& state) {
    for (int i = 1; i <= CatalogueCount(state); ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        if (entry.LineIndex < 0)
            continue;
        const Item& item = state.SkinLines[static_cast<size_t>(entry.LineIndex)];
        // The key is trimmed because inserted one-letter codes are padded to " 1", and compared
        // without regard to case because the entry "polygons" stands for the item "POLYGONS".
        EXPECT_TRUE(SameText(TrimLeftSpaces(item.Key()), entry.NAME)) << entry.NAMECFG;
    }
    // Joined in file order, the section lists must match SkinLines position by position, so an
    // item put at a different place in its list than in SkinLines is noticed too.
    ItemList joined = state.ParamsList;
    for (const ItemList* list : {&state.PolygonsList, &state.PolylinesList, &state.PointsList})
        joined.insert(joined.end(), list->begin(), list->end());
    // Stops the check here when the sizes differ, since the loop below indexes SkinLines by
    // positions of the joined list.
    ASSERT_EQ(joined.size(), state.SkinLines.size());
    for (size_t i = 0; i < joined.size(); ++i)
        EXPECT_TRUE(joined[i].SameItem(state.SkinLines[i])) << i;
}

TEST(InsertingObjects, AnEditedAbsentPolygonGoesAfterThePrecedingEntrysItem) {
    EditorState state = InsertionState();
    // Taken before the apply, as the insertion changes them. "05" lands at 3, right after "04" at
    // 2, so POLYLINES moves from 4 to 5 and "3" from 5 to 6.
    const int polylinesEntry = EntryOf(state, "polylines").LineIndex;
    const int line3 = EntryOf(state, "l3").LineIndex;
    Edit(state, "p05", "3 green black white");
    ApplyEntriesToLines(state);
    EXPECT_EQ(EntryOf(state, "p05").LineIndex, EntryOf(state, "p04").LineIndex + 1);
    EXPECT_EQ(Keys(state.PolygonsList), (std::vector<std::string>{"POLYGONS", "04", "05", "07"}));
    const Item& inserted = ItemOf(state, "p05");
    EXPECT_EQ(inserted.Parts(),
              (std::vector<std::string>{"0", "3 green black white # " + AbsentObjectComment()}));
    EXPECT_EQ(EntryOf(state, "polylines").LineIndex, polylinesEntry + 1);
    EXPECT_EQ(EntryOf(state, "l3").LineIndex, line3 + 1);
    // The header positions kept in the state are separate from the entries' LineIndex and have to
    // move with them.
    EXPECT_EQ(state.PolylinesLine, polylinesEntry + 1);
    EXPECT_EQ(state.PointsLine, EntryOf(state, "points").LineIndex);
    ExpectEntriesAddressTheirItems(state);
}

TEST(InsertingObjects, OneLetterCodesAreRightAlignedAndInsertedInCatalogueOrder) {
    EditorState state = InsertionState();
    Edit(state, "l1", "solid 2 red solid 1 red medium black white false");
    Edit(state, "l2", "solid 3 red solid 1 red medium black white false");
    // The separator goes only between the value and the added comment; blanks inside the value
    // stay as edited.
    state.ParamSeparator = "\t";
    ApplyEntriesToLines(state);
    // " 1" follows the header, and " 2" follows the " 1" inserted just before it, so the second
    // insertion relies on the index the first one set.
    EXPECT_EQ(Keys(state.PolylinesList), (std::vector<std::string>{"POLYLINES", " 1", " 2", "3"}));
    EXPECT_EQ(ValueTexts(ItemOf(state, "l1")),
              std::vector<std::string>{"solid 2 red solid 1 red medium black white false\t# " +
                                       AbsentObjectComment()});
    ExpectEntriesAddressTheirItems(state);
}

TEST(InsertingObjects, WithoutALineBeforeItTheNearestPrecedingLineDecides) {
    EditorState state = InsertionState();
    Edit(state, "p06", "6 green black white"); // "05" before it is absent and not edited
    ApplyEntriesToLines(state);
    EXPECT_EQ(Keys(state.PolygonsList), (std::vector<std::string>{"POLYGONS", "04", "06", "07"}));
    // The search passes over "05", whose LineIndex is -1, and stops at "04" at 2; "06" therefore
    // lands at 3 and pushes "07" to 4.
    EXPECT_EQ(EntryOf(state, "p06").LineIndex, EntryOf(state, "p04").LineIndex + 1);
    ExpectEntriesAddressTheirItems(state);
}

TEST(InsertingObjects, AtWorstTheObjectFollowsTheSectionHeader) {
    EditorState state = InsertionState();
    // No section entry: the nearest preceding entries are general ones, outside the section.
    EntryOf(state, "polylines").LineIndex = -1;
    // Going back from "l1", the nearest entry with a line is now polygon "07", in the wrong
    // section. PolylinesLine still gives the header at 4, so the object lands at 5.
    Edit(state, "l1", "solid 2 red solid 1 red medium black white false");
    ApplyEntriesToLines(state);
    EXPECT_EQ(Keys(state.PolylinesList), (std::vector<std::string>{"POLYLINES", " 1", "3"}));
    EXPECT_EQ(EntryOf(state, "l1").LineIndex, state.PolylinesLine + 1);
}

TEST(InsertingObjects, ASecondPassNeitherInsertsAgainNorMovesAnything) {
    EditorState state = InsertionState();
    Edit(state, "p05", "3 green black white");
    ApplyEntriesToLines(state);
    const std::vector<std::string> keys = Keys(state.SkinLines);
    // The entry got its LineIndex in the first pass, so it now counts as present and its item is
    // rewritten in place.
    ApplyEntriesToLines(state);
    EXPECT_EQ(Keys(state.SkinLines), keys);
    ExpectEntriesAddressTheirItems(state);
}

TEST(InsertingObjects, AbsentObjectsThatWereNotEditedGetNoLine) {
    EditorState state = InsertionState();
    const std::vector<std::string> keys = Keys(state.SkinLines);
    ApplyEntriesToLines(state);
    EXPECT_EQ(Keys(state.SkinLines), keys);
    // Without an edit the entry keeps -1, so looking at an absent object adds nothing to the skin.
    EXPECT_EQ(EntryOf(state, "p05").LineIndex, -1);
}

} // namespace
} // namespace pelvar
