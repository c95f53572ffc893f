/*
 * Checks the table that maps a type number from 1 to 9 to the functions and colour buttons of its
 * editor panel. Rows are looked up by number, their buttons are compared with the full button
 * list, and each row's show function is run on a bench. The tests rely on one numbering
 * throughout: kind k is at index k - 1 in the table, in kShownOf and in the sample values.
 */
#include "core/editing/editor_kinds.h"

#include "tests/core/support/panel_bench.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

namespace pelvar {
namespace {

using testing::MakeEntry;
using testing::PanelBench;

TEST(EditorKinds, OneRowForEachKindInTypeItemOrder) {
    ASSERT_EQ(EditorKinds().size(), 9u);
    for (int kind = 1; kind <= 9; ++kind) {
        const EditorKind* row = EditorKindOf(kind);
        ASSERT_NE(row, nullptr) << kind;
        EXPECT_EQ(row, &EditorKinds()[static_cast<size_t>(kind) - 1]);
        EXPECT_EQ(row->typeItem, kind);
        EXPECT_TRUE(IsEditorKind(kind)) << kind;
        EXPECT_EQ(HasScaleRows(kind), kind == 9) << kind;
        EXPECT_TRUE(row->show && row->apply && row->refresh) << kind;
    }
    // Numbers just outside the range on both sides, and one far beyond it, must give null instead
    // of a neighbouring row.
    for (int none : {-1, 0, 10, 1000}) {
        EXPECT_EQ(EditorKindOf(none), nullptr) << none;
        EXPECT_FALSE(IsEditorKind(none) || HasScaleRows(none)) << none;
    }
}

TEST(EditorKinds, EachColorButtonBelongsToTheRowOfItsKind) {
    std::vector<int> numbers;
    for (const EditorKind& kind : EditorKinds())
        for (const ColorButton& button : kind.colorButtons) {
            EXPECT_EQ(button.kind, kind.typeItem) << "SpeedButton" << button.number;
            numbers.push_back(button.number);
        }
    // Joined in row order, the button numbers must run 1, 2, 3 and so on up to the size of the
    // full list, which rules out gaps, duplicates and buttons that no row owns.
    ASSERT_EQ(numbers.size(), ColorButtons().size());
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], static_cast<int>(i) + 1);
    for (int kind : {1, 5})
        EXPECT_TRUE(EditorKindOf(kind)->colorButtons.empty()) << kind;
}

// What each panel remembers right after it was filled: set only for the panel of the shown kind.
const std::array<std::function<const std::optional<ShownValue>&(const PanelStates&)>, 9> kShownOf =
    {[](const PanelStates& p) -> const auto& {return p.panel1.Shown;
} // namespace
, [](const PanelStates& p) -> const auto& {
    // The declared reference return type matters: a lambda returning a copy would leave the
    // std::function's reference dangling.
    return p.panel2.Shown;
}
, [](const PanelStates& p) -> const auto& {
    return p.panel3.Shown;
}
, [](const PanelStates& p) -> const auto& {
    return p.panel4.Shown;
}
, [](const PanelStates& p) -> const auto& {
    return p.panel5.Shown;
}
, [](const PanelStates& p) -> const auto& {
    return p.panel6.Shown;
}
, [](const PanelStates& p) -> const auto& {
    return p.panel7.Shown;
}
, [](const PanelStates& p) -> const auto& {
    return p.panel8.Shown;
}
, [](const PanelStates& p) -> const auto& {
    return p.panel9.Shown;
}
}; // namespace pelvar

TEST(EditorKinds, EachKindShowsItsOwnPanelOnly) {
    const std::array<const char*, 9> values = {
        "12",
        "FF0000",
        "FF0000 3",
        "FF0000 3/10m",
        "10 true",
        "solid 3 red solid 2 blue small white black false",
        "-2 red white black",
        "solid 3 red 1 black small white black false",
        "solid 3 red 1 black small white black false none 1"};
    for (int kind = 1; kind <= 9; ++kind) {
        // A new bench for each kind keeps a panel filled in an earlier round from counting as
        // shown.
        PanelBench bench;
        // Kind 9, the one with scale rows, is shown under skin version 14, the others under 12.
        bench.state.SkinVersion = kind == 9 ? 14 : 12;
        const int node = bench.Add(MakeEntry("E", kind, values[static_cast<size_t>(kind) - 1]));
        EditorKindOf(kind)->show(bench.state, bench.Entry(node), bench.panels, kStandardBrushItems);
        // For kind 3, panel 3 must hold a value and the other eight must be empty.
        for (int other = 1; other <= 9; ++other)
            EXPECT_EQ(kShownOf[static_cast<size_t>(other) - 1](bench.panels).has_value(),
                      other == kind)
                << "kind " << kind << ", panel " << other;
    }
}

} // namespace
} // namespace pelvar
