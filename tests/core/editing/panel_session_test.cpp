// Whole editing sessions through the panel logic: open a fixture, show entries, change controls,
// apply, move on, save, and read back what was written.
#include "core/editing/color_pick.h"
#include "core/editing/edit_history.h"
#include "core/editing/panel_apply.h"
#include "core/editing/panel_reactions.h"
#include "core/editing/panel_show.h"
#include "core/editing/scale_list.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/reading/open_skin.h"
#include "core/writing/skin_writer.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pelvar {
namespace {

// Panel texts and file lines are CP1251 while these literals are UTF-8, so Cyrillic has to be
// converted before it is compared or typed.
std::string Cp(const std::string& utf8) {
    return Utf8ToCp1251(utf8);
}

// Reads in binary so that the CR before each LF survives to be checked, then strips it so callers
// compare bare text. A file that cannot be opened gives an empty list and no failure here.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "lines end with CR LF: " << line;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The editor as the main window drives it: the current tree node and the panels.
class Session {
public:
    explicit Session(const std::string& path) {
        state.DataDir = PELVAR_DATA_DIR;
        const bool opened = OpenSkinFile(state, prompts, path);
        // A constructor cannot use ASSERT_TRUE, which returns from its function, so a failed open
        // is reported and the test runs on.
        EXPECT_TRUE(opened) << path;
        EXPECT_TRUE(prompts.Quiet());
    }

    // A tree selection change to the leaf of key: apply the panel showing, then show the leaf.
    void Select(const std::string& key) {
        const int node = NodeOf(key);
        // Stops before the -1 of an unknown key is cast to an index in SelectNode. It ends Select
        // alone; the calling test goes on.
        ASSERT_GE(node, 0) << key;
        SelectNode(node);
    }

    // The same for tree node k; a folder shows nothing.
    void SelectNode(int k) {
        // Must run while current is still the node being left: after the change its panel texts
        // would be applied to the wrong entry.
        ApplyPanelEdits(state, current, panels);
        current = state.TreeItemIndex[static_cast<size_t>(k)] > 0 ? k : -1;
        ShowCurrentItem(state, current, panels, kStandardBrushItems);
    }

    // A control reaction: apply and refresh.
    void React() {
        ApplyPanelEdits(state, current, panels);
        RefreshEditedLines(state, current, panels);
    }

    // Returns a reference into state, so later edits show through it. FindEntryByKey gives 0 for
    // an unknown key, which yields slot 0 here instead of a failure.
    const TRecItem& Entry(const std::string& key) const {
        return state.ItemsForEditing[static_cast<size_t>(FindEntryByKey(state, key))];
    }

    // Applies the panel first, so an edit still sitting in a control reaches the file. The file
    // goes to the session's own folder, which leaves the fixture as it was.
    std::vector<std::string> Save() {
        ApplyPanelEdits(state, current, panels);
        state.SaveFileName = dir.Dir() + "saved.skin";
        SaveSkinFile(state);
        state.FileModified = false;
        return ReadLines(state.SaveFileName);
    }

