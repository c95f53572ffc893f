/*
 * Checks how the parameter tree is made from the layout file tvNN.cfg, where NN is the skin
 * version. A line's TABs give its depth, and "||-||" parts a leaf's caption from its catalogue
 * key. CleanTreeLayout drops what cannot be edited, BuildTree turns the remaining lines into
 * nodes, and MapTreeToCatalogue gives the entry index for the same positions, so the two must
 * agree on what is dropped. MakeState supplies the catalogue and skin lines, and TreeFileTest adds
 * a folder for layout files.
 */
#include "core/model/tree_layout.h"

#include "core/model/errors.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using testing::General;
using Lines = std::vector<std::string>;

// A catalogue of two general entries (one of them in the file), one polygon, one polyline and
// one point entry that the file lacks.
EditorState MakeState() {
    // The order of the entries matters: bg comes first and so has index 1, which the tests below
    // rely on.
    EditorState state;
    TRecItem point = General("pt1", "0001");
    // This flag makes the entry an object, so it counts as present although no item is called
    // "0001".
    point.ItsPoint = true;
    TRecItem bg = General("bg", "BackgroundColor");
    bg.DefaultValueVGA = "FFFFFF";
    bg.DefaultValueQVGA = "000000";
    testing::SetCatalogue(state, {bg, General("absent", "AbsentParam"), General("polygons"),
                                  testing::Polygon("6c"), General("polylines"),
                                  testing::Polyline("1"), General("points"), point});
    // The file spells the name in lower case, the catalogue as BackgroundColor; bg is found
    // present only if names are compared without regard to case.
    testing::SetSkinLines(state, {{"NAVITEL", {"Skin"}},
                                  {"backgroundcolor", {"FFFFFF"}},
                                  {"POLYGONS"},
                                  {"POLYLINES"},
                                  {"POINTS"}});
    return state;
}

