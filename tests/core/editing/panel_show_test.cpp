/*
 * Checks how ShowCurrentItem fills the panel that belongs to an entry's kind, and how colour words
 * become swatches. A test puts an entry into a PanelBench, may bind it to a file line, shows its
 * node and reads the panel's fields back. The expectations keep three forms of an entry apart: the
 * catalogue default, the line as the file has it, and the current value. Tables of cases build a
 * new bench for each case, so nothing shown earlier can carry over.
 */
#include "core/editing/panel_show.h"

#include "core/editing/swatch.h"
#include "tests/core/support/panel_bench.h"
#include "tests/core/support/reading_support.h"

#include <gtest/gtest.h>

namespace pelvar {
namespace {

using testing::Cp;
using testing::ItemSpec;
using testing::MakeEntry;
using testing::PanelBench;
using testing::Specs;

// Five digits, a digit outside the hexadecimal range and a word that is not a known colour name
// give an empty result, just as none and a missing word do.
TEST(SwatchColor, ClearsForWhatIsNoColor) {
    for (const char* word : {"none", "", "FFFFF", "12345G", "purple"})
        EXPECT_FALSE(SwatchColor(word).has_value()) << word;
}

TEST(SwatchColor, PaintsCodesAndNames) {
    EXPECT_EQ(SwatchColor("dkgreen"), (RgbColor{0x00, 0x88, 0x00}));
    EXPECT_EQ(SwatchColor("00ff00"), (RgbColor{0x00, 0xFF, 0x00}));
    EXPECT_EQ(SwatchColor("FF8000"), (RgbColor{0xFF, 0x80, 0x00}));
}

// The three lines have separate sources: the default 10, the bound file text with its own spelling
// of the key, and the current 12. The file line keeps its comment, while the current line leaves
// it to Edit29, leading space included.
TEST(ShowCurrentItem, Kind1ShowsTheThreeLines) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("FontSize", 1, "12", "10", " big"));
    bench.Bind(node, "fontsize", {"12 # big"});
    bench.Show(node);
    const Panel1State& p = bench.panels.panel1;
    EXPECT_EQ(p.Edit1, "12");
    EXPECT_EQ(p.Label17, "FontSize 10");
    EXPECT_EQ(p.Label19, "fontsize 12 # big");
    EXPECT_EQ(p.Label21, "FontSize 12");
    EXPECT_EQ(p.Edit29, " big");
}

// FF0000 is turned into red for the current value alone. The default and the file line stay as
// written, down to the lower case of ff0000.
TEST(ShowCurrentItem, Kind2ShowsNamesAndSwatches) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("Back", 2, "FF0000", "FFFFFF"));
    bench.Bind(node, "Back", {"ff0000 # red"});
    bench.Show(node);
    const Panel2State& p = bench.panels.panel2;
    EXPECT_EQ(p.Edit2, "red");
    EXPECT_EQ(p.Label23, "Back FFFFFF");
    EXPECT_EQ(p.Label25, "Back ff0000 # red");
    EXPECT_EQ(p.Label27, "Back red");
    EXPECT_EQ(p.Label9, "FFFFFF");
    EXPECT_EQ(p.Label76, "ff0000");
    EXPECT_EQ(p.Label77, "red");
}

// The first entry has no file line; the second has one, but the file counts as not loaded. Either
// way the file line is empty, and the second still shows its default.
TEST(ShowCurrentItem, WithoutFileItemTheFileLineIsEmptyAndItsSwatchCleared) {
    PanelBench bench;
    const int absent = bench.Add(MakeEntry("Back", 2, "FF0000", "FFFFFF"));
    const int unloaded = bench.Add(MakeEntry("Edge", 4, "FF0000 3", "000000 1"));
    bench.Bind(unloaded, "Edge", {"FF0000 3"});
    bench.state.FileLoaded = false;
    // Old text in the labels proves that the fill clears them; labels that start empty would pass
    // even if it skipped them.
    bench.panels.panel2.Label25 = "stale";
    bench.panels.panel2.Label76 = "stale";
    bench.Show(absent);
    EXPECT_EQ(bench.panels.panel2.Label25, "");
    EXPECT_EQ(bench.panels.panel2.Label76, "");
    bench.Show(unloaded);
    EXPECT_EQ(bench.panels.panel4.Label13, "");
    EXPECT_EQ(bench.panels.panel4.Label82, "");
    EXPECT_EQ(bench.panels.panel4.Label11, "Edge 000000 1");
}

