// Adding a general parameter the file lacks: what is offered, the line it gets, the step of the
// history that takes it back, the tree built again, and the saved file read back.
#include "core/editing/added_parameters.h"

#include "core/editing/edit_history.h"
#include "core/editing/tree_rebuild.h"
#include "core/model/text.h"
#include "core/model/text_file.h"
#include "core/model/tree_layout.h"
#include "core/reading/open_skin.h"
#include "core/writing/apply_entries.h"
#include "core/writing/skin_writer.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/core/support/writer_state.h"

#include <gtest/gtest.h>

#include <tuple>

namespace pelvar {
namespace {

using testing::BoundState;
using testing::EntryOf;
using testing::General;
using testing::KeysOf;
using testing::LinesOf;
using testing::Polygon;
using testing::StateOptions;
using testing::TempDir;
using testing::TwoVariant;
using testing::WithDefault;
using Keys = std::vector<std::string>;

// Edge and 02 are in the catalogue below but have no line here, which makes one an absent
// parameter and the other an absent object. The indexes the tests expect count from this list: Bg
// is 1, POLYGONS 2, 01 is 3, POLYLINES 4 and POINTS 5.
const std::vector<testing::SkinLine> kLines = {{"NAVITEL", {"Skin Version 1.2"}},
                                               {"Bg", {"FFFFFF"}},
                                               {"POLYGONS"},
                                               {"01", {"-1 x y z"}},
                                               {"POLYLINES"},
                                               {"POINTS"}};

// WithDefault takes the VGA default first and the QVGA one second; they differ for Edge, so a test
// can tell which one was used. Polygons are found by their code with a "p" in front, as in "p02".
std::vector<TRecItem> Catalogue() {
    return {WithDefault(General("Bg"), "FFFFFF", "FFFFFF"),
            WithDefault(General("Edge"), "8C7864 2", "8C7864 1"),
            General("polygons"),
            Polygon("01"),
            Polygon("02"),
            General("polylines"),
            General("points")};
}

// Edge goes in at index 2, after Bg and before the polygons. Everything behind it moves by one:
// PolygonsLine from 2 to 3 and the line of p01 from 3 to 4.
TEST(AddParameter, GivesTheDefaultOfTheScreenVariantAndALine) {
    for (const bool vga : {true, false}) {
        SCOPED_TRACE(vga ? "VGA" : "QVGA");
        EditorState state = BoundState(Catalogue(), kLines, StateOptions{12, vga});
        // An entry number counts in the catalogue, not in the lines, so it stays valid when lines
        // are added or removed.
        const int edge = FindEntryByKey(state, "Edge");
        ASSERT_TRUE(IsAbsentParameter(EntryOf(state, "Edge")));
        AddParameter(state, edge);
        const TRecItem& entry = EntryOf(state, "Edge");
        EXPECT_EQ(entry.Values[1], vga ? "8C7864 2" : "8C7864 1");
        EXPECT_TRUE(entry.Edited);
        EXPECT_TRUE(state.FileModified);
        EXPECT_FALSE(IsAbsentParameter(entry));
        EXPECT_EQ(KeysOf(state.SkinLines),
                  (Keys{"NAVITEL", "Bg", "Edge", "POLYGONS", "01", "POLYLINES", "POINTS"}));
        EXPECT_EQ(KeysOf(state.ParamsList), (Keys{"NAVITEL", "Bg", "Edge"}));
        // The value is the second part of the item; "-1" stands before it.
        EXPECT_EQ(state.SkinLines[size_t(entry.LineIndex)].Parts(), (Keys{"-1", entry.Values[1]}));
        EXPECT_EQ(state.PolygonsLine, 3);
        EXPECT_EQ(EntryOf(state, "p01").LineIndex, 4);
    }
}

// In a two-variant 1.1 file the line holds the common word and both alternatives.
TEST(AddParameter, GivesATwoVariantParameterBothAlternatives) {
    const std::vector<testing::SkinLine> lines = {
        {"POLYGONS"}, {"POLYLINES"}, {"1", {"a b c d e f g h i j k l"}}, {"POINTS"}};
    for (const bool vga : {true, false}) {
        EditorState state =
            BoundState({WithDefault(TwoVariant("Cursor"), "0000FF 16", "0000FF 8"),
                        General("polygons"), General("polylines"), General("points")},
                       lines, StateOptions{11, vga, "\t"});
        // Guards the setup: without this flag the checks below would not be about a two-variant
        // parameter.
        ASSERT_TRUE(EntryOf(state, "Cursor").SpecFor11);
        AddParameter(state, FindEntryByKey(state, "Cursor"));
        const TRecItem& entry = EntryOf(state, "Cursor");
        EXPECT_EQ(entry.Values[1], vga ? "0000FF 16" : "0000FF 8");
        EXPECT_EQ(entry.ValueQVGA, "8");
        EXPECT_EQ(entry.ValueVGA, "16");
        // The line is the same for both screens, with the QVGA word 8 before the VGA word 16. Only
        // Values[1] depends on the variant the state was made for.
        EXPECT_EQ(state.SkinLines[size_t(entry.LineIndex)].Part(1), "0000FF\t8\t16");
    }
}

// Bg already has a line, and p02 lacks one but is an object. Neither is an absent parameter, so
// the call must change nothing and leave no step to undo.
TEST(AddParameter, LeavesAnEntryThatIsNoAbsentParameterAlone) {
    EditorState state = BoundState(Catalogue(), kLines);
    EditHistory history;
    for (const char* key : {"Bg", "p02"}) {
        // A copy, so that it keeps the old values if the call changes the entry in place.
        const TRecItem before = EntryOf(state, key);
        history.AddParameter(state, FindEntryByKey(state, key));
        EXPECT_EQ(EntryOf(state, key).Values, before.Values) << key;
        EXPECT_EQ(EntryOf(state, key).LineIndex, before.LineIndex) << key;
    }
    EXPECT_EQ(KeysOf(state.SkinLines).size(), kLines.size());
    EXPECT_FALSE(state.FileModified);
    EXPECT_FALSE(history.CanUndo());
}

TEST(IsAbsentParameter, IsAGeneralParameterWithoutALine) {
    EditorState state = BoundState(Catalogue(), kLines);
    EXPECT_TRUE(IsAbsentParameter(EntryOf(state, "Edge")));
    EXPECT_FALSE(IsAbsentParameter(EntryOf(state, "Bg")));
    EXPECT_FALSE(IsAbsentParameter(EntryOf(state, "p02"))); // an object the writer inserts
    EXPECT_FALSE(IsAbsentParameter(EntryOf(state, "polygons")));
}

// Writes small tree layouts for versions 1.2 and 1.1 and points DataDir at them. The 1.2 layout
// mixes leaves that may be offered with ones that may not: a commented line, a present parameter,
// an unknown key, a repeat in other letter case and an object.
class OfferedTest : public ::testing::Test {
protected:
    OfferedTest() {
        dir.Write("tv12.cfg", "# Edge||-||Edge\r\nColours\r\n\tBackground||-||bg\r\n"
                              "\tEdge of houses||-||edge  \r\n\tNot in the catalogue||-||nosuch\r\n"
                              "\tEdge again||-||EDGE\r\n\tFont||-||TinyFont\r\n"
                              "Objects\r\n\tHouses||-||p02\r\n");
        dir.Write("tv11.cfg", "Colours\r\n\tEdge||-||Edge\r\n\tFont||-||TinyFont\r\n");
    }
    // TinyFont is in the catalogue for both versions and has a line in neither, so only the
    // version decides whether it may be added.
    EditorState State(int version) {
        std::vector<TRecItem> catalogue = Catalogue();
        catalogue.push_back(General("TinyFont"));
        EditorState state = BoundState(catalogue, kLines, StateOptions{version});
        state.DataDir = dir.Dir();
        return state;
    }
    TempDir dir;
};

// Of the six leaves, Background has a line, nosuch is not in the catalogue, EDGE repeats edge and
// p02 is an object. That leaves Edge, under the caption of its first leaf, and TinyFont, in layout
// order.
TEST_F(OfferedTest, OffersTheLayoutsLeavesOfAbsentParametersOnce) {
    const EditorState state = State(12);
    const std::vector<OfferedParameter> offered = OfferedParameters(state);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].entry, FindEntryByKey(state, "Edge"));
    EXPECT_EQ(offered[0].caption, "Edge of houses");
    EXPECT_EQ(offered[0].key, "Edge");
    EXPECT_EQ(offered[1].key, "TinyFont");
}

