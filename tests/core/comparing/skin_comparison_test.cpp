#include "core/comparing/skin_comparison.h"
#include "core/model/text.h"
#include "core/reading/open_skin.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace pelvar {
namespace {

using Kind = Difference::Kind;

// A skin of each kind of line the comparison meets: general parameters with and without comment,
// a line no entry takes, polygons, a polyline and a point. UTF-8 here, cp1251 in the file.
constexpr const char* kSkin12 = "NAVITEL Skin Version 1.2\n"
                                "NAVITELSKINVERSION 1.2\n"
                                "BackgroundColor FFFFFF # фон\n"
                                "HouseEdgeColor 8C7864\n"
                                "UnknownParam 7\n"
                                "POLYGONS\n"
                                "02 0 -1 F0EAD8 black white\n"
                                "03 0 -1 E0E0E0 black white\n"
                                "POLYLINES\n"
                                "1 0 solid 5 FF0000 solid 3 00FF00 medium black white false\n"
                                "POINTS\n"
                                "2f00 0 7 000000 FFFFFF\n";

// A polyline with a definition for scale row 3 and a default one.
constexpr const char* kSkin14 = "NAVITEL Skin Version 1.4\n"
                                "NAVITELSKINVERSION 1.4\n"
                                "BackgroundColor FFFFFF\n"
                                "POLYGONS\n"
                                "POLYLINES\n"
                                "1 0 solid 4 FF0000 1 000000 medium black white false none 3\n"
                                "1 0 solid 6 FF0000 1 000000 medium black white false # главная\n"
                                "POINTS\n";

constexpr const char* kRow3 = "solid 4 FF0000 1 000000 medium black white false none 3";
constexpr const char* kDefault = "solid 6 FF0000 1 000000 medium black white false # главная";

std::string Changed(std::string text,
                    const std::vector<std::pair<std::string, std::string>>& changes) {
    for (const auto& [from, to] : changes) {
        const size_t at = text.find(from);
        if (at == std::string::npos)
            throw std::runtime_error("the skin has no \"" + from + "\"");
        text.replace(at, from.size(), to);
    }
    return text;
}

EditorState Loaded(const std::string& utf8, bool vga = true) {
    testing::TempDir dir;
    const std::string path = dir.Dir() + "skin.skin";
    std::ofstream(path, std::ios::binary) << Utf8ToCp1251(utf8);
    EditorState state;
    InitEditorState(state);
    state.DataDir = PELVAR_DATA_DIR;
    testing::RecordingPrompts prompts(vga);
    EXPECT_TRUE(OpenSkinFile(state, prompts, path)) << utf8;
    return state;
}

// A difference without its caption, texts in UTF-8.
struct Shown {
    Kind kind;
    std::string key;
    int row;
    std::optional<std::string> a;
    std::optional<std::string> b;
    bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& shown, std::ostream* os) {
    *os << '{' << static_cast<int>(shown.kind) << ' ' << shown.key << " row " << shown.row << ": "
        << shown.a.value_or("<none>") << " | " << shown.b.value_or("<none>") << '}';
}

std::optional<std::string> Utf8(const std::optional<std::string>& text) {
    return text ? std::optional(Cp1251ToUtf8(*text)) : std::nullopt;
}

std::vector<Shown> ShownDifferences(const EditorState& a, const EditorState& b) {
    std::vector<Shown> shown;
    for (const Difference& d : CompareSkins(a, b))
        shown.push_back({d.kind, Cp1251ToUtf8(d.key), d.row, Utf8(d.a), Utf8(d.b)});
    return shown;
}

struct ComparisonCase {
    const char* name;
    const char* skin;
    std::vector<std::pair<std::string, std::string>> changes; // text -> replacement, for B
    std::vector<Shown> differences;
};
void PrintTo(const ComparisonCase& c, std::ostream* os) {
    *os << c.name;
}

class Comparison : public ::testing::TestWithParam<ComparisonCase> {};

// A is the skin, B the skin changed; each difference is found, and only those, both ways round.
TEST_P(Comparison, FindsTheDifferencesOfB) {
    const EditorState a = Loaded(GetParam().skin);
    const EditorState b = Loaded(Changed(GetParam().skin, GetParam().changes));
    EXPECT_EQ(ShownDifferences(a, b), GetParam().differences);
    std::vector<Shown> reversed;
    for (const Shown& d : ShownDifferences(b, a))
        reversed.push_back({d.kind, d.key, d.row, d.b, d.a});
    EXPECT_EQ(reversed.size(), GetParam().differences.size());
    for (const Shown& d : GetParam().differences)
        EXPECT_NE(std::find(reversed.begin(), reversed.end(), d), reversed.end());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Comparison,
    ::testing::Values(
        ComparisonCase{"Same", kSkin12, {}, {}}, ComparisonCase{"Same14", kSkin14, {}, {}},
        // What a save may change: spacing, TABs, letter case of keys, codes and values.
        ComparisonCase{"SpacingLetterCaseAndSeparators",
                       kSkin12,
                       {{"BackgroundColor FFFFFF # фон", "backgroundcolor\tffffff  #   фон"},
                        {"02 0 -1 F0EAD8 black white", "02\t0 -1  f0ead8 BLACK white"},
                        {"UnknownParam 7", "unknownparam   7"},
                        {"2f00 0 7 000000 FFFFFF", "2F00 0 7\t000000 ffffff"}},
                       {}},
        // Reading keeps the last of two lines of one key; the dropped one is no difference.
        ComparisonCase{"DroppedDuplicate",
                       kSkin12,
                       {{"HouseEdgeColor", "HouseEdgeColor 111111\nHouseEdgeColor"}},
                       {}},
        ComparisonCase{"OneValue",
                       kSkin12,
                       {{"FFFFFF # фон", "000000 # фон"}},
                       {{Kind::Entry, "BackgroundColor", 0, "FFFFFF # фон", "000000 # фон"}}},
        ComparisonCase{"OneComment",
                       kSkin12,
                       {{"# фон", "# небо"}},
                       {{Kind::Entry, "BackgroundColor", 0, "FFFFFF # фон", "FFFFFF # небо"}}},
        ComparisonCase{
            "CommentOfAnObject",
            kSkin12,
            {{"03 0 -1 E0E0E0 black white", "03 0 -1 E0E0E0 black white # двор"}},
            {{Kind::Entry, "p03", 0, "-1 E0E0E0 black white", "-1 E0E0E0 black white # двор"}}},
        ComparisonCase{"ParameterOnlyInA",
                       kSkin12,
                       {{"HouseEdgeColor 8C7864\n", ""}},
                       {{Kind::Entry, "HouseEdgeColor", 0, "8C7864", std::nullopt}}},
        ComparisonCase{"ObjectOnlyInB",
                       kSkin12,
                       {{"POLYLINES\n", "04 0 -1 D0D0D0 black white\nPOLYLINES\n"}},
                       {{Kind::Entry, "p04", 0, std::nullopt, "-1 D0D0D0 black white"}}},
        // Changed, removed and added lines without entry: A's order, then the rest of B's.
        ComparisonCase{
            "UnboundLines",
            kSkin12,
            {{"UnknownParam 7", "UnknownParam 8\nOtherParam 1"}, {"2f00 0 7 000000 FFFFFF\n", ""}},
            {{Kind::Line, "UnknownParam", 0, "7", "8"},
             {Kind::Line, "2f00", 0, "7 000000 FFFFFF", std::nullopt},
             {Kind::Line, "OtherParam", 0, std::nullopt, "1"}}},
        ComparisonCase{"ScaleRowChanged",
                       kSkin14,
                       {{"solid 4 FF0000", "solid 5 FF0000"}},
                       {{Kind::Entry, "l1", 3, kRow3,
                         "solid 5 FF0000 1 000000 medium black white false none 3"}}},
        ComparisonCase{"ScaleRowAddedAndDefaultCommentChanged",
                       kSkin14,
                       {{"# главная",
                         "# дорога\n1 0 solid 5 FF0000 1 000000 medium black white false none 8"}},
                       {{Kind::Entry, "l1", 8, std::nullopt,
                         "solid 5 FF0000 1 000000 medium black white false none 8"},
                        {Kind::Entry, "l1", 30, kDefault,
                         "solid 6 FF0000 1 000000 medium black white false # дорога"}}},
        ComparisonCase{"CommentOfALowerScaleRow",
                       kSkin14,
                       {{"none 3", "none 3 # узкая"}},
                       {{Kind::Entry, "l1", 3, kRow3, std::string(kRow3) + " # узкая"}}},
        // A save drops a row that the next one repeats but for its scale mark, unless it has a
        // comment: the preview draws the next one at its scales.
        ComparisonCase{
            "RepeatedScaleRow",
            kSkin14,
            {{"none 3\n", "none 3\n1 0 solid 4 ff0000 1 000000 medium black white false none 2\n"}},
            {}},
        ComparisonCase{
            "RepeatedScaleRowWithComment",
            kSkin14,
            {{"none 3\n",
              "none 3\n1 0 solid 4 FF0000 1 000000 medium black white false none 2 # своя\n"}},
            {{Kind::Entry, "l1", 2, std::nullopt,
              "solid 4 FF0000 1 000000 medium black white false none 2 # своя"}}},
        ComparisonCase{"PolylineOnlyInA14",
                       kSkin14,
                       {{"1 0 solid 4", "1f 0 solid 4"}},
                       {{Kind::Entry, "l1", 3, kRow3, std::nullopt},
                        {Kind::Entry, "l1f", 3, std::nullopt,
                         "solid 4 FF0000 1 000000 medium black white false none 3"}}}),
    [](const ::testing::TestParamInfo<ComparisonCase>& info) {
        return std::string(info.param.name);
    });

// Before 1.4 an entry holds the first line of its object; a second line of the code, which
// reading keeps when only one of the two has a comment and a save writes back, is compared as a
// line of its own.
TEST(ComparisonOfLines, ASecondLineOfACodeIsALineOfItsOwn) {
    const std::string skin =
        Changed(kSkin12, {{"false\n", "false\n1f 0 solid 5 FF0000 solid 3 00FF00 medium black "
                                      "white false\n1f 0 solid 6 FF0000 solid 3 00FF00 medium "
                                      "black white false # two\n"}});
    const std::vector<Shown> expected = {
        {Kind::Line, "1f", 0, "solid 6 FF0000 solid 3 00FF00 medium black white false # two",
         "solid 7 FF0000 solid 3 00FF00 medium black white false # two"}};
    EXPECT_EQ(ShownDifferences(Loaded(skin), Loaded(Changed(skin, {{"solid 6", "solid 7"}}))),
              expected);
}

// Entries come in the order of the trees: one that only B has stands where B's tree shows it.
TEST(ComparisonOrder, FollowsTheTreesWithEntriesOfOneFileInTheirPlace) {
    const EditorState a = Loaded(
        Changed(kSkin12, {{"HouseEdgeColor 8C7864\n", "ArrowFillColor 4060C0\nLogPixel 1\n"}}));
    const EditorState b = Loaded(
        Changed(kSkin12, {{"FFFFFF", "000000"}, {"UnknownParam 7", "UnknownParam 7\nLogPixel 2"}}));
    std::vector<std::pair<std::string, std::string>> order;
    for (const Difference& d : CompareSkins(a, b))
        order.emplace_back(d.key, Cp1251ToUtf8(d.caption));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"BackgroundColor", "Цвет фона карты"},
        {"HouseEdgeColor", "Цвет контура зданий"},
        {"ArrowFillColor", "Цвет заливки стрелок одностороннего движения"},
        {"LogPixel", "Размер логического пикселя (1 - QVGA, 2 - VGA)"}};
    EXPECT_EQ(order, expected);
}