// Entries of six kinds can share one bench because each fills its own panel. The same FF0000 turns
// into red in panels 2 and 4 and stays a code in the other four.
TEST(ShowCurrentItem, ColorNamesOnlyInKinds2And4) {
    PanelBench bench;
    const int k2 = bench.Add(MakeEntry("A", 2, "FF0000"));
    const int k3 = bench.Add(MakeEntry("B", 3, "FF0000 2"));
    const int k4 = bench.Add(MakeEntry("C", 4, "FF0000 2"));
    const int k6 = bench.Add(MakeEntry("D", 6,
                                       "solid 2 FF0000 solid 1 FF0000 small FF0000 "
                                       "FF0000 false"));
    const int k7 = bench.Add(MakeEntry("E", 7, "-1 FF0000 FF0000 FF0000"));
    const int k8 = bench.Add(MakeEntry("F", 8,
                                       "solid 2 FF0000 1 FF0000 small FF0000 FF0000 "
                                       "false FF0000"));
    for (int node : {k2, k3, k4, k6, k7, k8})
        bench.Show(node);
    EXPECT_EQ(bench.panels.panel2.Edit2, "red");
    EXPECT_EQ(bench.panels.panel4.Edit4, "red");
    EXPECT_EQ(bench.panels.panel3.Edit3, "FF0000");
    EXPECT_EQ(bench.panels.panel3.Label33, "B FF0000 2");
    EXPECT_EQ(bench.panels.panel6.Edit7, "FF0000");
    EXPECT_EQ(bench.panels.panel7.Edit17, "FF0000");
    EXPECT_EQ(bench.panels.panel8.Edit18, "FF0000");
    EXPECT_EQ(bench.panels.panel8.Edit23, "FF0000");
}

struct WidthCase {
    std::string value;
    std::string pixels;
    std::string metres;
    std::string line;
};

TEST(ShowCurrentItem, Kind4SplitsTheWidth) {
    // The width is cut at the slash and its final m dropped: 3/10m gives 3 and 10, and without a
    // slash the metres stay empty. The current line joins the two parts again.
    const std::vector<WidthCase> cases = {
        {"FF0000 3/10m", "3", "10", "W red 3/10m"},
        {"FF0000 3", "3", "", "W red 3"},
        {"123456 4/1.5m", "4", "1.5", "W 123456 4/1.5m"},
        // A missing width shows the neutral width, which an edit then writes.
        {"FF0000", "0", "", "W red 0"},
    };
    for (const WidthCase& c : cases) {
        PanelBench bench;
        const int node = bench.Add(MakeEntry("W", 4, c.value));
        bench.Show(node);
        EXPECT_EQ(bench.panels.panel4.JvSpinEdit2, c.pixels) << c.value;
        EXPECT_EQ(bench.panels.panel4.Edit36, c.metres) << c.value;
        EXPECT_EQ(bench.panels.panel4.Label15, c.line) << c.value;
    }
}

// The current line has the flag as true or false whatever word was read, so "12 yes" shows as "12
// true". A missing flag word counts as false.
TEST(ShowCurrentItem, Kind5FlagWords) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"1", true}, {"yes", true}, {"TRUE", true}, {"false", false}, {"0", false}, {"", false}};
    for (const auto& [flag, checked] : cases) {
        PanelBench bench;
        const int node = bench.Add(MakeEntry("Size", 5, "12 " + flag));
        bench.Show(node);
        EXPECT_EQ(bench.panels.panel5.CheckBox1, checked) << flag;
        EXPECT_EQ(bench.panels.panel5.Label40,
                  std::string("Size 12 ") + (checked ? "true" : "false"))
            << flag;
    }
}