// A version-1.1 catalogue holds what the conversion to 1.2 adds; a 1.1 file has no use for it.
TEST_F(OfferedTest, LeavesOutWhatTheVersionDoesNotHave) {
    // The 1.1 layout names TinyFont too, and the catalogue has it without a line, yet only Edge is
    // offered.
    const std::vector<OfferedParameter> offered = OfferedParameters(State(11));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].key, "Edge");
}

// What the dialog leaves out, --set and AddParameter leave alone too.
TEST_F(OfferedTest, OnlyParametersOfTheVersionAreAdded) {
    for (const int version : {11, 12}) {
        SCOPED_TRACE(version);
        EditorState state = State(version);
        const int tiny = FindEntryByKey(state, "TinyFont");
        EXPECT_EQ(IsAddableParameter(state, EntryOf(state, "TinyFont")), version == 12);
        EXPECT_TRUE(IsAddableParameter(state, EntryOf(state, "Edge")));
        EXPECT_FALSE(IsAddableParameter(state, EntryOf(state, "Bg")));
        // Called for both versions on purpose: for 1.1 it must leave the entry, the lines and
        // FileModified untouched, for 1.2 it adds one line.
        AddParameter(state, tiny);
        EXPECT_EQ(EntryOf(state, "TinyFont").LineIndex >= 0, version == 12);
        EXPECT_EQ(KeysOf(state.SkinLines).size(), kLines.size() + (version == 12 ? 1 : 0));
        EXPECT_EQ(state.FileModified, version == 12);
    }
}