// Files of two versions compare by the keys both catalogues hold: ActiveRouteColor1 is a general
// parameter of 1.2 only, so it is left out; the versions come first.
TEST(ComparisonOfVersions, ComparesTheSharedKeysAfterANoteOfTheVersions) {
    const EditorState a =
        Loaded(Changed(kSkin12, {{"UnknownParam 7", "ActiveRouteColor1 800080 2/10m"}}));
    const EditorState b =
        Loaded(Changed(kSkin12, {{"1.2", "1.3"},
                                 {"1.2", "1.3"},
                                 {"UnknownParam 7\n", ""},
                                 {"solid 5 FF0000 solid 3 00FF00 medium black white false",
                                  "solid 3 00FF00 1 FF0000 medium black white false none"}}));
    const std::vector<Shown> expected = {
        {Kind::Versions, "", 0, "1.2", "1.3"},
        {Kind::Entry, "l1", 0, "solid 5 FF0000 solid 3 00FF00 medium black white false",
         "solid 3 00FF00 1 FF0000 medium black white false none"},
        {Kind::Line, "NAVITEL", 0, "Skin Version 1.2", "Skin Version 1.3"},
        {Kind::Line, "NAVITELSKINVERSION", 0, "1.2", "1.3"}};
    EXPECT_EQ(ShownDifferences(a, b), expected);
}

