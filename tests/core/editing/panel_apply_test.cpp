#include "core/editing/panel_apply.h"

#include "core/editing/panel_reactions.h"
#include "tests/core/support/panel_bench.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using testing::Cp;
using testing::MakeEntry;
using testing::PanelBench;

// Applies the panel of each node and expects its value to be stored as given.
void ExpectAppliedAs(PanelBench& bench, const std::vector<std::pair<int, std::string>>& expected) {
    for (const auto& [node, value] : expected) {
        // Apply returns true only for a changed value, so an expected value must differ from the
        // stored one, and the panel must have been shown and edited before.
        EXPECT_TRUE(bench.Apply(node)) << value;
        EXPECT_EQ(bench.Entry(node).Values[1], value);
    }
}

struct UntouchedCase {
    int kind;
    std::string value;
};

// Shown and applied without any change, with either separator: values whose colours the panel
// shows as stored, whose table codes the panel turns into names (kinds 2, 4, 8), or whose table
// codes the panel shows as stored while the comparison names them (kinds 3, 6, 7).
TEST(ApplyPanelEdits, AnUnchangedPanelAppliesNothing) {
    const std::vector<UntouchedCase> cases = {
        {1, "12"},
        {2, "000000"},
        {2, "ff0000"},
        {2, "123456"},
        {3, "123456 2"},
        {3, "black 2"},
        {3, "FF0000 2"},
        {3, "000000\t8/12m"},
        {4, "000000 3"},
        {4, "FF0000 3/10m"},
        {5, "12 true"},
        {5, "12 TRUE"},
        {6, "solid 2 red dash 1/5m 123456 small black white false"},
        {6, "solid 2 000000 solid 1 123456 small 111111 222222 false"},
        {7, "-1 gray black white"},
        {7, "3 123456 black white"},
        {7, "-1 888888 000000 ffffff"},
        {8, "solid 2 000000 1 none small FF0000 FFFFFF false 000000 3"},
        {8, "solid 2 red 1 black medium black white false"},
        {8, "dash 1/2m red 2/1m none small black white true"},
        // A width without pixels stays a word (found by the panel fuzz target).
        {4, "000000 /"},
        {8, "solid /m red 1 black medium black white false"},
        // Flags the box shows checked or not but would write as "true" or "false".
        {5, "16 1"},
        {5, "16 yes"},
        {5, "16 0"},
        {5, "16 ture"},
        {6, "solid 2 red dash 1 123456 small black white 1"},
        {8, "solid 2 red 1 none small black white yes none 0"},
        // Style words the boxes show as "нет" and would write as "none".
        {6, "dashed 2 red solid 1 123456 small black white false"},
        {6, "solid 2 red DASHED 1 123456 small black white false"},
        {8, "dashed 2 red 1 none small black white false none 0"},
        // Values that lack words the panel shows from the start.
        {3, "FF0000"},
        {4, "800080"},
        {5, "30"},
        {6, "none 0 000000 dash 2 505050"},
        {6, "solid"},
        {7, "-1 B4D79B"},
        {8, "dash 2 505050"},
        {8, "solid 2 red 1 none small black white false"},
    };
    for (const char* sep : {" ", "\t"}) {
        for (const UntouchedCase& c : cases) {
            PanelBench bench;
            bench.state.ParamSeparator = sep;
            const int node = bench.Add(MakeEntry("N", c.kind, c.value, "", " note"));
            bench.Show(node);
            EXPECT_FALSE(bench.Apply(node)) << c.value;
            EXPECT_FALSE(bench.state.FileModified) << c.kind << " " << c.value;
            EXPECT_FALSE(bench.Entry(node).Edited);
            EXPECT_EQ(bench.Entry(node).Values[1], c.value);
        }
    }
}

