/*
 * Pins the starting values of an EditorState and the rules for walking its catalogue. Entries
 * count from 1 and end at the first empty NAME; counting and key lookup both respect that end, and
 * a lookup that finds nothing gives 0.
 */
#include "core/model/editor_state.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

TEST(EditorState, StartsEmptyWithTheDocumentedSettings) {
    EditorState state;
    // Two settings are moved off their defaults first, so the test shows that InitEditorState
    // resets a used state.
    state.ParamSeparator = "\t";
    state.FileLoaded = true;
    InitEditorState(state);
    EXPECT_FALSE(state.FileLoaded);
    EXPECT_FALSE(state.FileModified);
    EXPECT_TRUE(state.UseVGA);
    EXPECT_EQ(state.ParamSeparator, " ");
    EXPECT_TRUE(state.ShowPreview);
    EXPECT_EQ(state.PreviewScale, 1);
    EXPECT_EQ(state.SkinVersion, 0);
    EXPECT_EQ(CatalogueCount(state), 0);
    EXPECT_EQ(FindEntryByKey(state, ""), 0);
    for (int node : state.TreeItemIndex)
        EXPECT_EQ(node, 0);
}

TEST(EditorState, CatalogueEndsAtTheFirstEmptyName) {
    EditorState state;
    state.ItemsForEditing[1].NAME = "A";
    state.ItemsForEditing[1].NAMECFG = "KeyA";
    state.ItemsForEditing[3].NAME = "C"; // behind the gap, invisible
    state.ItemsForEditing[3].NAMECFG = "KeyC";
    state.ItemsForEditing[4].NAMECFG = "\xEA\xEB\xFE\xF7"; // "ключ"
    state.ItemsForEditing[4].NAME = "D";
    EXPECT_EQ(CatalogueCount(state), 1);
    EXPECT_EQ(FindEntryByKey(state, "KEYA"), 1);
    EXPECT_EQ(FindEntryByKey(state, "keyc"), 0);
    // Filling slot 2 closes the gap, which brings entries 3 and 4 into reach.
    state.ItemsForEditing[2].NAME = "B";
    EXPECT_EQ(FindEntryByKey(state, "keyc"), 3);
    // Case is folded for code page 1251 too: \xEA and \xCA are one letter.
    EXPECT_EQ(FindEntryByKey(state, "\xCA\xCB\xDE\xD7"), 4); // "КЛЮЧ"
}

TEST(EditorState, FullCatalogueWalkStopsAtTheLastEntry) {
    EditorState state;
    // With every slot named, only the array's size can end the walk.
    for (int i = 1; i <= kCatalogueSize; ++i)
        state.ItemsForEditing[i].NAME = "N";
    EXPECT_EQ(CatalogueCount(state), kCatalogueSize);
    ResetCatalogue(state);
    EXPECT_EQ(CatalogueCount(state), 0);
    EXPECT_EQ(state.ItemsForEditing[1].LineIndex, -1);
}

TEST(EditorState, FreeingTheSectionListsTwiceIsHarmless) {
    EditorState state;
    state.PolygonsList.push_back(Item("POLYGONS", {"-1", ""}));
    FreeSectionLists(state);
    FreeSectionLists(state);
    EXPECT_TRUE(state.PolygonsList.empty());
}

} // namespace
} // namespace pelvar