TEST_F(OfferedTest, RebuiltTreeShowsTheAddedLeafAndKeepsTheOtherLeaves) {
    EditorState state = State(12);
    BuildTree(state);
    MapTreeToCatalogue(state);
    // Colours, Background, Objects, Houses.
    ASSERT_EQ(state.TreeNodes.size(), 4u);
    const int edge = FindEntryByKey(state, "Edge");
    AddParameter(state, edge);
    // Colours, Background, Edge of houses, Edge again, Objects, Houses.
    EXPECT_EQ(RebuildTree(state), (std::vector<int>{-1, 1, -1, 5}));
    EXPECT_EQ(state.TreeNodes.size(), 6u);
    EXPECT_EQ(state.TreeItemIndex[2], edge);
    EXPECT_EQ(state.TreeItemIndex[3], edge);
    RemoveParameterLine(state, edge);
    // Now counted from the tree of six: Houses goes from 5 back to 3, and the two Edge leaves, 2
    // and 3, have no successor and give -1.
    EXPECT_EQ(RebuildTree(state), (std::vector<int>{-1, 1, -1, -1, -1, 3}));
    EXPECT_EQ(state.TreeNodes.size(), 4u);
}

// Undo takes the line away and the entry back to what it was; redo puts the same line back.
TEST(EditHistoryAddParameter, UndoRemovesTheLineAndRedoAddsItBack) {
    EditorState state = BoundState(Catalogue(), kLines);
    EditHistory history;
    const Keys keys = KeysOf(state.SkinLines);
    const int edge = FindEntryByKey(state, "Edge");
    history.AddParameter(state, edge);
    const Keys added = KeysOf(state.SkinLines);
    // Without this the comparisons after undo and redo would hold even if the add had done
    // nothing.
    ASSERT_NE(added, keys);

    const std::optional<EditStep> undone = history.Undo(state);
    ASSERT_TRUE(undone);
    EXPECT_TRUE(undone->addsLine);
    EXPECT_EQ(KeysOf(state.SkinLines), keys);
    EXPECT_EQ(KeysOf(state.ParamsList), (Keys{"NAVITEL", "Bg"}));
    // The whole entry goes back, not just the list: no line, an empty value and no Edited mark.
    // With nothing saved in between, the file also counts as unmodified again.
    EXPECT_EQ(EntryOf(state, "Edge").LineIndex, -1);
    EXPECT_EQ(EntryOf(state, "Edge").Values[1], "");
    EXPECT_FALSE(EntryOf(state, "Edge").Edited);
    EXPECT_FALSE(state.FileModified);
    // The items behind the removed line move back up, p01 from 4 to 3 and the polygons header from
    // 3 to 2.
    EXPECT_EQ(EntryOf(state, "p01").LineIndex, 3);
    EXPECT_EQ(state.PolygonsLine, 2);

    ASSERT_TRUE(history.Redo(state));
    EXPECT_EQ(KeysOf(state.SkinLines), added);
    EXPECT_EQ(EntryOf(state, "Edge").Values[1], "8C7864 2");
    // Follows the restored LineIndex to its item, so a line put back at one place with an index
    // naming another would be noticed.
    EXPECT_EQ(state.SkinLines[size_t(EntryOf(state, "Edge").LineIndex)].Key(), "Edge");
    EXPECT_TRUE(state.FileModified);
}