// A width word is shown in its parts only when they give it back: an edit of the colour beside
// it keeps the word as it was, and a width without pixels shows its metres.
TEST(ApplyPanelEdits, AWidthItsPartsDoNotGiveBackIsKeptAsItWas) {
    struct ShownCase {
        std::string width;
        std::string pixels;
        std::string metres;
    };
    const std::vector<ShownCase> cases = {
        {"8/12", "8/12", ""}, {"8/", "8/", ""},       {"8/12M", "8/12M", ""}, {"/", "/", ""},
        {"/10m", "", "10"},   {"3//10m", "3", "/10"}, {"8/12m", "8", "12"},   {"a/b", "a/b", ""},
    };
    for (const ShownCase& c : cases) {
        PanelBench bench;
        const int node = bench.Add(MakeEntry("W", 4, "000000 " + c.width));
        bench.Show(node);
        Panel4State& p = bench.panels.panel4;
        EXPECT_EQ(p.JvSpinEdit2, c.pixels) << c.width;
        EXPECT_EQ(p.Edit36, c.metres) << c.width;
        p.Edit4 = "FF0000";
        EXPECT_TRUE(bench.Apply(node)) << c.width;
        EXPECT_EQ(bench.Entry(node).Values[1], "red " + c.width);
    }
}

TEST(ApplyPanelEdits, PixelsSteppedBeforeMetresWithoutPixelsJoinThem) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("W", 4, "000000 /10m"));
    bench.Show(node);
    Panel4State& p = bench.panels.panel4;
    p.JvSpinEdit2 = SpinStep(p.JvSpinEdit2, 1);
    EXPECT_TRUE(bench.Apply(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "black 1/10m");
}

// A table code shown as stored and then really changed is stored with the current separator.
TEST(ApplyPanelEdits, Kinds367StoreARealChangeWithTheSeparator) {
    PanelBench bench;
    bench.state.ParamSeparator = "\t";
    const int k3 = bench.Add(MakeEntry("A", 3, "FF0000 2"));
    const int k6 =
        bench.Add(MakeEntry("B", 6, "solid 2 000000 solid 1 123456 small 111 222 false"));
    const int k7 = bench.Add(MakeEntry("C", 7, "-1 888888 000000 white"));
    for (int node : {k3, k6, k7})
        bench.Show(node);
    // One field is changed in each panel. The whole value is then composed anew, so the separators
    // change to tabs throughout, while the untouched codes FF0000, 000000 and 888888 keep their
    // stored form and do not become names.
    bench.panels.panel3.JvSpinEdit1 = "3";
    bench.panels.panel6.CheckBox2 = true;
    bench.panels.panel7.Edit6 = "FFFFFF";
    const std::vector<std::pair<int, std::string>> expected = {
        {k3, "FF0000\t3"},
        {k6, "solid\t2\t000000\tsolid\t1\t123456\tsmall\t111\t222\ttrue"},
        {k7, "-1\t888888\tFFFFFF\twhite"},
    };
    ExpectAppliedAs(bench, expected);
    EXPECT_TRUE(bench.state.FileModified);
}