// The default is written in another layout than the value: it has one style word, and its first
// stroke belongs to the second group of controls. So AAAAAA goes to Label87, in the group of the
// file's 666666, and BBBBBB to Label84, in the group of 555555. Reading the default by the value's
// word positions would put the wrong words in the swatches.
TEST(ShowCurrentItem, Kind6DefaultSwatchesReadTheCatalogueLayout) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("1", 6,
                                         "solid 2 111111 dash 3/5m 222222 medium 333333 "
                                         "444444 true",
                                         "solid 2 AAAAAA 1 BBBBBB medium CCCCCC DDDDDD false"));
    bench.Bind(node, "1", {"solid 2 555555 solid 1 666666 small 777777 888888 false"});
    bench.Show(node);
    const Panel6State& p = bench.panels.panel6;
    EXPECT_EQ(p.Label84, "BBBBBB");
    EXPECT_EQ(p.Label87, "AAAAAA");
    EXPECT_EQ(p.Label90, "CCCCCC");
    EXPECT_EQ(p.Label93, "DDDDDD");
    EXPECT_EQ(p.Label85, "555555");
    EXPECT_EQ(p.Label88, "666666");
    EXPECT_EQ(p.Label91, "777777");
    EXPECT_EQ(p.Label94, "888888");
    EXPECT_EQ(p.Edit11, Cp("сплошная"));
    EXPECT_EQ(p.ComboBox1, 2);
    EXPECT_EQ(p.JvSpinEdit4, "2");
    EXPECT_EQ(p.Edit9, "");
    EXPECT_EQ(p.Edit7, "111111");
    EXPECT_EQ(p.Label86, "111111");
    EXPECT_EQ(p.Edit12, Cp("тире"));
    EXPECT_EQ(p.ComboBox2, 3);
    EXPECT_EQ(p.JvSpinEdit5, "3");
    EXPECT_EQ(p.Edit10, "5");
    EXPECT_EQ(p.Edit13, "medium");
    EXPECT_EQ(p.ComboBox3, 1);
    EXPECT_EQ(p.Edit15, "444444");
    EXPECT_TRUE(p.CheckBox2);
}

// These file lines have two numbers between style and colour, so the colours are words 4 and 8
// instead of 3 and 6. Read by the other layout, the first swatch would show 2. The test sets both
// SkinVersion 11 and the entry's SpecFor11.
TEST(ShowCurrentItem, Kind6FileSwatchesOfTwoVariant11Lines) {
    PanelBench bench;
    bench.state.SkinVersion = 11;
    TRecItem entry = MakeEntry("1", 6, "solid 2 111111 solid 1 222222 small 333333 444444 false");
    entry.SpecFor11 = true;
    const int node = bench.Add(entry);
    bench.Bind(node, "1", {"solid 1 2 555555 solid 1 2 666666 small 777777 888888 false"});
    bench.Show(node);
    EXPECT_EQ(bench.panels.panel6.Label85, "555555");
    EXPECT_EQ(bench.panels.panel6.Label88, "666666");
    EXPECT_EQ(bench.panels.panel6.Label91, "777777");
    EXPECT_EQ(bench.panels.panel6.Label94, "888888");
}

// An unknown style falls back to index 0, while an unknown font size keeps its text and selects
// nothing in the list. DOT is found despite its capitals.
TEST(ShowCurrentItem, UnknownStyleAndFontSizeWords) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("1", 6, "wavy 2 111111 DOT 1 222222 large 3 4 false"));
    bench.Show(node);
    const Panel6State& p = bench.panels.panel6;
    EXPECT_EQ(p.Edit11, Cp("нет"));
    EXPECT_EQ(p.ComboBox1, 0);
    EXPECT_EQ(p.Edit12, Cp("точки"));
    EXPECT_EQ(p.ComboBox2, 4);
    EXPECT_EQ(p.Edit13, "large");
    EXPECT_EQ(p.ComboBox3, -1);
}

struct BrushCase {
    std::string brush;
    int items;
    int index;
    bool warns;
};