// A save between the add and its undo inserted an edited object: every entry still names its
// own item after the undo.
TEST(EditHistoryAddParameter, UndoAfterASaveThatInsertedAnObject) {
    EditorState state = BoundState(Catalogue(), kLines);
    EditHistory history;
    history.AddParameter(state, FindEntryByKey(state, "Edge"));
    testing::Edit(state, "p02", "-1 F0EAD8 black white");
    // Does to the lines what a save does, without writing a file: 02 gets its item at index 5,
    // behind Edge at 2. MarkSaved then makes this the saved point of the history.
    ApplyEntriesToLines(state);
    history.MarkSaved();
    ASSERT_GE(EntryOf(state, "p02").LineIndex, 0);
    ASSERT_TRUE(history.Undo(state));
    // The undo takes out index 2 only and must leave the inserted 02 alone, so restoring a list
    // remembered from the time of the add would be wrong here.
    EXPECT_EQ(KeysOf(state.SkinLines),
              (Keys{"NAVITEL", "Bg", "POLYGONS", "01", "02", "POLYLINES", "POINTS"}));
    // Looks each item up by the entry's LineIndex and compares it with NAME, as the lookup key
    // "p01" differs from the item's "01". SameText is needed because the file writes POLYGONS
    // where the catalogue has polygons.
    for (const char* key : {"Bg", "polygons", "p01", "p02", "polylines", "points"})
        EXPECT_TRUE(SameText(state.SkinLines[size_t(EntryOf(state, key).LineIndex)].Key(),
                             state.ItemsForEditing[size_t(FindEntryByKey(state, key))].NAME))
            << key;
    EXPECT_EQ(state.PolygonsLine, 2);
    EXPECT_EQ(state.PointsLine, 6);
    // The saved state contained Edge, so undoing past the saved point leaves the model different
    // from it.
    EXPECT_TRUE(state.FileModified);
}

// An edit of the added parameter right after it is a step of its own.
TEST(EditHistoryAddParameter, AnEditAfterTheAddIsAStepOfItsOwn) {
    EditorState state = BoundState(Catalogue(), kLines);
    EditHistory history;
    const int edge = FindEntryByKey(state, "Edge");
    history.AddParameter(state, edge);
    // Gives the recorded add node 7, the node the edit below is tracked under. Sharing a node must
    // not be enough to merge the two steps.
    history.RenumberNodes([](int) { return 7; });
    state.TreeItemIndex[7] = edge;
    history.Track(state, 7, [&] { EntryOf(state, "Edge").Values[1] = "000000 3"; });
    // The first undo takes back the edit alone: the default value returns and the line stays. The
    // second one removes the line, and then the history is empty.
    ASSERT_TRUE(history.Undo(state));
    EXPECT_EQ(EntryOf(state, "Edge").Values[1], "8C7864 2");
    EXPECT_GE(EntryOf(state, "Edge").LineIndex, 0);
    ASSERT_TRUE(history.Undo(state));
    EXPECT_EQ(EntryOf(state, "Edge").LineIndex, -1);
    EXPECT_FALSE(history.CanUndo());
}

