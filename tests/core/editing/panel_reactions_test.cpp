#include "core/editing/panel_reactions.h"

#include "tests/core/support/panel_bench.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using testing::Cp;
using testing::MakeEntry;
using testing::PanelBench;

TEST(ColorKeyAccepted, PassesHexDigitsAndBackspaceOnly) {
    std::string accepted;
    for (int c = 0; c < 256; ++c)
        if (ColorKeyAccepted(static_cast<char>(c)))
            accepted += static_cast<char>(c);
    EXPECT_EQ(accepted, "\b0123456789ABCDEFabcdef");
}

struct MetresCase {
    std::string before;
    bool up;
    bool steps;
    std::string after;
};

TEST(MetresStep, StepsWholeNumbersFractionsAndNonsense) {
    const std::vector<MetresCase> cases = {
        {"", true, true, "1"},        {"", false, false, ""},      {"1", false, true, ""},
        {"1", true, true, "2"},       {"9", true, true, "10"},     {"10", false, true, "9"},
        {"1.5", true, true, "2.5"},   {"1.5", false, true, "0.5"}, {"0.5", false, true, ""},
        {"2,25", true, true, "3,25"}, {"abc", true, true, "1"},    {"abc", false, true, ""},
        {"1.", true, true, "1"},      {"01", false, true, "0"},    {"+1", false, true, "0"},
        {"$1", false, true, "0"},     {"01", true, true, "2"},
    };
    for (const MetresCase& c : cases) {
        std::string metres = c.before;
        EXPECT_EQ(MetresStep(metres, c.up), c.steps) << c.before << (c.up ? " up" : " down");
        EXPECT_EQ(metres, c.after) << c.before << (c.up ? " up" : " down");
    }
}

TEST(ColorTextAccepted, ColorsAndWhatTheUseAllowsBesides) {
    const std::vector<std::tuple<std::string, ColorUse, bool>> cases = {
        {"FFFFFF", ColorUse::Color, true},  {"white", ColorUse::Color, true},
        {"whit0", ColorUse::Color, false},  {"", ColorUse::Color, false},
        {"none", ColorUse::Color, false},   {"NONE", ColorUse::ColorOrNone, true},
        {"", ColorUse::ColorOrNone, false}, {"", ColorUse::Arrow, true},
        {"none", ColorUse::Arrow, true},    {"12345", ColorUse::Arrow, false},
    };
    for (const auto& [text, use, accepted] : cases)
        EXPECT_EQ(ColorTextAccepted(text, use), accepted) << text << " " << static_cast<int>(use);
}

TEST(SpinStep, StaysWithinTheSpinRange) {
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"5", 1, "6"},         {"5", -1, "4"}, {"0", -1, "0"},
        {"10000", 1, "10000"}, {"", 1, "1"},   {"x", -1, "0"},
    };
    for (const auto& [before, delta, after] : cases)
        EXPECT_EQ(SpinStep(before, delta), after) << before << " " << delta;
}

TEST(MetresArrows, DownOnEmptyChangesNothingAndDownOnOneDropsTheMetres) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("W", 4, "red 3/1m"));
    bench.Show(node);
    Panel4State& p = bench.panels.panel4;
    ASSERT_TRUE(MetresStep(p.Edit36, false));
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "red 3");
    EXPECT_EQ(p.Label15, "W red 3");
    bench.state.FileModified = false;
    bench.Entry(node).Edited = false;
    EXPECT_FALSE(MetresStep(p.Edit36, false)) << "the reaction stops here, applying nothing";
    EXPECT_EQ(bench.Entry(node).Values[1], "red 3");
    ASSERT_TRUE(MetresStep(p.Edit36, true));
    bench.React(node);
    EXPECT_EQ(bench.Entry(node).Values[1], "red 3/1m");
    EXPECT_EQ(p.Label15, "W red 3/1m");
}

TEST(MetresArrows, AFractionStepsInThePolylinePanel) {
    PanelBench bench;
    const int node =
        bench.Add(MakeEntry("1", 6, "solid 3/1.5m red solid 1 blue small black white false"));
    bench.Show(node);
    ASSERT_EQ(bench.panels.panel6.Edit9, "1.5");
    ASSERT_TRUE(MetresStep(bench.panels.panel6.Edit9, true));
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "solid 3/2.5m red solid 1 blue small black white false");
}

TEST(NoColorRule, BothWaysInThePolylinePanel) {
    PanelBench bench;
    const int node =
        bench.Add(MakeEntry("1", 8, "solid 2 red 1 blue medium black white false none"));
    bench.Show(node);
    Panel8State& p = bench.panels.panel8;
    ApplyNoColorRule(true, p.Edit21, p.SpeedButton12Enabled);
    EXPECT_FALSE(p.SpeedButton12Enabled);
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "solid 2 red 1 none medium black white false none");
    EXPECT_EQ(p.Label110, "none");
    ApplyNoColorRule(false, p.Edit21, p.SpeedButton12Enabled);
    EXPECT_TRUE(p.SpeedButton12Enabled);
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "solid 2 red 1 black medium black white false none");
    p.Edit21 = "FF0000";
    ApplyNoColorRule(false, p.Edit21, p.SpeedButton12Enabled);
    EXPECT_EQ(p.Edit21, "FF0000") << "another colour stays when the box is unchecked";
    bench.React(node);
    EXPECT_EQ(bench.Entry(node).Values[1], "solid 2 red 1 red medium black white false none");
}

TEST(ListChoice, CopiesTheItemIntoTheBoxThatTheApplyReads) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("1", 8, "solid 2 red 1 blue medium black white false"));
    bench.Show(node);
    Panel8State& p = bench.panels.panel8;
    p.ComboBox4 = 4;
    p.Edit20 = StyleListItem(p.ComboBox4);
    p.ComboBox6 = 0;
    p.Edit24 = FontSizeListItem(p.ComboBox6);
    EXPECT_EQ(p.Edit20, Cp("точки"));
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "dot 2 red 1 blue small black white false");
    EXPECT_EQ(StyleListItem(5), "");
    EXPECT_EQ(FontSizeListItem(-1), "");
}

} // namespace
} // namespace pelvar
