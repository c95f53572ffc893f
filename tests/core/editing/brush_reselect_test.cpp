/*
 * Checks which picker item a stored brush value selects once the picker has been rebuilt with
 * another number of items. Each case adds one kind 7 entry to a bench, passes the new item count
 * to ReselectBrush and compares the item and the warning. Item 0 stands for -2, item 1 for -1 and
 * brush n sits at item n + 2, so a picker of 29 items ends at brush 26.
 */
#include "core/editing/brush_reselect.h"

#include "tests/core/support/panel_bench.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar {
namespace {

using testing::Cp;
using testing::MakeEntry;
using testing::PanelBench;

struct ReselectCase {
    const char* name;
    const char* value;
    int items; // of the rebuilt picker
    int item;  // selected afterwards
    const char* shown; // "Индекс = ..., Макс. в списке = ..." of the warning; null: no warning
};
void PrintTo(const ReselectCase& c, std::ostream* os) {
    *os << c.name;
}

class Reselect : public ::testing::TestWithParam<ReselectCase> {};

TEST_P(Reselect, SelectsTheBrushOrWarnsBeyondTheList) {
    const ReselectCase& c = GetParam();
    PanelBench bench;
    const int node = bench.Add(MakeEntry("4e", 7, c.value));
    const BrushReselection chosen = ReselectBrush(bench.state, node, c.items);
    EXPECT_EQ(chosen.item, c.item);
    if (!c.shown) {
        EXPECT_EQ(chosen.warning, "");
        return;
    }
    EXPECT_EQ(chosen.warning, Cp(std::string("Индекс для шаблона кисти заливки выбранного "
                                             "полигона\n\rбольше, чем в списке шаблонов!\n\r") +
                                 c.shown + "\n\rИндекс будет установлен равным -2 (Нет заливки)"));
    EXPECT_EQ(bench.Entry(node).Values[1], c.value) << "the value waits for an edit";
}

// With 7 items the largest index is 7 - 3 = 4, so 4 selects item 6, while 6 warns and falls back
// to item 0. $1B is 27, above 26, and the warning quotes it as written. Empty, non-numeric and
// below -2 values select item 0 silently.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reselect,
    ::testing::Values(
        ReselectCase{"Pattern", "6 D4EBC0 000000 FFFFFF", 29, 8, nullptr},
        ReselectCase{"LastStandard", "26 D4EBC0 000000 FFFFFF", 29, 28, nullptr},
        ReselectCase{"Thirty", "30 D4EBC0 000000 FFFFFF", 29, 0,
                     "Индекс = 30, Макс. в списке = 26"},
        ReselectCase{"BeyondAShortStrip", "6 D4EBC0", 7, 0, "Индекс = 6, Макс. в списке = 4"},
        ReselectCase{"LastOfAShortStrip", "4 D4EBC0", 7, 6, nullptr},
        ReselectCase{"WrittenInHex", "$1B D4EBC0", 29, 0, "Индекс = $1B, Макс. в списке = 26"},
        ReselectCase{"AfterSpacesAndBeforeATab", "  3\tD4EBC0", 29, 5, nullptr},
        ReselectCase{"OwnColor", "-1 D4EBC0", 3, 1, nullptr},
        ReselectCase{"NoFill", "-2 D4EBC0", 29, 0, nullptr},
        ReselectCase{"Empty", "", 29, 0, nullptr},
        ReselectCase{"NoInteger", "x D4EBC0", 29, 0, nullptr},
        ReselectCase{"BelowNoFill", "-3 D4EBC0", 29, 0, nullptr}),
    [](const ::testing::TestParamInfo<ReselectCase>& info) {
        return std::string(info.param.name);
    });

// The stored 30 would warn in a picker of 29 items, so the empty warning shows that node -1 reads
// no entry.
TEST(Reselect, WithoutShownEntryTheFirstItem) {
    PanelBench bench;
    bench.Add(MakeEntry("4e", 7, "30 D4EBC0"));
    const BrushReselection chosen = ReselectBrush(bench.state, -1, 29);
    EXPECT_EQ(chosen.item, 0);
    EXPECT_EQ(chosen.warning, "");
}

} // namespace
} // namespace pelvar