// Against a 1.4 file, the one definition of an earlier version's polyline stands in the default
// row, where a 1.4 file puts a line without scale number.
TEST(ComparisonOfVersions, AnEarlierPolylineIsTheDefaultRowOfA14One) {
    const std::string skin13 =
        Changed(kSkin14, {{"1.4", "1.3"}, {"1.4", "1.3"}, {std::string(kRow3) + "\n1 0 ", ""}});
    const std::vector<Shown> expected = {
        {Kind::Versions, "", 0, "1.3", "1.4"},
        {Kind::Entry, "l1", 3, std::nullopt, kRow3},
        {Kind::Line, "NAVITEL", 0, "Skin Version 1.3", "Skin Version 1.4"},
        {Kind::Line, "NAVITELSKINVERSION", 0, "1.3", "1.4"}};
    EXPECT_EQ(ShownDifferences(Loaded(skin13), Loaded(kSkin14)), expected);
}

// A two-variant 1.1 value is compared as the file holds it, both variants, whichever the files
// were loaded for: a change of the other variant is a change of the file.
TEST(ComparisonOfVariants, TwoVariantValuesCompareWithBothVariants) {
    const std::string skin = "NAVITEL Skin Version 1.1\n"
                             "NAVITELSKINVERSION 1.1\n"
                             "JamNo 00C000 4 7\n"
                             "POLYGONS\n"
                             "POLYLINES\n"
                             "1 0 solid 6 12 A05000 solid 5 10 FFA040 medium 000000 FFFFFF false\n"
                             "POINTS\n";
    const std::string changed =
        Changed(skin, {{"00C000 4 7", "00C000 3 7"}, {"solid 6", "solid 8"}});
    const std::vector<Shown> expected = {
        {Kind::Entry, "JamNo", 0, "00C000 4 7", "00C000 3 7"},
        {Kind::Entry, "l1", 0, "solid 6 12 A05000 solid 5 10 FFA040 medium 000000 FFFFFF false",
         "solid 8 12 A05000 solid 5 10 FFA040 medium 000000 FFFFFF false"}};
    for (const bool vga : {true, false}) {
        SCOPED_TRACE(vga ? "VGA" : "QVGA");
        EXPECT_EQ(ShownDifferences(Loaded(skin, vga), Loaded(changed, vga)), expected);
        EXPECT_EQ(ShownDifferences(Loaded(skin, vga), Loaded(skin, vga)), std::vector<Shown>{});
    }
}

} // namespace
} // namespace pelvar
