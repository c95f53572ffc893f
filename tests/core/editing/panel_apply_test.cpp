#include "core/editing/panel_apply.h"

#include "core/editing/panel_reactions.h"
#include "tests/core/support/panel_bench.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using testing::Cp;
using testing::MakeEntry;
using testing::PanelBench;

struct UntouchedCase {
    int kind;
    std::string value;
};

// Shown and applied without any change: values whose colours the panel shows as stored, or
// whose table codes the panel turns into names (kinds 2, 4, 8).
TEST(ApplyPanelEdits, AnUnchangedPanelAppliesNothing) {
    const std::vector<UntouchedCase> cases = {
        {1, "12"},
        {2, "000000"},
        {2, "ff0000"},
        {2, "123456"},
        {3, "123456 2"},
        {3, "black 2"},
        {4, "000000 3"},
        {4, "FF0000 3/10m"},
        {5, "12 true"},
        {5, "12 TRUE"},
        {6, "solid 2 red dash 1/5m 123456 small black white false"},
        {7, "-1 gray black white"},
        {7, "3 123456 black white"},
        {8, "solid 2 000000 1 none small FF0000 FFFFFF false 000000 3"},
        {8, "solid 2 red 1 black medium black white false"},
        {8, "dash 1/2m red 2/1m none small black white true"},
        // A width without pixels stays a word (found by the panel fuzz target).
        {4, "000000 /"},
        {8, "solid /m red 1 black medium black white false"},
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

struct RewriteCase {
    int kind;
    std::string value;
    std::string rewritten; // with a TAB separator
};

// Kinds 3, 6 and 7 show a stored table code as it is but compare by name: the first apply
// rewrites the value with the current separator.
TEST(ApplyPanelEdits, Kinds367RewriteTableCodesOnTheFirstApply) {
    const std::vector<RewriteCase> cases = {
        {3, "FF0000 2", "FF0000\t2"},
        {6, "solid 2 000000 solid 1 123456 small 111111 222222 false",
         "solid\t2\t000000\tsolid\t1\t123456\tsmall\t111111\t222222\tfalse"},
        {7, "-1 888888 black white", "-1\t888888\tblack\twhite"},
    };
    for (const RewriteCase& c : cases) {
        PanelBench bench;
        bench.state.ParamSeparator = "\t";
        const int node = bench.Add(MakeEntry("N", c.kind, c.value));
        bench.Show(node);
        EXPECT_TRUE(bench.Apply(node)) << c.value;
        EXPECT_TRUE(bench.state.FileModified);
        EXPECT_TRUE(bench.Entry(node).Edited);
        EXPECT_EQ(bench.Entry(node).Values[1], c.rewritten);
    }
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
    p.panel4.Edit36 = "7";
    p.panel5.CheckBox1 = true;
    p.panel6.Edit12 = StyleListItem(3);
    p.panel6.Edit9 = "4";
    p.panel7.JvImageComboBox1 = 5;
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
    for (const auto& [node, value] : expected) {
        EXPECT_TRUE(bench.Apply(node)) << value;
        EXPECT_EQ(bench.Entry(node).Values[1], value);
    }
}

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

TEST(ApplyPanelEdits, AnEmptyValueAcceptsNoEdits) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("B", 2, "FF0000"));
    bench.Show(node);
    bench.panels.panel2.Edit2 = "";
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "");
    EXPECT_EQ(bench.panels.panel2.Label77, "") << "the edited swatch is cleared";
    bench.state.FileModified = false;
    bench.Entry(node).Edited = false;
    bench.Show(node);
    bench.panels.panel2.Edit2 = "00FF00";
    bench.panels.panel2.Edit31 = " new";
    EXPECT_FALSE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "");
    EXPECT_EQ(bench.Entry(node).Comment, "");
    EXPECT_FALSE(bench.state.FileModified);
    EXPECT_FALSE(bench.Entry(node).Edited);
    EXPECT_EQ(bench.panels.panel2.Label27, "B 00FF00") << "the panel still follows its edits";
}

TEST(ApplyPanelEdits, NothingWithoutAnEntry) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("A", 1, "12"));
    bench.Show(node);
    bench.panels.panel1.Edit1 = "13";
    EXPECT_FALSE(bench.Apply(-1));
    bench.state.TreeItemIndex[5] = 0;
    EXPECT_FALSE(bench.Apply(5));
    EXPECT_FALSE(bench.state.FileModified);
    EXPECT_EQ(bench.Entry(node).Values[1], "12");
}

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

TEST(ApplyPanelEdits, TheBrushBeyondThePickerIsWrittenAsNoFill) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("0b", 7, "27 gray black white"));
    bench.Show(node);
    EXPECT_EQ(bench.Entry(node).Values[1], "27 gray black white") << "unchanged until an apply";
    EXPECT_TRUE(bench.Apply(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "-2 gray black white");
}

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
