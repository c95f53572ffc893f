/*
 * Checks that putting a general parameter's item into a skin file and taking it out again keeps
 * all stored line numbers true. GeneralItemPlace derives the index from the entry's position in
 * the catalogue, InsertEntryItem puts the item there and into ParamsList, and RemoveEntryItem
 * undoes both. SkinLines, each entry's LineIndex and the section line fields have to move
 * together, so the tests compare all of them after each step.
 */
#include "core/model/item_insertion.h"

#include "core/model/text.h"
#include "tests/core/support/writer_state.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using testing::BoundState;
using testing::EntryOf;
using testing::General;
using testing::KeysOf;
using testing::Polygon;
using testing::SkinLine;
using Keys = std::vector<std::string>;

// Every entry with a line still names its own item, and the section lines their headers.
void ExpectAddressesHold(const EditorState& state) {
    for (int i = 1; i <= CatalogueCount(state); ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        // A negative LineIndex means that the entry has no line, so it must not be used as an
        // index.
        if (entry.LineIndex >= 0)
            EXPECT_TRUE(
                SameText(state.SkinLines[static_cast<size_t>(entry.LineIndex)].Key(), entry.NAME))
                << entry.NAME;
    }
    for (const auto& [line, key] : {std::pair{state.PolygonsLine, "POLYGONS"},
                                    {state.PolylinesLine, "POLYLINES"},
                                    {state.PointsLine, "POINTS"}})
        if (line >= 0)
            EXPECT_EQ(state.SkinLines[static_cast<size_t>(line)].Key(), key);
}

// The order matters, since places are derived from it. E stands behind the section entries on
// purpose: its nearest preceding entries have lines outside the general part.
const std::vector<TRecItem> kCatalogue = {General("A"),         General("B"),        General("C"),
                                          General("D"),         General("polygons"), Polygon("01"),
                                          General("polylines"), General("points"),   General("E")};

// One insertion: lines is the file before it, added the NAME of the entry that gets an item.
struct PlaceCase {
    const char* what;
    std::vector<SkinLine> lines;
    const char* added;
    Keys expected; // SkinLines after the insertion
};

TEST(GeneralItemPlace, FollowsTheNearestPrecedingEntryWithALineInTheGeneralPart) {
    const std::vector<SkinLine> sections = {{"POLYGONS"}, {"01", {"x"}}, {"POLYLINES"}, {"POINTS"}};
    const auto with = [&sections](std::vector<SkinLine> general) {
        general.insert(general.end(), sections.begin(), sections.end());
        return general;
    };
    // Must list the keys of sections in the same order, as it is appended to the expected keys
    // just as sections is to the lines.
    const Keys tail = {"POLYGONS", "01", "POLYLINES", "POINTS"};
    const auto keys = [&tail](Keys general) {
        general.insert(general.end(), tail.begin(), tail.end());
        return general;
    };
    const PlaceCase cases[] = {
        {"after the preceding entry", with({{"NAVITEL"}, {"A"}, {"C"}}), "B",
         keys({"NAVITEL", "A", "B", "C"})},
        {"past a preceding entry without a line", with({{"NAVITEL"}, {"D"}, {"A"}}), "C",
         keys({"NAVITEL", "D", "A", "C"})},
        {"the first entry: before the first section header", with({{"NAVITEL"}, {"B"}}), "A",
         keys({"NAVITEL", "B", "A"})},
        {"no preceding entry has a line", with({{"NAVITEL"}, {"D"}, {"X"}}), "B",
         keys({"NAVITEL", "D", "X", "B"})},
        {"the section entries' lines are no place for it", with({{"A"}, {"X"}}), "E",
         keys({"A", "E", "X"})},
        {"a file with no sections", {{"NAVITEL"}, {"A"}, {"X"}}, "B", {"NAVITEL", "A", "B", "X"}},
        {"a file with no sections, nothing before it",
         {{"NAVITEL"}, {"X"}},
         "B",
         {"NAVITEL", "X", "B"}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EditorState state = BoundState(kCatalogue, c.lines);
        // Taken before the insertion, as the reference that the removal has to restore.
        const EditorState before = state;
        const int entry = FindEntryByKey(state, c.added);
        const Item item(c.added, {"-1", "1"});
        InsertEntryItem(state, state.ParamsList, entry, GeneralItemPlace(state, entry), item);
        EXPECT_EQ(KeysOf(state.SkinLines), c.expected);
        // SameItem asks for the very item that was passed in, not for one with equal text.
        EXPECT_TRUE(
            state.SkinLines[static_cast<size_t>(EntryOf(state, c.added).LineIndex)].SameItem(item));
        ExpectAddressesHold(state);
        EXPECT_GE(PositionOfItem(state.ParamsList, item), 0);

        RemoveEntryItem(state, state.ParamsList, entry);
        EXPECT_EQ(KeysOf(state.SkinLines), KeysOf(before.SkinLines));
        EXPECT_EQ(KeysOf(state.ParamsList), KeysOf(before.ParamsList));
        EXPECT_EQ(EntryOf(state, c.added).LineIndex, -1);
        // Covers the entries behind the insertion point as well: their indices went up by one and
        // must come back down.
        for (int i = 1; i <= CatalogueCount(state); ++i)
            EXPECT_EQ(state.ItemsForEditing[static_cast<size_t>(i)].LineIndex,
                      before.ItemsForEditing[static_cast<size_t>(i)].LineIndex);
        EXPECT_EQ(state.PolygonsLine, before.PolygonsLine);
        EXPECT_EQ(state.PointsLine, before.PointsLine);
    }
}

// B has no line here, so its removal must change neither the file nor the index of A.
TEST(RemoveEntryItem, LeavesAnEntryWithoutALineAlone) {
    EditorState state = BoundState(kCatalogue, {{"A"}, {"POLYGONS"}, {"POLYLINES"}, {"POINTS"}});
    const Keys keys = KeysOf(state.SkinLines);
    RemoveEntryItem(state, state.ParamsList, FindEntryByKey(state, "B"));
    EXPECT_EQ(KeysOf(state.SkinLines), keys);
    EXPECT_EQ(EntryOf(state, "A").LineIndex, 0);
}

} // namespace
} // namespace pelvar
