/*
 * Tests the panel that edits one definition line per scale, with a check list choosing the row.
 * Showing an entry marks its rows and loads one of them into the editors. Selecting another row,
 * or applying, first writes the editors back to the row being left, so edits appear in the entry
 * only at that moment. Checking and unchecking change the row's text at once. The tests follow
 * this order and watch the value, the comments and the modified flag, above all where nothing may
 * change.
 */
#include "core/editing/scale_list.h"
#include "core/editing/scale_row.h"

#include "tests/core/support/panel_bench.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace pelvar {
namespace {

using testing::MakeEntry;
using testing::PanelBench;

// A definition line of scale row number `scale` (0 for none), after the code and end code.
std::string Row(const std::string& fill, int scale) {
    std::string line = "solid 2 " + fill + " 1 black small black white false none";
    // Scale 0 leaves the number out: Row("red", 0) ends in "none" and Row("red", 5) in "none 5".
    return scale ? line + " " + std::to_string(scale) : line;
}

// A version-1.4 polyline bench; values maps Values indexes to their texts.
struct ScaleBench : PanelBench {
    int node;
    explicit ScaleBench(const std::map<int, std::string>& values, const std::string& comment = "") {
        state.SkinVersion = 14;
        // The fourth argument is the default definition. It supplies the words that a short row
        // lacks and the text of a new row when there is nothing to copy.
        TRecItem entry =
            MakeEntry("1", 9, "", "solid 1 AAAAAA 1 BBBBBB medium black white false", comment);
        entry.ItsPolyline = true;
        for (const auto& [k, text] : values)
            entry.Values[static_cast<size_t>(k)] = text;
        node = Add(entry);
    }
    Panel9State& p() { return panels.panel9; }
    // Rows count from 0 and Values from 1, so row 2 of the list is Value(3) and the default row 29
    // is Value(30).
    std::string& Value(int k) { return Entry(node).Values[static_cast<size_t>(k)]; }
    std::set<int> Checked() {
        std::set<int> rows;
        for (int row = 0; row < kScaleRows; ++row)
            if (p().CheckListBox1[static_cast<size_t>(row)])
                rows.insert(row);
        return rows;
    }
    // Selects a row. The result tells whether storing the editors changed the row being left, not
    // whether the selection moved.
    bool Click(int row) { return CheckListBox1Click(state, node, panels, row); }
    // The selection comes first, then the check, so the row left behind is stored and the toggled
    // row is the current one when its text is copied or emptied.
    void Toggle(int row, bool checked) {
        CheckListBox1Click(state, node, panels, row);
        CheckListBox1ClickCheck(state, node, panels.panel9, row, checked);
    }
};

TEST(ScaleOfLine, TheLastWordWhenItIsANumber) {
    // A last word that is no number means scale 30. A "$" prefix reads as hexadecimal, so $A is
    // 10, and 1000 is returned as it stands, without a limit. Comments are not cut off: "a 5 #
    // note" gives 30 and "a 5 # 7" gives 7.
    const std::vector<std::pair<std::string, int>> cases = {
        {"solid 2 red 5", 5}, {"solid 2 red", 30}, {"", 30},       {"a $A", 10},
        {"a 1000", 1000},     {"a 5 # note", 30},  {"a 5 # 7", 7}, {"a\t12", 12},
    };
    for (const auto& [text, scale] : cases)
        EXPECT_EQ(ScaleOfLine(text), scale) << text;
}

TEST(FindScaleLine, TheFirstFileLineOfTheScale) {
    // The line "c 7 # c" ends in a word and so counts as scale 30. That is why a search for 7
    // finds nothing, and a search for 30 stops at the earlier "b".
    const Item item("1", {"0", "a 5", "b", "c 7 # c", "d"});
    EXPECT_EQ(FindScaleLine(5, item), "a 5");
    EXPECT_EQ(FindScaleLine(30, item), "b");
    EXPECT_EQ(FindScaleLine(7, item), "");
    EXPECT_EQ(FindScaleLine(5, Item("1", std::vector<std::string>{})), "");
}

struct MarksCase {
    std::map<int, std::string> values;
    std::set<int> checked;
    int current;
    bool enabled;
};

TEST(ShowScaleEntry, MarksFromValues) {
    // A row is checked when its text's number fits its index: 9 in Values[9] marks row 8, but 1000
    // in Values[4] marks nothing. The default row accepts a missing number and 1000, but not a
    // final 000000, which reads as 0. The lowest checked row becomes current; with none checked it
    // is row 29 and the editors are disabled.
    const std::vector<MarksCase> cases = {
        {{{30, Row("red", 0)}}, {29}, 29, true},
        {{{3, Row("red", 3)}, {7, Row("red", 7)}, {30, Row("red", 0)}}, {2, 6, 29}, 2, true},
        {{{30, Row("red", 0) + " 000000"}}, {}, 29, false},
        {{{30, Row("red", 1000)}}, {29}, 29, true},
        {{{4, Row("red", 1000)}, {9, Row("red", 9)}}, {8}, 8, true},
        {{{1, Row("red", 0)}}, {}, 29, false},
        {{}, {}, 29, false},
    };
    for (const MarksCase& c : cases) {
        ScaleBench bench(c.values);
        bench.Show(bench.node);
        EXPECT_EQ(bench.Checked(), c.checked);
        EXPECT_EQ(bench.p().CurrentScaleRow, c.current);
        EXPECT_EQ(bench.p().EditorsEnabled, c.enabled);
    }
}

TEST(ShowScaleRow, FillsTheEditorsAndTheFileSwatches) {
    ScaleBench bench(
        {{3, "dash 3/10m FF0000 2 none medium 111111 222222 yes 333333 3"}, {30, Row("red", 0)}},
        " note");
    // The file's line of scale 3 has other colours than the entry's row 3, so the assertions can
    // tell the file swatches from the entry's own. The trailing space does not hide its scale
    // number.
    bench.Bind(bench.node, "1",
               {"null 1 121212 1 343434 small 565656 787878 false 909090 3 ", Row("red", 0)});
    bench.Show(bench.node);
    const Panel9State& p = bench.p();
    ASSERT_EQ(p.CurrentScaleRow, 2);
    EXPECT_EQ(p.Edit39, testing::Cp("тире"));
    EXPECT_EQ(p.ComboBox5, 3);
    EXPECT_EQ(p.JvSpinEdit3, "3");
    // The word "3/10m" is split over two edits, width 3 and metres 10. The second width has no
    // metres, so Edit41 stays empty.
    EXPECT_EQ(p.Edit38, "10");
    EXPECT_EQ(p.Edit37, "FF0000");
    EXPECT_EQ(p.JvSpinEdit8, "2");
    EXPECT_EQ(p.Edit41, "");
    EXPECT_EQ(p.Edit40, "none");
    EXPECT_TRUE(p.CheckBox5);
    EXPECT_FALSE(p.SpeedButton18Enabled);
    EXPECT_EQ(p.Edit42, "medium");
    EXPECT_EQ(p.ComboBox7, 1);
    EXPECT_TRUE(p.CheckBox6);
    EXPECT_EQ(p.Edit45, "333333");
    EXPECT_EQ(p.Edit47, " note");
    EXPECT_EQ(p.Label131, "121212");
    EXPECT_EQ(p.Label137, "343434");
    EXPECT_EQ(p.Label143, "565656");
    EXPECT_EQ(p.Label146, "787878");
    EXPECT_EQ(p.Label124, "909090");
    EXPECT_EQ(p.Label132, "FF0000");
    EXPECT_EQ(p.Label125, "333333");
    bench.Click(29);
    EXPECT_EQ(bench.p().Label131, "red") << "the default line is the file's scale-30 line";
}

TEST(CheckListBox1ClickCheck, CopiesTheNextCheckedRowAndStoresItWithItsScale) {
    ScaleBench bench({{7, Row("blue", 7)}, {30, Row("red", 0)}});
    bench.Show(bench.node);
    bench.Toggle(4, true);
    // The copy brings its source's number along: row 4 now holds text ending in 7. Only when the
    // row is left is the number rewritten to 5, and only then does the file count as modified.
    EXPECT_EQ(bench.Value(5), Row("blue", 7));
    EXPECT_FALSE(bench.state.FileModified) << "toggling is no edit";
    EXPECT_TRUE(bench.p().EditorsEnabled);
    EXPECT_EQ(bench.p().Edit37, "blue");
    EXPECT_TRUE(bench.Click(0));
    EXPECT_EQ(bench.Value(5), Row("blue", 5));
    EXPECT_TRUE(bench.state.FileModified);
    EXPECT_TRUE(bench.Entry(bench.node).Edited);
}

struct CopyCase {
    std::set<int> checkedRows;
    int toggled;
    int source;
};

TEST(CheckListBox1ClickCheck, TheCopySearch) {
    // The nearest checked row above the toggled one is the source: 4 takes 6, not 29. When none is
    // checked above, the search goes down, so 29 takes 10 rather than 3.
    const std::vector<CopyCase> cases = {
        {{6, 29}, 4, 6}, {{3, 10}, 29, 10}, {{5}, 28, 5}, {{2, 29}, 0, 2}, {{0, 1}, 29, 1},
    };
    for (const CopyCase& c : cases) {
        std::map<int, std::string> values;
        // Each row gets its own fill word, such as c6, so the copied text identifies the row it
        // came from.
        for (int row : c.checkedRows)
            values[row + 1] = Row("c" + std::to_string(row), row == 29 ? 0 : row + 1);
        ScaleBench bench(values);
        bench.Show(bench.node);
        bench.Toggle(c.toggled, true);
        EXPECT_EQ(bench.Value(c.toggled + 1), values[c.source + 1]) << c.toggled;
    }
}

TEST(CheckListBox1ClickCheck, WithNoOtherRowCopiesTheFirstFileLineOrTheDefault) {
    ScaleBench withFile({});
    // The copied line loses its leading spaces and the "# first" comment; otherwise both would end
    // up inside the definition.
    withFile.Bind(withFile.node, "1", {"  " + Row("green", 0) + " # first", Row("red", 4)});
    withFile.Show(withFile.node);
    withFile.Toggle(29, true);
    EXPECT_EQ(withFile.Value(30), Row("green", 0));
    ScaleBench absent({});
    absent.Show(absent.node);
    absent.Toggle(3, true);
    EXPECT_EQ(absent.Value(4), "solid 1 AAAAAA 1 BBBBBB medium black white false");
    EXPECT_TRUE(absent.p().EditorsEnabled);
}

// Unchecking is applied at once, as every change of a panel is: the preview and the file lose
// the row at once, whatever the user selects next.
TEST(RowApply, UncheckingEmptiesTheRowAtOnce) {
    // The row is left in two ways, by selecting another row and by applying the panel, and both
    // must give the same result.
    for (const bool leaveByRow : {false, true}) {
        ScaleBench bench({{3, Row("blue", 3)}, {30, Row("red", 0)}}, " c");
        bench.Show(bench.node);
        bench.Toggle(2, false);
        EXPECT_FALSE(bench.p().EditorsEnabled);
        EXPECT_EQ(bench.p().Edit47, "") << "the comment edit is cleared too";
        EXPECT_EQ(bench.Value(3), "");
        EXPECT_TRUE(bench.state.FileModified);
        EXPECT_TRUE(bench.Entry(bench.node).Edited);
        // False, because unchecking has already emptied the row and leaving it finds nothing more
        // to store.
        EXPECT_FALSE(leaveByRow ? bench.Click(29) : bench.Apply(bench.node));
        EXPECT_EQ(bench.Value(30), Row("red", 0));
        // The comment belongs to row 29, the highest one. The edit cleared along with the disabled
        // editors must not be written over it.
        EXPECT_EQ(bench.Entry(bench.node).Comment, " c");
        bench.Show(bench.node);
        EXPECT_EQ(bench.Checked(), (std::set<int>{29}));
    }
}

// Each row's line keeps its comment; the entry's comment, the one the panel edits, is the
// highest row's.
TEST(CheckListBox1ClickCheck, RowCommentsGoWithTheirRows) {
    ScaleBench bench({{3, Row("blue", 3)}, {5, Row("green", 5)}, {7, Row("red", 7)}}, " seven");
    TRecItem& entry = bench.Entry(bench.node);
    // RowComments uses the same indexes as Values. The highest row, 7, has its comment in the
    // entry's Comment instead.
    entry.RowComments[3] = " three";
    entry.RowComments[5] = " five";
    bench.Show(bench.node);
    bench.Toggle(2, false);
    EXPECT_EQ(entry.RowComments[3], "") << "an emptied row's comment goes";
    EXPECT_EQ(entry.RowComments[5], " five");
    bench.Toggle(2, true);
    EXPECT_EQ(entry.RowComments[3], "") << "a new row has none";
    // With row 7 gone, the highest is row 5, so its comment moves from RowComments[5] to Comment
    // and is not kept in both places.
    bench.Toggle(6, false);
    EXPECT_EQ(entry.Comment, " five") << "the highest row now is row 5";
    EXPECT_EQ(entry.RowComments[5], "");
    EXPECT_EQ(bench.p().Edit47, "");
    // The default row becomes the highest and takes over Comment, which is empty for a new row.
    // The text " five" must first go back to RowComments[5] or it would be lost.
    bench.Toggle(29, true);
    EXPECT_EQ(bench.p().Edit47, "") << "the new default row has no comment";
    EXPECT_EQ(entry.Comment, "");
    EXPECT_EQ(entry.RowComments[5], " five") << "row 5 keeps its comment";
    bench.Click(4);
    // The edit shows the entry's comment, not that of the selected row, so " five" does not appear
    // here.
    EXPECT_EQ(bench.p().Edit47, "");
    EXPECT_EQ(entry.RowComments[5], " five");
}

TEST(RowApply, ARowThatShowsUncheckedLosesNothingByBeingViewed) {
    // The final 000000 reads as scale 0, which leaves row 29 unchecked although it has text. Its
    // editors are disabled and empty, and applying them would wipe the line.
    ScaleBench bench({{30, Row("red", 0) + " 000000"}, {5, Row("blue", 5)}});
    bench.Show(bench.node);
    bench.Click(29);
    EXPECT_FALSE(bench.p().EditorsEnabled);
    bench.Apply(bench.node);
    EXPECT_EQ(bench.Value(30), Row("red", 0) + " 000000");
    EXPECT_FALSE(bench.state.FileModified);
}

TEST(RowApply, TheDefaultRowHasNoScaleNumberAndNoEmptyArrow) {
    for (const char* sep : {" ", "\t"}) {
        ScaleBench bench(
            {{2, "solid 2 blue 1 black small black white false blue 2"}, {30, Row("red", 0)}});
        bench.state.ParamSeparator = sep;
        bench.Show(bench.node);
        bench.p().Edit45 = "";
        EXPECT_TRUE(bench.Click(29));
        const std::string s = sep;
        // A numbered row writes "none" for an empty arrow colour, which keeps the scale number in
        // eleventh place. The default row has no number to hold in place and ends after the flag.
        // The separator set in the state joins the words, whatever separated them before.
        EXPECT_EQ(bench.Value(2), "solid" + s + "2" + s + "blue" + s + "1" + s + "black" + s +
                                      "small" + s + "black" + s + "white" + s + "false" + s +
                                      "none" + s + "2");
        bench.p().Edit45 = "";
        bench.p().Edit37 = "00FF00";
        EXPECT_TRUE(bench.Click(1));
        EXPECT_EQ(bench.Value(30), "solid" + s + "2" + s + "green" + s + "1" + s + "black" + s +
                                       "small" + s + "black" + s + "white" + s + "false");
    }
}

// With a TAB separator the stored row keeps a TAB for its missing scale number; an unchanged row
// is still no change.
TEST(RowApply, AnUnchangedRowIsNoChangeWithEitherSeparator) {
    for (const char* sep : {" ", "\t"}) {
        ScaleBench bench(
            {{3, "solid 2 000000 1 black small black white false none 3"},
             {30, std::string("solid 4 FFFFFF 1 B4B4B4 small 000000 FFFFFF false none") + sep}});
        bench.state.ParamSeparator = sep;
        bench.Show(bench.node);
        EXPECT_FALSE(bench.Click(29)) << "leaving row 3";
        EXPECT_FALSE(bench.Click(2)) << "leaving the default row";
        EXPECT_FALSE(bench.state.FileModified);
    }
}

// Rows the editors show otherwise than they are written: an unknown style, a flag that is no
// "true" or "false", a definition that lacks words (the missing ones shown from the default).
// Going through every row and leaving the entry changes none of them.
TEST(RowApply, ViewingEveryRowChangesNoRow) {
    const std::map<int, std::string> values = {
        {3, "dashed 2 red 1 black small black white false none 3"},
        {5, "solid 2 red 1 black small black white 1 none 5"},
        {7, "solid 2 red 7"},
        {9, "solid 2 red 1 black small black white yes none 9"},
        {30, "dash 4 505050 1 B4B4B4"},
    };
    ScaleBench bench(values);
    bench.Show(bench.node);
    EXPECT_EQ(bench.Checked(), (std::set<int>{2, 4, 6, 8, 29}));
    // Showing starts at row 2, so the clicks leave rows 2, 4, 6, 8, 29 and 2 in turn. The Apply
    // below then leaves row 6 a second time.
    for (int row : {4, 6, 8, 29, 2, 6})
        EXPECT_FALSE(bench.Click(row)) << row;
    EXPECT_FALSE(bench.Apply(bench.node));
    for (const auto& [k, text] : values)
        EXPECT_EQ(bench.Value(k), text) << k;
    EXPECT_FALSE(bench.state.FileModified);
    EXPECT_FALSE(bench.Entry(bench.node).Edited);
}

// A short row shows the words it lacks from the default (or the neutral ones), and an edit
// writes them with the row's own scale number.
TEST(RowApply, AnEditOfAShortRowWritesTheWordsItShowed) {
    ScaleBench bench({{7, "solid 2 red 7"}, {30, "dash 4 505050 1 B4B4B4"}});
    bench.Show(bench.node);
    ASSERT_EQ(bench.p().CurrentScaleRow, 6);
    // The 7 in "solid 2 red 7" stands where the second width would be, but it is read as the
    // scale. The width shown is therefore the default's 1.
    EXPECT_EQ(bench.p().JvSpinEdit8, "1");
    EXPECT_EQ(bench.p().Edit40, "BBBBBB");
    EXPECT_EQ(bench.p().Edit42, "medium");
    bench.p().Edit37 = "0000FF";
    EXPECT_TRUE(bench.Apply(bench.node));
    // Words five to nine come from the default definition, which has no arrow colour; "none" fills
    // that place before the 7.
    EXPECT_EQ(bench.Value(7), "solid 2 blue 1 BBBBBB medium black white false none 7");
    bench.Click(29);
    EXPECT_EQ(bench.p().Edit42, "medium") << "the default row too, from the default";
    EXPECT_EQ(bench.p().Edit44, "white");
    bench.p().JvSpinEdit3 = "5";
    EXPECT_TRUE(bench.Apply(bench.node));
    EXPECT_EQ(bench.Value(30), "dash 5 505050 1 B4B4B4 medium black white false");
}

// A colour edit of a row holding what is no colour keeps the row's word.
TEST(RowApply, AColorThatIsNoColorKeepsTheRowsWord) {
    ScaleBench bench({{30, Row("red", 0)}});
    bench.Show(bench.node);
    // The unfinished "re" is ignored on its own: the other two changes of the same apply, the
    // cleared arrow and the flag, are still stored.
    bench.p().Edit37 = "re";
    bench.p().Edit45 = "";
    bench.p().CheckBox6 = true;
    EXPECT_TRUE(bench.Apply(bench.node));
    EXPECT_EQ(bench.Value(30), "solid 2 red 1 black small black white true");
}

TEST(RowApply, TheRowsCommentIsTheEntrysComment) {
    ScaleBench bench({{30, Row("red", 0)}}, " old");
    bench.Show(bench.node);
    bench.p().Edit47 = " new";
    // The result speaks only of the definition. A changed comment is stored and marks the file as
    // modified, yet Apply returns false.
    EXPECT_FALSE(bench.Apply(bench.node));
    EXPECT_EQ(bench.Entry(bench.node).Comment, " new");
    EXPECT_EQ(bench.Value(30), Row("red", 0));
    EXPECT_TRUE(bench.state.FileModified);
}

TEST(DisableScaleEditors, ClearsEverythingButKeepsCheckBox6AndTheLists) {
    // The row is chosen so that both boxes are checked and the style list is not at 0, which makes
    // a kept or cleared control visible afterwards.
    ScaleBench bench({{30, "dash 2 red 1 none small black white true blue"}});
    bench.Show(bench.node);
    ASSERT_TRUE(bench.p().CheckBox6);
    DisableScaleEditors(bench.p());
    const Panel9State& p = bench.p();
    for (const std::string* text :
         {&p.Label131, &p.Label137, &p.Label143,    &p.Label146, &p.Label124, &p.Label132,
          &p.Label138, &p.Label144, &p.Label147,    &p.Label125, &p.Edit39,   &p.JvSpinEdit3,
          &p.Edit38,   &p.Edit37,   &p.JvSpinEdit8, &p.Edit41,   &p.Edit40,   &p.Edit42,
          &p.Edit43,   &p.Edit44,   &p.Edit45,      &p.Edit47})
        EXPECT_EQ(*text, "");
    EXPECT_FALSE(p.CheckBox5);
    EXPECT_TRUE(p.CheckBox6);
    EXPECT_EQ(p.ComboBox5, 3);
    EXPECT_EQ(p.ComboBox7, 0);
    EXPECT_FALSE(p.EditorsEnabled);
    // Enabling only sets the flag back; the emptied texts return only when a row is shown or
    // copied again.
    EnableScaleEditors(bench.p());
    EXPECT_TRUE(bench.p().EditorsEnabled);
    EXPECT_EQ(bench.p().Edit37, "") << "enabling changes no text";
}

} // namespace
} // namespace pelvar