TEST(ApplyPanelEdits, ComposesEachKindWithTheSeparator) {
    PanelBench bench;
    bench.state.ParamSeparator = "\t";
    const int k1 = bench.Add(MakeEntry("A", 1, "12"));
    const int k2 = bench.Add(MakeEntry("B", 2, "FF0000"));
    const int k4 = bench.Add(MakeEntry("C", 4, "FF0000 3"));
    const int k5 = bench.Add(MakeEntry("D", 5, "12 false"));
    const int k6 = bench.Add(MakeEntry("E", 6, "solid 2 red solid 1 blue small black white false"));
    const int k7 = bench.Add(MakeEntry("F", 7, "-1 gray black white"));
    const int k8 = bench.Add(MakeEntry("G", 8, "solid 2 red 1 black medium black white false"));
    for (int node : {k1, k2, k4, k5, k6, k7, k8})
        bench.Show(node);
    PanelStates& p = bench.panels;
    p.panel1.Edit1 = "13";
    p.panel2.Edit2 = "00FF00";
    p.panel4.Edit4 = "0000FF";
    // A width in metres is appended to the one in pixels: 3 becomes 3/7m here, and the first line
    // of kind 6 becomes 2/4m below.
    p.panel4.Edit36 = "7";
    p.panel5.CheckBox1 = true;
    p.panel6.Edit12 = StyleListItem(3);
    p.panel6.Edit9 = "4";
    // Picker items start at index -2, so item 5 is stored as brush 3.
    p.panel7.JvImageComboBox1 = 5;
    // The stored value has no arrow part. With a colour and a width given, both are added at the
    // end, as "yellow 2".
    p.panel8.Edit23 = "FFFF00";
    p.panel8.Edit27 = "2";
    const std::vector<std::pair<int, std::string>> expected = {
        {k1, "13"},
        {k2, "00FF00"},
        {k4, "blue\t3/7m"},
        {k5, "12\ttrue"},
        {k6, "solid\t2/4m\tred\tdash\t1\tblue\tsmall\tblack\twhite\tfalse"},
        {k7, "3\tgray\tblack\twhite"},
        {k8, "solid\t2\tred\t1\tblack\tmedium\tblack\twhite\tfalse\tyellow\t2"},
    };
    ExpectAppliedAs(bench, expected);
}

// "abc" against "ABC" is no change, so the stored spelling stays and the file is not marked. "
// Note" against " note" is one: it sets Edited and FileModified, though Apply still returns false.
TEST(ApplyPanelEdits, LetterCaseOfValuesIsIgnoredAndOfCommentsCounts) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("A", 1, "abc", "", " Note"));
    bench.Show(node);
    bench.panels.panel1.Edit1 = "ABC";
    EXPECT_FALSE(bench.Apply(node));
    EXPECT_FALSE(bench.state.FileModified);
    EXPECT_EQ(bench.Entry(node).Values[1], "abc");
    bench.panels.panel1.Edit29 = " note";
    EXPECT_FALSE(bench.Apply(node)) << "a comment alone does not redraw";
    EXPECT_TRUE(bench.state.FileModified);
    EXPECT_TRUE(bench.Entry(node).Edited);
    EXPECT_EQ(bench.Entry(node).Comment, " note");
}

// An entry whose value is empty (a general parameter the file lacks) accepts no edits, in
// version 1.4 too: there only a polyline, whose values are its scale rows, goes on accepting
// edits without a value (the scale list tests show that).
TEST(ApplyPanelEdits, AnEmptyValueAcceptsNoEdits) {
    for (const int version : {12, 14}) {
        SCOPED_TRACE(version);
        PanelBench bench;
        bench.state.SkinVersion = version;
        const int node = bench.Add(MakeEntry("B", 2, ""));
        bench.Show(node);
        bench.panels.panel2.Edit2 = "00FF00";
        bench.panels.panel2.Edit31 = " new";
        // React and not Apply, because the label checked at the end of the loop is refreshed by
        // the reaction even when the entry takes nothing.
        EXPECT_FALSE(bench.React(node));
        EXPECT_EQ(bench.Entry(node).Values[1], "");
        EXPECT_EQ(bench.Entry(node).Comment, "");
        EXPECT_FALSE(bench.state.FileModified);
        EXPECT_FALSE(bench.Entry(node).Edited);
        EXPECT_EQ(bench.panels.panel2.Label27, "B 00FF00") << "the panel still follows its edits";
    }
}