TEST(IsKeyPresent, NeedsAnEntryThatIsAnObjectOrNamesAnItemOfTheFile) {
    const EditorState state = MakeState();
    struct Case {
        const char* key;
        bool present;
    };
    // "absent" has an entry but no item in the file, "nosuch" not even an entry. "polygons" is
    // present through the section header. "bg " fails because the key is not trimmed here; the
    // layout functions have to do that themselves.
    const Case cases[] = {{"bg", true},  {"BG", true},       {"absent", false}, {"nosuch", false},
                          {"", false},   {"p6c", true},      {"P6C", true},     {"l1", true},
                          {"pt1", true}, {"polygons", true}, {"bg ", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsKeyPresent(state, c.key), c.present) << "key '" << c.key << "'";
}

TEST(CleanTreeLayout, KeepsOnlyWhatCanBeEdited) {
    struct Case {
        const char* what;
        Lines input;
        Lines expected;
    };
    const Lines kept = {"Colours", "\tBg||-||bg"};
    // A leaf goes when its key is not present, and a folder goes when nothing is left below it,
    // which can cascade: once Gone is dropped, Inner is empty, and with Inner2 empty as well Outer
    // goes too. Kept lines stay byte for byte, with their trailing spaces and letter case. A "#"
    // opens a comment at the start or after spaces, but after a TAB it is a caption. The key runs
    // to the end of the line, so "bg||-||x" names no entry.
    const Case cases[] = {
        {"a plain tree", kept, kept},
        {"blank lines", {"", "   ", "Colours", "", "\tBg||-||bg", "  "}, kept},
        {"comments, also after spaces", {"# head", "   # note", "Colours", "\tBg||-||bg"}, kept},
        {"a TAB before # makes a folder, dropped when empty",
         {"Colours", "\t# note", "\tBg||-||bg"},
         kept},
        {"a TAB before # makes a folder, kept with children",
         {"Colours", "\t# note", "\t\tBg||-||bg"},
         {"Colours", "\t# note", "\t\tBg||-||bg"}},
        {"a line of TABs is an empty folder", {"Colours", "\t", "\tBg||-||bg"}, kept},
        {"leaves of absent parameters and unknown keys",
         {"Colours", "\tBg||-||bg", "\tAbsent||-||absent", "\tNone||-||nosuch"},
         kept},
        {"object leaves stay although the file lacks them",
         {"Objects", "\tP||-||p6c", "\tL||-||l1", "\tPt||-||pt1"},
         {"Objects", "\tP||-||p6c", "\tL||-||l1", "\tPt||-||pt1"}},
        {"keys in another letter case",
         {"Colours", "\tBg||-||BG", "\tP||-||P6c"},
         {"Colours", "\tBg||-||BG", "\tP||-||P6c"}},
        {"trailing spaces after the key",
         {"Colours", "\tBg||-||bg   "},
         {"Colours", "\tBg||-||bg   "}},
        {"a folder whose leaves were all removed",
         {"Empty", "\tGone||-||absent", "Colours", "\tBg||-||bg"},
         kept},
        {"a folder holding only empty folders",
         {"Outer", "\tInner", "\t\tGone||-||absent", "\tInner2", "Colours", "\tBg||-||bg"},
         kept},
        {"trailing top-level folders", {"Colours", "\tBg||-||bg", "Tail", "Tail2"}, kept},
        {"an indented folder as the last line survives",
         {"Colours", "\tBg||-||bg", "\tSub"},
         {"Colours", "\tBg||-||bg", "\tSub"}},
        {"nothing editable", {"A", "\tGone||-||absent", "B", "\t\tNone||-||nosuch"}, {}},
        {"the key is the text after the first separator", {"Colours", "\tBg||-||bg||-||x"}, {}},
    };
    const EditorState state = MakeState();
    for (const Case& c : cases) {
        // Cleaning works in place, hence the copy.
        Lines lines = c.input;
        CleanTreeLayout(state, lines);
        EXPECT_EQ(lines, c.expected) << c.what;
    }
}

TEST(CleanTreeLayout, AnEmptyCatalogueLeavesNoTree) {
    EditorState state = MakeState();
    // Without entries even the object leaf p6c is unknown, although objects need no item in the
    // file.
    ResetCatalogue(state);
    Lines lines = {"Colours", "\tBg||-||bg", "Objects", "\tP||-||p6c"};
    CleanTreeLayout(state, lines);
    EXPECT_TRUE(lines.empty());
}

// Each test gets a new fixture, with its own empty folder and state. Version 12 makes tv12.cfg the
// layout that is read; a test that writes none gets the error for a missing file.
class TreeFileTest : public ::testing::Test {
protected:
    TreeFileTest() : state(MakeState()) {
        state.DataDir = dir.Dir();
        state.SkinVersion = 12;
    }
    testing::TempDir dir;
    EditorState state;
};

// Turns the nodes into pairs, which GoogleTest can compare and print without help from TreeNode.
std::vector<std::pair<std::string, int>> Nodes(const EditorState& state) {
    std::vector<std::pair<std::string, int>> nodes;
    for (const TreeNode& node : state.TreeNodes)
        nodes.emplace_back(node.caption, node.depth);
    return nodes;
}

TEST_F(TreeFileTest, BuildTreeGivesCaptionsAndDepthsWithoutTemporaryFiles) {
    // "Цвет фона" in code page 1251.
    dir.Write("tv12.cfg", "# layout\r\nColours\r\n\t\xD6\xE2\xE5\xF2 \xF4\xEE\xED\xE0||-||bg\r\n"
                          "\tGone||-||absent\r\nObjects\r\n\tLines\r\n\t\tRoad ||-||l1\r\n");
    // The layout has CR LF line ends, and no CR may reach a caption. The space in "Road " stays,
    // since captions are not trimmed, and Gone leaves no node.
    BuildTree(state);
    const std::vector<std::pair<std::string, int>> expected = {
        {"Colours", 0},
        {"\xD6\xE2\xE5\xF2 \xF4\xEE\xED\xE0", 1},
        {"Objects", 0},
        {"Lines", 1},
        {"Road ", 2}};
    EXPECT_EQ(Nodes(state), expected);
    // The cleaned layout must not be left on disk beside the file it came from.
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"tv12.cfg"});
}

TEST_F(TreeFileTest, ANodeIndentedTooDeepHangsAtTheNextPossibleLevel) {
    // A node can be at most one level below the one before it. First has two TABs but nothing
    // above it, so it gets depth 0; B has three TABs after A at 0 and gets 1; C asks for 1 and
    // gets it.
    dir.Write("tv12.cfg", "\t\tFirst||-||bg\nA\n\t\t\tB||-||bg\n\tC||-||l1\n");
    BuildTree(state);
    const std::vector<std::pair<std::string, int>> expected = {
        {"First", 0}, {"A", 0}, {"B", 1}, {"C", 1}};
    EXPECT_EQ(Nodes(state), expected);
}

TEST_F(TreeFileTest, TheTreeComesFromTheLayoutOfTheOpenedVersion) {
    dir.Write("tv13.cfg", "Thirteen\n\tBg||-||bg\n");
    dir.Write("tv12.cfg", "Twelve\n\tBg||-||bg\n");
    // Version 13 is built first, so a tree that was kept or added to instead of replaced would
    // still begin with "Thirteen".
    state.SkinVersion = 13;
    BuildTree(state);
    state.SkinVersion = 12;
    BuildTree(state);
    ASSERT_FALSE(state.TreeNodes.empty());
    EXPECT_EQ(state.TreeNodes[0].caption, "Twelve");
}

