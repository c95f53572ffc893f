/*
 * Checks how a colour button turns an edit's text into a dialog start value, how the dialog's
 * answer becomes text again, and how that text reaches the entry. The first tests call the
 * conversion, title and button lookup functions directly. The PickColor tests run the whole path:
 * an entry is added to a bench, shown so that its panel is filled, and then changed through a
 * scripted dialog. Showing must come before picking, because the dialog starts from the panel's
 * edit and not from the entry.
 */
#include "core/editing/color_pick.h"

#include "core/editing/scale_list.h"
#include "tests/core/support/panel_bench.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using testing::Cp;
using testing::MakeEntry;
using testing::PanelBench;

// A dialog that records what it was opened with and answers as told.
struct ScriptedDialog {
    std::optional<int> answer;
    int calls = 0;
    std::string title;
    int start = 0;
    // The returned function captures this, so the ScriptedDialog must outlive the callback and
    // must not be moved while it is in use.
    ColorDialog Dialog() {
        return [this](const std::string& t, int s) {
            ++calls;
            title = t;
            start = s;
            return answer;
        };
    }
};

TEST(ColorDialogStart, FromTheEditsColor) {
    EXPECT_EQ(ColorDialogStart(1, "red"), 0x040000FF);
    // Red sits in the lowest byte, so the text's byte pairs are reversed: 12, 34, 56 becomes
    // 0x563412 below the leading 04.
    EXPECT_EQ(ColorDialogStart(1, "123456"), 0x04563412);
    EXPECT_EQ(ColorDialogStart(1, "none"), 0x04000000) << "no colour starts from black";
    EXPECT_EQ(ColorDialogStart(1, "ABC"), 0x04000000);
    // An empty edit gives no start value at all, which is different from black; buttons 15 and 16
    // are the exceptions.
    EXPECT_EQ(ColorDialogStart(1, ""), std::nullopt);
    EXPECT_EQ(ColorDialogStart(17, ""), std::nullopt);
    EXPECT_EQ(ColorDialogStart(15, ""), 0x04000000) << "the arrow colours start from black";
    EXPECT_EQ(ColorDialogStart(16, ""), 0x04000000);
}

TEST(ColorFromDialog, NamesTableColorsAndWritesOthersAsUpperCaseCodes) {
    EXPECT_EQ(ColorFromDialog(0x0400FF00), "green");
    EXPECT_EQ(ColorFromDialog(0x040000FF), "red");
    EXPECT_EQ(ColorFromDialog(0x04880088), "dkmagenta");
    EXPECT_EQ(ColorFromDialog(0x04563412), "123456");
    // Each byte keeps its leading zero: 0C, 0B, 0A is written back as 0A0B0C, not as a shorter
    // code.
    EXPECT_EQ(ColorFromDialog(0x040C0B0A), "0A0B0C");
}

TEST(ColorDialogTitle, TreeCaptionNameAndRole) {
    PanelBench bench;
    const int back = bench.Add(MakeEntry("BackgroundColor", 2, "FFFFFF"), Cp("Цвет фона карты"));
    const int line = bench.Add(MakeEntry("1", 6, ""), Cp("Дорога"));
    EXPECT_EQ(ColorDialogTitle(bench.state, back, 1), Cp("Цвет фона карты (BackgroundColor)"));
    // Each ending begins with the closing parenthesis because the loop supplies only the caption
    // and the opening "(1".
    const std::vector<std::pair<int, std::string>> endings = {
        {4, ") - цвет подложки полилинии"},
        {5, ") - цвет полилинии"},
        {6, ") - заливка надписей"},
        {7, ") - контур надписей"},
        {8, ") - заливка надписей полигона"},
        {9, ") - контур надписей полигона"},
        {10, ") - цвет полигона"},
        {11, ") - цвет заливки полилинии"},
        {12, ") - цвет контура полилинии"},
        {13, ") - заливка подписи"},
        {14, ") - контур подписи"},
        {15, ") - цвет стрелки"},
        {16, ") - цвет стрелки"},
        {18, ") - цвет контура полилинии"},
    };
    for (const auto& [button, ending] : endings)
        EXPECT_EQ(ColorDialogTitle(bench.state, line, button), Cp("Дорога (1" + ending));
}

// Our tree captions of objects end in their code: the title says it once.
TEST(ColorDialogTitle, ACaptionEndingInTheCodeIsNotGivenItAgain) {
    PanelBench bench;
    const int road = bench.Add(MakeEntry("1", 6, ""), Cp("Автомагистраль (1)"));
    // The code is 3c and the caption says 3C, so the comparison ignores case and the title keeps
    // the caption's spelling.
    const int lake = bench.Add(MakeEntry("3c", 7, ""), Cp("Озеро (3C)"));
    // The code is 11 and the caption ends in (1): only the whole code between the parentheses
    // counts as a repeat, so (11) is still added.
    const int other = bench.Add(MakeEntry("11", 6, ""), Cp("Дорога (1)"));
    EXPECT_EQ(ColorDialogTitle(bench.state, road, 7), Cp("Автомагистраль (1) - контур надписей"));
    EXPECT_EQ(ColorDialogTitle(bench.state, lake, 10), Cp("Озеро (3C) - цвет полигона"));
    EXPECT_EQ(ColorDialogTitle(bench.state, other, 5), Cp("Дорога (1) (11) - цвет полилинии"));
    EXPECT_EQ(ColorDialogTitle(bench.state, road, 1), Cp("Автомагистраль (1)"));
}

