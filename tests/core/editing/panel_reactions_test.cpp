/*
 * Covers the small rules that react to keys, arrows, check boxes and lists in the panels, and then
 * their effect on a stored definition. Each rule is a function from the old text to the new one
 * and touches no panel itself. The bench tests therefore copy the result into the panel's fields
 * first and call React afterwards, which rebuilds the entry's value and the panel's label from
 * those fields. A reaction run before the copy would apply the old text.
 */
#include "core/editing/panel_reactions.h"

#include "tests/core/support/panel_bench.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <utility>

namespace pelvar {
namespace {

using testing::Cp;
using testing::MakeEntry;
using testing::PanelBench;

// All 256 codes are tried in ascending order, so the expected string is sorted by code: backspace
// (8), digits, capitals, small letters.
TEST(ColorKeyAccepted, PassesHexDigitsAndBackspaceOnly) {
    std::string accepted;
    for (int c = 0; c < 256; ++c)
        if (ColorKeyAccepted(static_cast<char>(c)))
            accepted += static_cast<char>(c);
    EXPECT_EQ(accepted, "\b0123456789ABCDEFabcdef");
}

// The optional separates two outcomes: nothing means that no step happens, while an empty string
// means that the step removes the metres.
struct MetresCase {
    std::string before;
    StepDirection direction;
    std::optional<std::string> after; // nothing: the step does not happen
};

TEST(MetresStep, StepsWholeNumbersFractionsAndNonsense) {
    constexpr StepDirection up = StepDirection::Up;
    constexpr StepDirection down = StepDirection::Down;
    // A step adds or subtracts 1 and keeps the decimal sign, so "2,25" becomes "3,25". Down from
    // "1" or "0.5" empties the text, but "01", "+1" and "$1" become "0", as only the plain
    // spelling "1" is dropped. Text that is no number, "1." included, restarts at "1" going up.
    const std::vector<MetresCase> cases = {
        {"", up, "1"},     {"", down, {}},       {"1", down, ""},    {"1", up, "2"},
        {"9", up, "10"},   {"10", down, "9"},    {"1.5", up, "2.5"}, {"1.5", down, "0.5"},
        {"0.5", down, ""}, {"2,25", up, "3,25"}, {"abc", up, "1"},   {"abc", down, ""},
        {"1.", up, "1"},   {"01", down, "0"},    {"+1", down, "0"},  {"$1", down, "0"},
        {"01", up, "2"},
    };
    for (const MetresCase& c : cases)
        EXPECT_EQ(MetresStep(c.before, c.direction), c.after)
            << c.before << (c.direction == up ? " up" : " down");
}

TEST(ColorTextAccepted, ColorsAndWhatTheUseAllowsBesides) {
    // ColorOrNone adds the word none in any case but still refuses an empty text; Arrow takes
    // both. A code needs all six digits, so "12345" fails even for Arrow.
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
    // The range is 0 to 10000. Text that is no number counts as 0: "" plus 1 gives "1", and "x"
    // minus 1 would be -1 and is held at "0".
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"5", 1, "6"},         {"5", -1, "4"}, {"0", -1, "0"},
        {"10000", 1, "10000"}, {"", 1, "1"},   {"x", -1, "0"},
    };
    for (const auto& [before, delta, after] : cases)
        EXPECT_EQ(SpinStep(before, delta), after) << before << " " << delta;
}

// What a metres arrow does to the panel: the edit takes the stepped text when there is one.
bool StepMetres(std::string& metres, StepDirection direction) {
    std::optional<std::string> stepped = MetresStep(metres, direction);
    if (stepped)
        metres = std::move(*stepped);
    return stepped.has_value();
}

TEST(MetresArrows, DownOnEmptyChangesNothingAndDownOnOneDropsTheMetres) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("W", 4, "red 3/1m"));
    bench.Show(node);
    // A reference into the bench's panels, so the changes made by React can be read through it.
    Panel4State& p = bench.panels.panel4;
    // The edit goes from "1" to empty, and the whole "/1m" part then disappears from the value,
    // not just its number.
    ASSERT_TRUE(StepMetres(p.Edit36, StepDirection::Down));
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "red 3");
    EXPECT_EQ(p.Label15, "W red 3");
    bench.state.FileModified = false;
    bench.Entry(node).Edited = false;
    EXPECT_FALSE(StepMetres(p.Edit36, StepDirection::Down))
        << "the reaction stops here, applying nothing";
    EXPECT_EQ(bench.Entry(node).Values[1], "red 3");
    // Up from an empty edit starts at 1, which brings "/1m" back.
    ASSERT_TRUE(StepMetres(p.Edit36, StepDirection::Up));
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
    ASSERT_TRUE(StepMetres(bench.panels.panel6.Edit9, StepDirection::Up));
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "solid 3/2.5m red solid 1 blue small black white false");
}

TEST(NoColorRule, ChecksToNoneAndUnchecksToBlackOrTheColor) {
    // Unchecking replaces only the word none, in any case, with black; other text stays, even when
    // it is empty. The button follows the box alone and is disabled while it is checked.
    const std::vector<std::tuple<bool, std::string, std::string, bool>> cases = {
        {true, "red", "none", false},      {true, "", "none", false},
        {false, "none", "black", true},    {false, "NoNe", "black", true},
        {false, "FF0000", "FF0000", true}, {false, "", "", true},
    };
    for (const auto& [checked, before, after, enabled] : cases) {
        const NoColorControls controls = NoColorRule(checked, before);
        EXPECT_EQ(controls.colorEdit, after) << checked << " " << before;
        EXPECT_EQ(controls.buttonEnabled, enabled) << checked << " " << before;
    }
}

TEST(NoColorRule, BothWaysInThePolylinePanel) {
    PanelBench bench;
    const int node =
        bench.Add(MakeEntry("1", 8, "solid 2 red 1 blue medium black white false none"));
    bench.Show(node);
    Panel8State& p = bench.panels.panel8;
    // Plays the box's click: both results must go into the panel before React, which reads Edit21
    // and not the box.
    const auto click = [&p](bool checked) {
        NoColorControls controls = NoColorRule(checked, p.Edit21);
        p.Edit21 = std::move(controls.colorEdit);
        p.SpeedButton12Enabled = controls.buttonEnabled;
    };
    click(true);
    EXPECT_FALSE(p.SpeedButton12Enabled);
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "solid 2 red 1 none medium black white false none");
    EXPECT_EQ(p.Label110, "none");
    click(false);
    EXPECT_TRUE(p.SpeedButton12Enabled);
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "solid 2 red 1 black medium black white false none");
    // The code FF0000 is stored as its table name, which is why the value read below says red.
    p.Edit21 = "FF0000";
    click(false);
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
    // Setting the list index alone would change nothing in the value. The item's text has to be
    // copied to the edit: index 4 gives the displayed word, which the apply writes as dot.
    p.Edit20 = StyleListItem(p.ComboBox4);
    p.ComboBox6 = 0;
    p.Edit24 = FontSizeListItem(p.ComboBox6);
    EXPECT_EQ(p.Edit20, Cp("точки"));
    EXPECT_TRUE(bench.React(node));
    EXPECT_EQ(bench.Entry(node).Values[1], "dot 2 red 1 blue small black white false");
    // An index past the last style, or -1 for a size, gives an empty text instead of failing.
    EXPECT_EQ(StyleListItem(5), "");
    EXPECT_EQ(FontSizeListItem(-1), "");
}

} // namespace
} // namespace pelvar