    EditorState state;
    PanelStates panels;
    testing::RecordingPrompts prompts;
    // Index into TreeNodes, not into ItemsForEditing; -1 while no entry is shown.
    int current = -1;
    testing::TempDir dir;

private:
    // Goes from key to entry index to the first node carrying that index. The index > 0 test keeps
    // an unknown key, whose index is 0, from matching a folder node.
    int NodeOf(const std::string& key) const {
        const int index = FindEntryByKey(state, key);
        for (size_t k = 0; k < state.TreeNodes.size(); ++k)
            if (index > 0 && state.TreeItemIndex[k] == index)
                return static_cast<int>(k);
        return -1;
    }
};

std::string Fixture(const std::string& name) {
    return std::string(PELVAR_FIXTURES_DIR) + "/" + name;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A line whose text before its comment is value, whichever line carries the comment.
bool ContainsValue(const std::vector<std::string>& lines, const std::string& value) {
    return std::any_of(lines.begin(), lines.end(),
                       [&value](const std::string& line) { return ValuePart(line) == value; });
}

TEST(PanelSession, EditsOfFourPanelsReachTheSavedFile) {
    Session s(Fixture("panel_session_12.skin"));

    s.Select("BackgroundColor");
    EXPECT_EQ(s.panels.panel2.Edit2, "white");
    EXPECT_EQ(s.panels.panel2.Label25, Cp("BackgroundColor FFFFFF # фон"));
    s.panels.panel2.Edit2 = "00FF00";
    s.React();
    EXPECT_EQ(s.panels.panel2.Label27, "BackgroundColor 00FF00");
    EXPECT_TRUE(s.state.FileModified);

    s.Select("ActiveRouteColor1");
    EXPECT_EQ(s.panels.panel4.JvSpinEdit2, "2");
    const std::optional<std::string> metres = MetresStep(s.panels.panel4.Edit36, StepDirection::Up);
    ASSERT_TRUE(metres);
    s.panels.panel4.Edit36 = *metres;
    s.React();
    EXPECT_EQ(s.panels.panel4.Label15, "ActiveRouteColor1 800080 2/1m");

    s.Select("p01");
    EXPECT_EQ(s.panels.panel7.JvImageComboBox1, 1);
    // The list index is the brush number plus 2: index 1 showed brush -1, and index 5 stores brush
    // 3, the first word of the p01 value saved below.
    s.panels.panel7.JvImageComboBox1 = 5;
    s.React();
    // The dialog's colour has red in its low byte. 0x040000FF therefore means red 255 with 04 in
    // the top byte, which has to be dropped; read as RRGGBB it would be blue.
    const ColorDialog red = [](const std::string&, int) { return std::optional<int>(0x040000FF); };
    PickColor(s.state, s.current, s.panels, 10, red);
    EXPECT_EQ(s.panels.panel7.Edit17, "red");

    s.Select("l1");
    EXPECT_EQ(s.panels.panel6.Edit35, Cp(" трасса"));
    s.panels.panel6.Edit35 = Cp(" шоссе");
    s.panels.panel6.CheckBox2 = true;
    s.React();

    s.Select("BackgroundColor");
    // The typed 00FF00 comes back as a name because the panel is filled anew from the entry. The
    // file still gets 00FF00, since showing alone writes nothing.
    EXPECT_EQ(s.panels.panel2.Edit2, "green") << "the entry keeps its edit";
    EXPECT_EQ(s.panels.panel2.Label25, Cp("BackgroundColor FFFFFF # фон"));

    const std::vector<std::string> lines = s.Save();
    // The writer puts "# " before the comment, and the comment keeps its own leading space, so the
    // saved line has two.
    EXPECT_TRUE(Contains(lines, Cp("BackgroundColor 00FF00 #  фон")));
    EXPECT_TRUE(Contains(lines, "ActiveRouteColor1 800080 2/1m"));
    EXPECT_TRUE(Contains(lines, "01 0 3 red 000000 FFFFFF"));
    EXPECT_TRUE(Contains(
        lines, Cp("1 0 solid 10/30m FFA040 solid 5 A05000 medium 000000 FFFFFF true #  шоссе")));

    Session reopened(s.state.SaveFileName);
    EXPECT_EQ(reopened.Entry("BackgroundColor").Values[1], "00FF00");
    EXPECT_NE(reopened.Entry("BackgroundColor").Comment.find(Cp("фон")), std::string::npos);
    EXPECT_EQ(reopened.Entry("ActiveRouteColor1").Values[1], "800080 2/1m");
    EXPECT_EQ(reopened.Entry("p01").Values[1], "3 red 000000 FFFFFF");
    EXPECT_EQ(reopened.Entry("l1").Values[1],
              "solid 10/30m FFA040 solid 5 A05000 medium 000000 FFFFFF true");
    EXPECT_NE(reopened.Entry("l1").Comment.find(Cp("шоссе")), std::string::npos);
    EXPECT_FALSE(reopened.state.FileModified);
}

// Row r lives in Values[r + 1], and its written line ends in that same number: row 4 is Values[5]
// and ends in 5, row 2 is Values[3] and ended in 3. Row 29, the default, is Values[30] and its
// line carries no number.
TEST(PanelSession, ScaleRowsOfA14PolylineReachTheSavedFile) {
    Session s(Fixture("panel_session_14.skin"));
    s.Select("l1");
    const Panel9State& p = s.panels.panel9;
    EXPECT_TRUE(p.CheckListBox1[2]);
    EXPECT_TRUE(p.CheckListBox1[29]);
    EXPECT_EQ(p.CurrentScaleRow, 2);
    EXPECT_EQ(p.JvSpinEdit3, "10");

    // Rows 2 and 29 are checked, with widths 10 and 8, so the 8 shown next tells that the copy
    // came from the checked row after row 4, not from the one before it.
    CheckListBox1Click(s.state, s.current, s.panels, 4);
    CheckListBox1ClickCheck(s.state, s.current, s.panels.panel9, 4, true);
    EXPECT_EQ(p.JvSpinEdit3, "8") << "row 4 copies the default row, the next checked one";
    s.panels.panel9.Edit45 = "blue";
    s.React();
    // Unchecking empties Values[3]; its line, ending in "none 3", must then be missing from the
    // file.
    CheckListBox1Click(s.state, s.current, s.panels, 2);
    CheckListBox1ClickCheck(s.state, s.current, s.panels.panel9, 2, false);

    s.Select("BackgroundColor");
    EXPECT_TRUE(s.state.FileModified);
    const std::vector<std::string> lines = s.Save();
    // The edited row comes out with the names black and white, while the untouched default row
    // keeps 000000 and FFFFFF.
    EXPECT_TRUE(
        ContainsValue(lines, "1 0 solid 8 FFA040 1 A05000 medium black white false blue 5"));
    EXPECT_TRUE(ContainsValue(lines, "1 0 solid 8 FFA040 1 A05000 medium 000000 FFFFFF false"));
    EXPECT_FALSE(
        ContainsValue(lines, "1 0 solid 10 FFA040 1 A05000 medium 000000 FFFFFF false none 3"));

    Session reopened(s.state.SaveFileName);
    const TRecItem& l1 = reopened.Entry("l1");
    EXPECT_EQ(l1.Values[3], "") << "the unchecked row is gone";
    EXPECT_EQ(l1.Values[5], "solid 8 FFA040 1 A05000 medium black white false blue 5");
    EXPECT_EQ(l1.Values[30], "solid 8 FFA040 1 A05000 medium 000000 FFFFFF false");
    EXPECT_NE(l1.Comment.find(Cp("трасса")), std::string::npos);
    reopened.Select("l1");
    EXPECT_EQ(reopened.panels.panel9.CurrentScaleRow, 4);
}

// Every entry of these files holds a value its panel shows otherwise than it is written: flags
// "1", "yes", "0", "ture", style words no list holds, values that lack words.
class Viewing : public ::testing::TestWithParam<const char*> {};

// Showing an entry normalises what the controls hold, and the next selection applies those
// controls. The apply must therefore tell a shown value from a changed one; if it stored the
// panel's text outright, a flag written yes would turn into true.
TEST_P(Viewing, SelectingEveryEntryAndEveryScaleRowChangesNothing) {
    Session s(Fixture(GetParam()));
    const EditorState before = s.state;
    for (size_t k = 0; k < s.state.TreeNodes.size(); ++k) {
        s.SelectNode(static_cast<int>(k));
        const int index = s.state.TreeItemIndex[k];
        if (index > 0 && s.state.ItemsForEditing[static_cast<size_t>(index)].TYPEITEM == 9)
            for (int row = 0; row < kScaleRows; ++row)
                if (s.panels.panel9.CheckListBox1[static_cast<size_t>(row)])
                    CheckListBox1Click(s.state, s.current, s.panels, row);
    }
    // Entries are applied when they are left, so the last one needs one more selection.
    s.SelectNode(0);
    EXPECT_FALSE(s.state.FileModified);
    for (int i = 1; i <= CatalogueCount(s.state); ++i) {
        const TRecItem& entry = s.state.ItemsForEditing[static_cast<size_t>(i)];
        const TRecItem& old = before.ItemsForEditing[static_cast<size_t>(i)];
        EXPECT_FALSE(entry.Edited) << entry.NAME;
        EXPECT_EQ(entry.Values, old.Values) << entry.NAME;
        EXPECT_EQ(entry.Comment, old.Comment) << entry.NAME;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Viewing,
                         ::testing::Values("viewing_12.skin", "viewing_13.skin",
                                           "viewing_14.skin"));

// A real edit of a polyline that lacks words writes them as the panel showed them: from the
// default of the screen variant (written in the 1.3 layout, read by meaning), so the line has
// ten readable words and its font size stays a font size.
TEST(PanelSession, AnEditOfAShortPolylineWritesTheWordsItShowed) {
    Session s(Fixture("viewing_12.skin"));
    s.Select("l14");
    const Panel6State& p = s.panels.panel6;
    EXPECT_EQ(p.Edit13, "small");
    EXPECT_EQ(p.Edit14, "000000");
    EXPECT_EQ(p.Edit15, "FFFFFF");
    EXPECT_FALSE(p.CheckBox2);
    s.panels.panel6.Edit8 = "0000FF";
    s.React();
    const std::vector<std::string> lines = s.Save();
    EXPECT_TRUE(Contains(lines, "14 0 none 0 000000 dash 2 0000FF small 000000 FFFFFF false"));
    Session reopened(s.state.SaveFileName);
    const std::string value = reopened.Entry("l14").Values[1];
    // The entry's value lacks the 0 that follows the key in the file line, so it is put back
    // before parsing. Counting from 0, small is then word 7 and false word 10.
    const auto fields = ParsePolyline12("0 " + value).field;
    EXPECT_EQ(fields[7], "small") << value;
    EXPECT_EQ(fields[10], "false") << value;
}

// Undo puts the value back and shows it again; leaving the entry then stores nothing, so the
// undone edit stays undone and can still be redone.
TEST(PanelSession, AnUndoneEditStaysUndoneWhenTheEntryIsLeft) {
    Session s(Fixture("viewing_12.skin"));
    EditHistory history;
    const auto track = [&](const std::function<void()>& change) {
        history.Track(s.state, s.current, change);
    };
    track([&] { s.Select("TinyFont"); });
    s.panels.panel5.Edit5 = "17";
    track([&] { s.React(); });
    // The flag written 1 in the file is stored as true together with the new size. Undo must
    // restore the text "16 1", not "16 true".
    EXPECT_EQ(s.Entry("TinyFont").Values[1], "17 true");
    ASSERT_TRUE(history.Undo(s.state));
    // Undo changes state, not the panel. Without this refill Edit5 would still hold 17, and the
    // next Select would apply it again.
    ShowCurrentItem(s.state, s.current, s.panels, kStandardBrushItems);
    EXPECT_EQ(s.panels.panel5.Edit5, "16");
    EXPECT_TRUE(s.panels.panel5.CheckBox1);
    track([&] { s.Select("SmallFont"); });
    EXPECT_EQ(s.Entry("TinyFont").Values[1], "16 1");
    EXPECT_FALSE(s.state.FileModified);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.CanRedo());
}

} // namespace
} // namespace pelvar