TEST_F(TreeFileTest, MapTreeToCatalogueMapsLeavesAndSelectsDefaults) {
    dir.Write("tv12.cfg", "Colours\n\tBg||-||BG  \n\tGone||-||absent\nObjects\n\tP||-||p6c\n");
    // The 7s stand for an earlier mapping. Folders and the unused tail must be set back to 0, the
    // index that means no entry, or a node would open a parameter of the former tree.
    state.TreeItemIndex.fill(7);
    state.UseVGA = false;
    MapTreeToCatalogue(state);
    EXPECT_EQ(state.TreeItemIndex[0], 0);
    // "BG  " finds bg only with its spaces trimmed and its case ignored.
    EXPECT_EQ(state.TreeItemIndex[1], 1);
    // Gone takes no position, so Objects is at 2 and its leaf at 3, just as in the nodes that
    // BuildTree makes.
    EXPECT_EQ(state.TreeItemIndex[2], 0);
    EXPECT_EQ(state.TreeItemIndex[3], FindEntryByKey(state, "p6c"));
    for (size_t k = 4; k < state.TreeItemIndex.size(); ++k)
        ASSERT_EQ(state.TreeItemIndex[k], 0) << k;
    // Mapping also sets the default values for the chosen screen, so it has to be run again after
    // UseVGA changes.
    EXPECT_EQ(state.ItemsForEditing[1].DefaultValue, "000000");
    state.UseVGA = true;
    MapTreeToCatalogue(state);
    EXPECT_EQ(state.ItemsForEditing[1].DefaultValue, "FFFFFF");
}

TEST_F(TreeFileTest, TreeLayoutKeysNamesEveryLeafEvenOfAbsentParameters) {
    dir.Write("tv12.cfg", "# layout\nColours\n\tBg||-||BG  \n\tGone||-||absent\n\n"
                          "Objects\n\tP||-||p6c\n");
    // The keys come from the layout before cleaning, so "absent" is among them. They are trimmed
    // but keep their letter case, and folders, comments and blank lines give none.
    EXPECT_EQ(TreeLayoutKeys(state), (Lines{"BG", "absent", "p6c"}));
    state.SkinVersion = 13;
    // Version 13 has no layout in the folder, which is an error and not an empty list.
    EXPECT_THROW(TreeLayoutKeys(state), PelvarError);
}

TEST_F(TreeFileTest, AMissingLayoutEndsTheCommandNamingTheFile) {
    // A tree and a mapping from before, which must survive the failure: both functions have to
    // read the layout before they touch the state.
    state.TreeNodes = {{"Previous", 0}};
    state.TreeItemIndex[0] = 3;
    for (auto step : {BuildTree, MapTreeToCatalogue}) {
        try {
            step(state);
            // ADD_FAILURE lets the loop go on to the second function, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no error";
        } catch (const PelvarError& error) {
            EXPECT_NE(std::string(error.what()).find(dir.Dir() + "tv12.cfg"), std::string::npos)
                << error.what();
        }
    }
    // Checked after both calls, so neither may have cleared or half replaced what was there.
    EXPECT_EQ(Nodes(state), (std::vector<std::pair<std::string, int>>{{"Previous", 0}}));
    EXPECT_EQ(state.TreeItemIndex[0], 3);
}

// Top-level leaves that all name bg: none is cleaned away and there are no folders, so the count
// of lines is the count of nodes.
std::string Leaves(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Leaf " + std::to_string(i) + "||-||bg\n";
    return text;
}

TEST_F(TreeFileTest, TheTreeHoldsAtMostItsNodesAfterCleaning) {
    // The text has two lines more than the limit, but the absent leaf and the comment are dropped
    // first, so exactly kTreeSize nodes remain and fit.
    dir.Write("tv12.cfg", Leaves(kTreeSize) + "Gone||-||absent\n# comment\n");
    BuildTree(state);
    MapTreeToCatalogue(state);
    EXPECT_EQ(state.TreeNodes.size(), static_cast<size_t>(kTreeSize));
    // The last position must be mapped too; with bg as the key it holds 1.
    EXPECT_EQ(state.TreeItemIndex[kTreeSize - 1], 1);

    // One node too many must be refused by both functions, not cut down to the limit.
    dir.Write("tv12.cfg", Leaves(kTreeSize + 1));
    for (auto step : {BuildTree, MapTreeToCatalogue}) {
        try {
            step(state);
            ADD_FAILURE() << "no error";
        } catch (const PelvarError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("tv12.cfg"), std::string::npos) << message;
            // The number is written out to pin the limit itself: 1002 is kTreeSize + 1 only while
            // kTreeSize is 1001. The comparison below builds its text from the constant and would
            // follow any change of it.
            EXPECT_NE(message.find("1002"), std::string::npos) << message;
            EXPECT_EQ(message, "Файл дерева параметров \"" + dir.Dir() + "tv12.cfg\" содержит " +
                                   std::to_string(kTreeSize + 1) +
                                   " узлов, а программа допускает не более " +
                                   std::to_string(kTreeSize) + ".");
        }
    }
    // These are the nodes of the first layout, still in place after the refusal.
    EXPECT_EQ(state.TreeNodes.size(), static_cast<size_t>(kTreeSize));
}

} // namespace
} // namespace pelvar