// The list position is the brush number plus 2, so a list of n items reaches up to brush n - 3:
// with 5 items brush 2 lands on 4, the last position, and brush 5 would need 7. A number outside
// the list, or text that is no number, falls back to position 0 with a warning. A missing value
// goes to 0 too, but without one.
TEST(ShowCurrentItem, Kind7BrushIndex) {
    const std::vector<BrushCase> cases = {
        {"-2", kStandardBrushItems, 0, false},
        {"-1", kStandardBrushItems, 1, false},
        {"0", kStandardBrushItems, 2, false},
        {"26", kStandardBrushItems, 28, false},
        {"27", kStandardBrushItems, 0, true},
        {"5", 5, 0, true},
        {"2", 5, 4, false},
        {"abc", kStandardBrushItems, 0, true},
        {"-3", kStandardBrushItems, 0, true},
        {"", kStandardBrushItems, 0, false},
    };
    for (const BrushCase& c : cases) {
        PanelBench bench;
        const std::string value = c.brush.empty() ? "" : c.brush + " 888888 black white";
        const int node = bench.Add(MakeEntry("0b", 7, value));
        // Stands for a warning left by an earlier entry, so the cases without a warning also prove
        // that it is cleared.
        bench.panels.panel7.BrushWarning = "stale";
        bench.Show(node, c.items);
        EXPECT_EQ(bench.panels.panel7.JvImageComboBox1, c.index) << c.brush;
        EXPECT_EQ(!bench.panels.panel7.BrushWarning.empty(), c.warns) << c.brush;
    }
}

// The maximum named is the highest brush number, 26, not the list position 28 it stands at.
TEST(ShowCurrentItem, Kind7WarningText) {
    PanelBench bench;
    const int node = bench.Add(MakeEntry("0b", 7, "27 888888 black white"));
    bench.Show(node);
    EXPECT_EQ(bench.panels.panel7.BrushWarning,
              Cp("В загруженном конфигурационном файле\n\r"
                 "индекс для шаблона кисти заливки выбранного полигона\n\r"
                 "больше, чем в списке шаблонов!\n\r"
                 "Индекс = 27, Макс. в списке = 26\n\r"
                 "Индекс будет установлен равным -2 (Нет заливки)"));
}

// Text that is no number and a number below -2 get another message than a number that is too
// large: it quotes the word as written and names no maximum.
TEST(ShowCurrentItem, Kind7WarningTextForNoBrushValue) {
    for (const std::string brush : {"x1", "-3"}) {
        PanelBench bench;
        const int node = bench.Add(MakeEntry("0b", 7, brush + " 888888 black white"));
        bench.Show(node);
        EXPECT_EQ(bench.panels.panel7.BrushWarning,
                  Cp("В загруженном конфигурационном файле\n\r"
                     "индекс для шаблона кисти заливки выбранного полигона\n\r"
                     "не является допустимым!\n\r"
                     "Индекс = " +
                     brush + "\n\rИндекс будет установлен равным -2 (Нет заливки)"))
            << brush;
        EXPECT_EQ(bench.panels.panel7.JvImageComboBox1, 0) << brush;
    }
}

TEST(ShowCurrentItem, Kind8NoColorBox) {
    const std::vector<std::pair<std::string, bool>> cases = {
        // A missing outline colour shows the neutral one of a place that allows "none".
        {"none", true},
        {"NoNe", true},
        {"000000", false},
        {"", true}};
    for (const auto& [outline, none] : cases) {
        PanelBench bench;
        const int node = bench.Add(
            MakeEntry("1", 8, "solid 2 red 1 " + outline + " small black white false", "", ""));
        // The value is cut off before the outline, so that the word is really missing; an empty
        // word in the middle would leave just a wider gap between 1 and small.
        if (outline.empty())
            bench.Entry(node).Values[1] = "solid 2 red 1";
        bench.Show(node);
        EXPECT_EQ(bench.panels.panel8.CheckBox4, none) << outline;
        EXPECT_EQ(bench.panels.panel8.SpeedButton12Enabled, !none) << outline;
    }
}