TEST(ColorButtons, EachEditsAColorOfItsPanel) {
    PanelStates panels;
    // Addresses are compared, not texts, since all edits of a fresh PanelStates could hold equal
    // text and hide a wrong mapping.
    const std::vector<std::pair<int, std::string*>> edits = {
        {1, &panels.panel2.Edit2},   {2, &panels.panel3.Edit3},   {3, &panels.panel4.Edit4},
        {4, &panels.panel6.Edit7},   {5, &panels.panel6.Edit8},   {6, &panels.panel6.Edit14},
        {7, &panels.panel6.Edit15},  {8, &panels.panel7.Edit6},   {9, &panels.panel7.Edit16},
        {10, &panels.panel7.Edit17}, {11, &panels.panel8.Edit18}, {12, &panels.panel8.Edit21},
        {13, &panels.panel8.Edit25}, {14, &panels.panel8.Edit26}, {15, &panels.panel8.Edit23},
        {16, &panels.panel9.Edit45}, {17, &panels.panel9.Edit37}, {18, &panels.panel9.Edit40},
        {19, &panels.panel9.Edit43}, {20, &panels.panel9.Edit44},
    };
    for (const auto& [button, edit] : edits) {
        EXPECT_EQ(&ColorEditOf(panels, button), edit) << button;
        EXPECT_EQ(ColorButtonOf(button).number, button);
    }
    // Button numbers end at 20; the next one throws instead of falling back to some edit.
    EXPECT_THROW(ColorEditOf(panels, 21), std::out_of_range);
}

TEST(PickColor, Kind3UpdatesTheLineTheSwatchAndTheValue) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("Sel", 3, "red 3"), Cp("Выделение"));
    bench.Show(node);
    ScriptedDialog dialog{0x0400FF00};
    EXPECT_TRUE(PickColor(bench.state, node, bench.panels, 2, dialog.Dialog()));
    EXPECT_EQ(dialog.start, 0x040000FF);
    EXPECT_EQ(dialog.title, Cp("Выделение (Sel)"));
    EXPECT_EQ(bench.panels.panel3.Edit3, "green");
    EXPECT_EQ(bench.panels.panel3.Label33, "Sel green 3");
    EXPECT_EQ(bench.panels.panel3.Label80, "green");
    // Only the colour word is replaced; the 3 after it survives in both the value and the label.
    EXPECT_EQ(bench.Entry(node).Values[1], "green 3");
    EXPECT_TRUE(bench.state.FileModified);
}

TEST(PickColor, CancelChangesNothing) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("Back", 2, "red"));
    bench.Show(node);
    ScriptedDialog dialog{std::nullopt};
    EXPECT_FALSE(PickColor(bench.state, node, bench.panels, 1, dialog.Dialog()));
    // The count shows that the false result comes from the cancelled answer and not from a dialog
    // that was never opened.
    EXPECT_EQ(dialog.calls, 1);
    EXPECT_EQ(bench.panels.panel2.Edit2, "red");
    EXPECT_EQ(bench.Entry(node).Values[1], "red");
    EXPECT_FALSE(bench.state.FileModified);
}

TEST(PickColor, AnEmptyEditOpensNoDialogExceptForTheArrow) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("1", 8, "solid 2 red 1 black small black white false"));
    bench.Show(node);
    // The definition has nine words and the arrow colour would be the tenth, so its edit is empty
    // right after showing.
    ASSERT_EQ(bench.panels.panel8.Edit23, "");
    bench.panels.panel8.Edit25 = "";
    ScriptedDialog fill{0x04123456};
    EXPECT_FALSE(PickColor(bench.state, node, bench.panels, 13, fill.Dialog()));
    EXPECT_EQ(fill.calls, 0);
    ScriptedDialog arrow{0x04123456};
    EXPECT_TRUE(PickColor(bench.state, node, bench.panels, 15, arrow.Dialog()));
    EXPECT_EQ(arrow.start, 0x04000000);
    // 0x04123456 holds red 56, green 34 and blue 12, which gives 563412; no table name fits, so
    // the code is stored.
    EXPECT_EQ(bench.panels.panel8.Edit23, "563412");
    EXPECT_EQ(bench.panels.panel8.Label119, "563412");
}

TEST(PickColor, AScaleRowColorIsAppliedToItsRow) {
    PanelBench bench;
    bench.state.SkinVersion = 14;
    TRecItem entry = MakeEntry("1", 9, "");
    entry.ItsPolyline = true;
    // Index 30 holds the default row, which carries no scale number. Being the only filled row, it
    // is the one shown and changed by button 17.
    entry.Values[30] = "solid 2 red 1 black small black white false";
    const int node = bench.Add(entry);
    bench.Show(node);
    ScriptedDialog dialog{0x04FF0000};
    EXPECT_TRUE(PickColor(bench.state, node, bench.panels, 17, dialog.Dialog()));
    EXPECT_EQ(bench.Entry(node).Values[30], "solid 2 blue 1 black small black white false");
    EXPECT_EQ(bench.panels.panel9.Label132, "blue");
}

} // namespace
} // namespace pelvar