// A colour edit holding what is no colour keeps the stored word; the rest of the panel applies.
TEST(ApplyPanelEdits, AColorTextThatIsNoColorIsNotStored) {
    PanelBench bench;
    const int k2 = bench.Add(MakeEntry("A", 2, "FFFFFF"));
    const int k4 = bench.Add(MakeEntry("B", 4, "red 3/10m"));
    const int k7 = bench.Add(MakeEntry("C", 7, "-1 888888 000000 white"));
    const int k8 = bench.Add(MakeEntry("D", 8, "solid 2 red 1 black medium black white false"));
    for (int node : {k2, k4, k7, k8})
        bench.Show(node);
    PanelStates& p = bench.panels;
    p.panel2.Edit2 = "whit0";
    p.panel4.Edit4 = "12";
    p.panel4.JvSpinEdit2 = "4";
    p.panel7.Edit17 = "";
    p.panel7.JvImageComboBox1 = 3;
    p.panel8.Edit18 = "ab";
    p.panel8.Edit21 = "none"; // an outline may have no colour
    p.panel8.Edit23 = "";     // and an arrow none at all
    p.panel8.CheckBox3 = true;
    EXPECT_FALSE(bench.Apply(k2));
    EXPECT_EQ(bench.Entry(k2).Values[1], "FFFFFF");
    EXPECT_FALSE(bench.Entry(k2).Edited);
    const std::vector<std::pair<int, std::string>> expected = {
        {k4, "red 4/10m"},
        {k7, "1 888888 000000 white"},
        {k8, "solid 2 red 1 none medium black white true"},
    };
    ExpectAppliedAs(bench, expected);
}

TEST(ApplyPanelEdits, NothingWithoutAnEntry) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("A", 1, "12"));
    bench.Show(node);
    bench.panels.panel1.Edit1 = "13";
    EXPECT_FALSE(bench.Apply(-1));
    // A tree node mapped to 0 has no entry, so it must be refused like node -1, without touching
    // the entry that is shown.
    bench.state.TreeItemIndex[5] = 0;
    EXPECT_FALSE(bench.Apply(5));
    EXPECT_FALSE(bench.state.FileModified);
    EXPECT_EQ(bench.Entry(node).Values[1], "12");
}

// The stored text has three spaces. Stepping up to 3 composes the value with a tab, and stepping
// back gives "123456\t2", not the old spacing, so the file stays modified although the number is
// the same again. The label joins its parts with spaces whatever the separator is.
TEST(ApplyPanelEdits, SpinUpAndBackDownStoresTheRecomposedValue) {
    PanelBench bench;
    bench.state.ParamSeparator = "\t";
    const int node = bench.Add(MakeEntry("C", 3, "123456   2"));
    bench.Show(node);
    Panel3State& p = bench.panels.panel3;
    p.JvSpinEdit1 = SpinStep(p.JvSpinEdit1, +1);
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "123456\t3");
    EXPECT_EQ(p.Label33, "C 123456 3");
    p.JvSpinEdit1 = SpinStep(p.JvSpinEdit1, -1);
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "123456\t2");
    EXPECT_TRUE(bench.state.FileModified);
}

// Merely shown and left, the brush stays; the first real edit writes the no-fill the picker shows.
TEST(ApplyPanelEdits, TheBrushBeyondThePickerIsWrittenAsNoFillByAnEdit) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("0b", 7, "27 gray black white"));
    bench.Show(node);
    EXPECT_FALSE(bench.Apply(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "27 gray black white") << "unchanged by viewing";
    EXPECT_FALSE(bench.state.FileModified);
    bench.panels.panel7.Edit6 = "red";
    EXPECT_TRUE(bench.Apply(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "-2 gray red white");
}

// Only the pixels are changed, so the 10 metres have to be carried over. The label and the stored
// value both take the name red for FF0000, since a real change stores the value as the panel
// composes it.
TEST(ApplyPanelEdits, Kind4LineFollowsPixelsAndMetres) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("W", 4, "FF0000 3/10m"));
    bench.Show(node);
    bench.panels.panel4.JvSpinEdit2 = "4";
    bench.React(node);
    EXPECT_EQ(bench.panels.panel4.Label15, "W red 4/10m");
    EXPECT_EQ(bench.Entry(node).Values[1], "red 4/10m");
}

} // namespace
} // namespace pelvar