// The colours of the three lines differ from one another, so a swapped pair of words shows up as a
// failure. 3/10m and 1/2m are split as in kind 4, and the 7 after the last colour goes to Edit27.
TEST(ShowCurrentItem, Kind8FillsEveryControl) {
    PanelBench bench;
    const int node =
        bench.Add(MakeEntry("1", 8, "dash 3/10m FF0000 1/2m none small 111111 222222 yes 333333 7",
                            "solid 1 AAAAAA 1 BBBBBB medium CCCCCC DDDDDD false EEEEEE", " c"));
    bench.Bind(node, "1", {"null 1 121212 1 343434 small 565656 787878 false 909090 # x"});
    bench.Show(node);
    const Panel8State& p = bench.panels.panel8;
    EXPECT_EQ(p.Edit20, Cp("тире"));
    EXPECT_EQ(p.ComboBox4, 3);
    EXPECT_EQ(p.JvSpinEdit6, "3");
    EXPECT_EQ(p.Edit19, "10");
    EXPECT_EQ(p.Edit18, "FF0000");
    EXPECT_EQ(p.JvSpinEdit7, "1");
    EXPECT_EQ(p.Edit22, "2");
    EXPECT_EQ(p.Edit21, "none");
    EXPECT_EQ(p.Edit24, "small");
    EXPECT_EQ(p.ComboBox6, 0);
    EXPECT_EQ(p.Edit25, "111111");
    EXPECT_EQ(p.Edit26, "222222");
    EXPECT_TRUE(p.CheckBox3);
    EXPECT_EQ(p.Edit23, "333333");
    EXPECT_EQ(p.Edit27, "7");
    EXPECT_EQ(p.Edit28, " c");
    // The labels run in threes for default, file and current value: 105, 106 and 107 belong to the
    // first colour, 108 to 110 to the outline, and so on up to 119. The word none appears as text
    // although it is no colour.
    const std::vector<std::pair<std::string, std::string>> swatches = {
        {p.Label105, "AAAAAA"}, {p.Label108, "BBBBBB"}, {p.Label111, "CCCCCC"},
        {p.Label114, "DDDDDD"}, {p.Label117, "EEEEEE"}, {p.Label106, "121212"},
        {p.Label109, "343434"}, {p.Label112, "565656"}, {p.Label115, "787878"},
        {p.Label118, "909090"}, {p.Label107, "FF0000"}, {p.Label110, "none"},
        {p.Label113, "111111"}, {p.Label116, "222222"}, {p.Label119, "333333"}};
    for (const auto& [shown, expected] : swatches)
        EXPECT_EQ(shown, expected);
}

// Every kind, filled from an entry with a file line: the state is read only, but the file lines'
// parts are shared with the section lists, so they must come out as they went in.
TEST(ShowCurrentItem, FillingLeavesTheFileLinesAsTheyWere) {
    PanelBench bench;
    const std::vector<TRecItem> entries = {
        MakeEntry("A", 1, "12", "1", " c"),
        MakeEntry("B", 2, "000000", "FFFFFF", " c"),
        MakeEntry("C", 3, "FF0000 2", "000000 1", " c"),
        MakeEntry("D", 4, "FF0000 2/1m", "000000 1", " c"),
        MakeEntry("E", 5, "12 yes", "10 false", " c"),
        MakeEntry("F", 6, "solid 2 FF0000 solid 1 000000 small black white 1", "", " c"),
        MakeEntry("G", 7, "27 FF0000 black white", "", " c"),
        MakeEntry("H", 8, "solid 2 FF0000 1 none small black white 1 black 3", "", " c"),
        MakeEntry("I", 9, "", "", " c"),
        MakeEntry("J", 0, "x", "", " c"),
    };
    std::vector<int> nodes;
    for (const TRecItem& entry : entries) {
        nodes.push_back(bench.Add(entry));
        bench.Bind(nodes.back(), entry.NAME, {entry.Values[1] + " # c"});
    }
    // Kind 9 holds its values by scale row, so this entry gets one in row 4, Values[5], whose last
    // word is 5 as well.
    bench.Entry(nodes[8]).Values[5] = "solid 2 FF0000 1 none small black white 1 black 5";
    // Taken after the binding and before the first Show, so a difference can come from the filling
    // alone.
    const std::vector<ItemSpec> before = Specs(bench.state.SkinLines);
    for (int node : nodes)
        bench.Show(node);
    EXPECT_EQ(Specs(bench.state.SkinLines), before);
}

// A kind with no panel, a negative node and a node past the end of the tree leave the panel's text
// alone. EntryOfNode answers 0 for no entry, as entries count from 1.
TEST(ShowCurrentItem, NoPanelForOtherKindsOrNodes) {
    PanelBench bench;
    const int other = bench.Add(MakeEntry("X", 10, "5"));
    bench.panels.panel1.Edit1 = "kept";
    bench.Show(other);
    bench.Show(-1);
    bench.Show(500);
    EXPECT_EQ(bench.panels.panel1.Edit1, "kept");
    EXPECT_EQ(EntryOfNode(bench.state, -1), 0);
    EXPECT_EQ(EntryOfNode(bench.state, other), 1);
}

} // namespace
} // namespace pelvar