// The vga flag goes to the prompts, which answer for the screen variant when the skin is opened.
EditorState Opened(const std::string& path, bool vga) {
    EditorState state;
    InitEditorState(state);
    state.DataDir = PELVAR_DATA_DIR;
    testing::RecordingPrompts prompts(vga);
    EXPECT_TRUE(OpenSkinFile(state, prompts, path)) << path;
    return state;
}

// Changes the state it is given: SaveFileName is set and the save works on the state itself. If
// the file cannot be read back, the text "<missing>" makes the comparison fail legibly.
std::string Saved(EditorState& state, const std::string& path) {
    state.SaveFileName = path;
    SaveSkinFile(state);
    return ReadFileBytes(path).value_or("<missing>");
}

class AddedRoundTrip : public ::testing::TestWithParam<std::tuple<std::string, bool>> {};

// The saved file holds one line more than the file saved without the add, and nothing else
// changes; read back, the parameter is bound to it, and saved again it gives the same bytes.
TEST_P(AddedRoundTrip, TheAddedLineIsReadBackAndNothingElseChanges) {
    const std::string fixture = std::string(PELVAR_FIXTURES_DIR) + "/" + std::get<0>(GetParam());
    const bool vga = std::get<1>(GetParam());
    TempDir dir;
    EditorState plainState = Opened(fixture, vga);
    // The fixture is saved once without an add, so that whatever a save changes by itself is in
    // both files and cancels out.
    const std::vector<std::string> plain = LinesOf(Saved(plainState, dir.Dir() + "plain.skin"));

    EditorState state = Opened(fixture, vga);
    const std::vector<OfferedParameter> offered = OfferedParameters(state);
    // With two or more offers, the first and the one at size / 2 are different parameters: 2
    // offers give indexes 0 and 1, 5 give 0 and 2.
    ASSERT_GE(offered.size(), 2u);
    for (const OfferedParameter& parameter : {offered.front(), offered[offered.size() / 2]}) {
        SCOPED_TRACE(parameter.key);
        // A fresh copy for each parameter, so that the second add does not find the line of the
        // first. The entry number holds in the copy too.
        EditorState added = state;
        AddParameter(added, parameter.entry);
        // A reference, so the LineIndex and values compared below are those the entry has after
        // the save on the next line.
        const TRecItem& entry = added.ItemsForEditing[size_t(parameter.entry)];
        const std::string bytes = Saved(added, dir.Dir() + "added.skin");
        std::vector<std::string> lines = LinesOf(bytes);
        // Must hold before the mismatch below, which walks both lists over the length of plain and
        // needs the second to be at least as long.
        ASSERT_EQ(lines.size(), plain.size() + 1);
        const auto first = std::mismatch(plain.begin(), plain.end(), lines.begin()).second;
        ASSERT_EQ(first - lines.begin(), entry.LineIndex + 1); // the header comment comes first
        EXPECT_EQ(first->substr(0, entry.NAME.size() + 1), entry.NAME + " ");
        // Once the added line is taken out, the rest must equal the plain save line by line, which
        // rules out any side effect further down.
        lines.erase(first);
        EXPECT_EQ(lines, plain);

        EditorState reloaded = Opened(dir.Dir() + "added.skin", vga);
        const TRecItem& bound = reloaded.ItemsForEditing[size_t(parameter.entry)];
        // Reading must bind the parameter to the same index and value the add gave it, and that
        // value is the default for the variant the file was opened with.
        EXPECT_EQ(bound.LineIndex, entry.LineIndex);
        EXPECT_EQ(bound.Values[1], entry.Values[1]);
        EXPECT_EQ(bound.Values[1], entry.DefaultValue);
        EXPECT_EQ(Saved(reloaded, dir.Dir() + "again.skin"), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AddedRoundTrip,
                         ::testing::Combine(::testing::Values("v11.skin", "v11_single.skin",
                                                              "v12.skin", "v13.skin", "v14.skin"),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // file name is cut at its dot: "v11.skin" with true becomes
                             // "v11_vga".
                             const std::string file = std::get<0>(info.param);
                             return file.substr(0, file.find('.')) +
                                    (std::get<1>(info.param) ? "_vga" : "_qvga");
                         });

} // namespace
} // namespace pelvar
