// Each fixture skin read end to end: SkinLines with every key and part, the header indexes,
// and the section lists it is rebuilt from. Texts here are UTF-8; the files are code page 1251.
#include "core/reading/skin_reader.h"

#include "core/model/text.h"
#include "tests/core/support/reading_support.h"
#include "tests/core/support/recording_prompts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar {
namespace {

using testing::ItemSpec;
using testing::RecordingPrompts;

struct FixtureCase {
    const char* file;
    // Major and minor digits joined into one number: 1.1 becomes 11 and 1.4 becomes 14.
    int version;
    // Zero-based place of the POLYGONS header in items. In kV11 the general lines take places 0 to
    // 23, so the header stands at 24. Adding a general line to a case moves this index and the two
    // below it by one.
    int polygonsLine;
    // Place of the POLYLINES header, which counts the polygon items and their header too: in kV11
    // six polygons follow the header at 24, so this is 24 + 1 + 6 = 31.
    int polylinesLine;
    // Place of the POINTS header, found the same way: in kV11 five polylines follow the header at
    // 31, giving 31 + 1 + 5 = 37.
    int pointsLine;
    // The whole of SkinLines in order. Part 0 is "-1" for general lines and section headers and
    // "0" for object lines. Part 1 is the rest of the line with its trailing "#" comment kept, or
    // an empty string for a header. Only the 1.4 case has items with more than two parts.
    std::vector<ItemSpec> items;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

// Lines here carry their sizes in pairs, such as "solid 6 12" or "0000FF 8 16", and both numbers
// must stay in the text of the part. ARROWJAMNO is expected in capitals while its neighbours are
// in mixed case, so a reader that changed the case of keys would fail. Codes 01 to 03 and 2f00 to
// 2f02 are separate items with equal texts, the comment repeated in each.
const FixtureCase kV11 = {
    "v11.skin",
    11,
    24,
    31,
    37,
    {
        {"NAVITEL", {"-1", "Skin Version 1.1"}},
        {"NAVITELSKINVERSION", {"-1", "1.1"}},
        {"BackgroundColor", {"-1", "FFFFFF # цвет фона карты"}},
        {"HouseEdgeColor", {"-1", "8C7864"}},
        {"ArrowFillColor", {"-1", "4060C0"}},
        {"ArrowEdgeColor", {"-1", "FFFFFF"}},
        {"SelectedObjectColor", {"-1", "FF0000 3"}},
        {"ScaleBarColor", {"-1", "000000 2"}},
        {"PosCursorColor", {"-1", "0000FF 8 16"}},
        {"ActiveRouteColor1", {"-1", "800080 1 2 # активный маршрут"}},
        {"ActiveRouteColor2", {"-1", "FF00FF 4 8"}},
        {"ManualRouteColor1", {"-1", "004080 1 2"}},
        {"ManualRouteColor2", {"-1", "0080FF 4 8"}},
        {"TrackColor", {"-1", "0000FF"}},
        {"JamHigh", {"-1", "FF0000 3 6"}},
        {"BorderJamHigh", {"-1", "800000 1 1"}},
        {"ArrowJamHigh", {"-1", "FFFFFF"}},
        {"JamNo", {"-1", "00C000 3 6"}},
        {"BorderJamNo", {"-1", "006000 1 1"}},
        {"ARROWJAMNO", {"-1", "FFFFFF"}},
        {"TrackBarStyle", {"-1", "1"}},
        {"MediumRotatedFont", {"-1", "27 false"}},
        {"DlgBgColor1", {"-1", "FFFFFF"}},
        {"DlgBgColor2", {"-1", "C8D2E6"}},
        {"POLYGONS", {"-1", ""}},
        {"01", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"02", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"03", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"4e", {"0", "6 D4EBC0 000000 FFFFFF"}},
        {"50", {"0", "-1 B4D79B 000000 FFFFFF"}},
        {"6c", {"0", "-1 D9D0C9 000000 FFFFFF"}},
        {"POLYLINES", {"-1", ""}},
        {"1", {"0", "solid 6 12 A05000 solid 5 10 FFA040 medium 000000 FFFFFF false"}},
        {"2", {"0", "solid 5 10 A07828 solid 4 8 FFC850 medium 000000 FFFFFF false"}},
        {"6", {"0", "solid 3 5 B4B4B4 solid 2 4 FFFFFF small 000000 FFFFFF false"}},
        {"14", {"0", "none 0 0 000000 dash 1 2 505050 small 000000 FFFFFF false"}},
        {"1f", {"0", "none 0 0 000000 solid 2 4 6EA0DC medium 000000 FFFFFF false # река"}},
        {"POINTS", {"-1", ""}},
        {"2a00", {"0", "5 000000 FFFFFF"}},
        {"2f00", {"0", "7 000000 FFFFFF # АЗС"}},
        {"2f01", {"0", "7 000000 FFFFFF # АЗС"}},
        {"2f02", {"0", "7 000000 FFFFFF # АЗС"}},
    }};

// The same version as kV11 with one size where that case has two: "solid 12 A05000" against "solid
// 6 12 A05000". Both forms must read as version 11 with the text left alone, so the reader may
// neither fill in a missing size nor drop one. POINTS has a single object, which makes 33 items in
// all.
const FixtureCase kV11Single = {
    "v11_single.skin",
    11,
    19,
    25,
    31,
    {
        {"NAVITEL", {"-1", "Skin Version 1.1"}},
        {"NAVITELSKINVERSION", {"-1", "1.1"}},
        {"BackgroundColor", {"-1", "FFFFFF # цвет фона карты"}},
        {"HouseEdgeColor", {"-1", "8C7864"}},
        {"SelectedObjectColor", {"-1", "FF0000 3"}},
        {"PosCursorColor", {"-1", "0000FF 16"}},
        {"ActiveRouteColor1", {"-1", "800080 2"}},
        {"ActiveRouteColor2", {"-1", "FF00FF 8"}},
        {"ManualRouteColor1", {"-1", "004080 2"}},
        {"ManualRouteColor2", {"-1", "0080FF 8"}},
        {"TrackColor", {"-1", "0000FF"}},
        {"JamHigh", {"-1", "FF0000 6"}},
        {"BorderJamHigh", {"-1", "800000 1"}},
        {"ArrowJamHigh", {"-1", "FFFFFF"}},
        {"JamNo", {"-1", "00C000 6"}},
        {"BorderJamNo", {"-1", "006000 1"}},
        {"ARROWJAMNO", {"-1", "FFFFFF"}},
        {"DlgBgColor1", {"-1", "FFFFFF"}},
        {"DlgBgColor2", {"-1", "C8D2E6"}},
        {"POLYGONS", {"-1", ""}},
        {"01", {"0", "-1 EDE6D6 000000 FFFFFF"}},
        {"02", {"0", "-1 EDE6D6 000000 FFFFFF"}},
        {"03", {"0", "-1 EDE6D6 000000 FFFFFF"}},
        {"4e", {"0", "6 D4EBC0 000000 FFFFFF"}},
        {"50", {"0", "-1 B4D79B 000000 FFFFFF"}},
        {"POLYLINES", {"-1", ""}},
        {"1", {"0", "solid 12 A05000 solid 10 FFA040 medium 000000 FFFFFF false"}},
        {"2", {"0", "solid 10 A07828 solid 8 FFC850 medium 000000 FFFFFF false"}},
        {"6", {"0", "solid 5 B4B4B4 solid 4 FFFFFF small 000000 FFFFFF false"}},
        {"14", {"0", "none 0 000000 dash 2 505050 small 000000 FFFFFF false"}},
        {"1f", {"0", "none 0 000000 solid 4 6EA0DC medium 000000 FFFFFF false # река"}},
        {"POINTS", {"-1", ""}},
        {"2a00", {"0", "5 000000 FFFFFF"}},
    }};

// Code 02 has a text of its own between 01 and 03, which share theirs. It must replace the shared
// value in place: there is one item for 02, still second, and no duplicate after 03. Sizes such as
// "10/30m" contain a slash and have to come through as plain text.
const FixtureCase kV12 = {
    "v12.skin",
    12,
    25,
    31,
    37,
    {
        {"NAVITEL", {"-1", "Skin Version 1.2"}},
        {"NAVITELSKINVERSION", {"-1", "1.2"}},
        {"LogPixel", {"-1", "2"}},
        {"BackgroundColor", {"-1", "FFFFFF # цвет фона карты"}},
        {"HouseEdgeColor", {"-1", "8C7864"}},
        {"ArrowFillColor", {"-1", "4060C0"}},
        {"ArrowEdgeColor", {"-1", "FFFFFF"}},
        {"PosCursorColor", {"-1", "0000FF 16"}},
        {"ActiveRouteColor1", {"-1", "800080 2 # активный маршрут"}},
        {"ActiveRouteColor2", {"-1", "FF00FF 8"}},
        {"ManualRouteColor1", {"-1", "004080 2"}},
        {"ManualRouteColor2", {"-1", "0080FF 8"}},
        {"TrackColor", {"-1", "0000FF # трек"}},
        {"JamHigh", {"-1", "FF0000 6"}},
        {"BorderJamHigh", {"-1", "800000 1"}},
        {"ArrowJamHigh", {"-1", "FFFFFF"}},
        {"JamNo", {"-1", "00C000 6"}},
        {"BorderJamNo", {"-1", "006000 1"}},
        {"ArrowJamNo", {"-1", "FFFFFF"}},
        {"TinyFont", {"-1", "16 false"}},
        {"PolygonLabelFont", {"-1", "27 true"}},
        {"SmallPolylineFont", {"-1", "21 false"}},
        {"MediumPolylineFont", {"-1", "27 false"}},
        {"DlgBgColor1", {"-1", "FFFFFF"}},
        {"DlgBgColor2", {"-1", "C8D2E6"}},
        {"POLYGONS", {"-1", ""}},
        {"01", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"02", {"0", "-1 F0EAD8 000000 FFFFFF # своё значение поверх диапазона"}},
        {"03", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"4e", {"0", "6 D4EBC0 000000 FFFFFF"}},
        {"50", {"0", "-1 B4D79B 000000 FFFFFF"}},
        {"POLYLINES", {"-1", ""}},
        {"1", {"0", "solid 12 A05000 solid 10/30m FFA040 medium 000000 FFFFFF false"}},
        {"2", {"0", "solid 10 A07828 solid 8/24m FFC850 medium 000000 FFFFFF false"}},
        {"6", {"0", "solid 5 B4B4B4 solid 4 FFFFFF small 000000 FFFFFF false"}},
        {"14", {"0", "none 0 000000 dash 2 505050 small 000000 FFFFFF false"}},
        {"1f", {"0", "none 0 000000 solid 4 6EA0DC medium 000000 FFFFFF false # река"}},
        {"POINTS", {"-1", ""}},
        {"2a00", {"0", "5 000000 FFFFFF"}},
        {"2f00", {"0", "7 000000 FFFFFF # АЗС"}},
        {"2f01", {"0", "7 000000 FFFFFF # АЗС"}},
        {"2f02", {"0", "7 000000 FFFFFF # АЗС"}},
    }};

// General lines stay in the order listed, with CompassColor last before POLYGONS, while kV14
// expects it right after ArrowEdgeColor. Polyline codes are hexadecimal and of different lengths:
// c, 14, 1f and 120 are 12, 20, 31 and 288, so sorting them as strings would put 120 and 14 before
// c and fail here.
const FixtureCase kV13 = {
    "v13.skin",
    13,
    18,
    24,
    32,
    {
        {"NAVITEL", {"-1", "Skin Version 1.3"}},
        {"NAVITELSKINVERSION", {"-1", "1.3"}},
        {"LogPixel", {"-1", "2"}},
        {"BackgroundColor", {"-1", "FFFFFF # цвет фона карты"}},
        {"HouseEdgeColor", {"-1", "8C7864"}},
        {"ArrowFillColor", {"-1", "4060C0"}},
        {"ArrowEdgeColor", {"-1", "FFFFFF"}},
        {"PosCursorColor", {"-1", "0000FF 16"}},
        {"RouteManeuverColor1", {"-1", "FFFF00 6"}},
        {"RouteManeuverColor2", {"-1", "000000 2"}},
        {"TinyFont", {"-1", "16 false"}},
        {"Font", {"-1", "26 false"}},
        {"PolygonLabelFont", {"-1", "27 true"}},
        {"SmallPolylineFont", {"-1", "21 false"}},
        {"MediumPolylineFont", {"-1", "27 false"}},
        {"DlgBgColor1", {"-1", "FFFFFF"}},
        {"DlgBgColor2", {"-1", "C8D2E6"}},
        {"CompassColor", {"-1", "C00000"}},
        {"POLYGONS", {"-1", ""}},
        {"01", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"02", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"03", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"4e", {"0", "6 D4EBC0 000000 FFFFFF"}},
        {"50", {"0", "-1 B4D79B 000000 FFFFFF"}},
        {"POLYLINES", {"-1", ""}},
        {"1", {"0", "solid 10/30m FFA040 1 A05000 medium 000000 FFFFFF false none 0"}},
        {"2", {"0", "solid 8/24m FFC850 1 A07828 medium 000000 FFFFFF false none 0"}},
        {"6", {"0", "solid 4 FFFFFF 1 B4B4B4 small 000000 FFFFFF false none 0"}},
        {"c", {"0", "solid 5/12m FFFFFF 1 A0A0A0 small 000000 FFFFFF false 4060C0 0"}},
        {"14", {"0", "dash 4 505050 1 B4B4B4 small 000000 FFFFFF false none 0"}},
        {"1f", {"0", "solid 4 6EA0DC 0 none medium 000000 FFFFFF false none 0 # река"}},
        {"120", {"0", "solid 4 0000FF 0 none small 000000 FFFFFF false none 0 # трек"}},
        {"POINTS", {"-1", ""}},
        {"2a00", {"0", "5 000000 FFFFFF"}},
        {"2f00", {"0", "7 000000 FFFFFF # АЗС"}},
        {"2f01", {"0", "7 000000 FFFFFF # АЗС"}},
        {"2f02", {"0", "7 000000 FFFFFF # АЗС"}},
    }};

// One code can have several descriptions here, each a part of the same item. Code 1 has "0" and
// then three texts: the one ending in 3, the one ending in 5, and last the one with no number at
// the end. The item still counts once in the header indexes: six polylines after the header at 24
// give POINTS at 31, although there are more than six descriptions. A "#" comment stays with the
// description it belongs to.
const FixtureCase kV14 = {
    "v14.skin",
    14,
    18,
    24,
    31,
    {
        {"NAVITEL", {"-1", "Skin Version 1.4"}},
        {"NAVITELSKINVERSION", {"-1", "1.4"}},
        {"LogPixel", {"-1", "2"}},
        {"BackgroundColor", {"-1", "FFFFFF # цвет фона карты"}},
        {"HouseEdgeColor", {"-1", "8C7864"}},
        {"ArrowFillColor", {"-1", "4060C0"}},
        {"ArrowEdgeColor", {"-1", "FFFFFF"}},
        {"CompassColor", {"-1", "C00000"}},
        {"PosCursorColor", {"-1", "0000FF 16"}},
        {"RouteManeuverColor1", {"-1", "FFFF00 6"}},
        {"RouteManeuverColor2", {"-1", "000000 2"}},
        {"TinyFont", {"-1", "16 false"}},
        {"Font", {"-1", "26 false"}},
        {"PolygonLabelFont", {"-1", "27 true"}},
        {"SmallPolylineFont", {"-1", "21 false"}},
        {"MediumPolylineFont", {"-1", "27 false"}},
        {"DlgBgColor1", {"-1", "FFFFFF"}},
        {"DlgBgColor2", {"-1", "C8D2E6"}},
        {"POLYGONS", {"-1", ""}},
        {"01", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"02", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"03", {"0", "-1 EDE6D6 000000 FFFFFF # населённые пункты"}},
        {"4e", {"0", "6 D4EBC0 000000 FFFFFF"}},
        {"50", {"0", "-1 B4D79B 000000 FFFFFF"}},
        {"POLYLINES", {"-1", ""}},
        {"1",
         {"0", "solid 3 FFA040 0 none small 000000 FFFFFF false none 3",
          "solid 6/30m FFA040 1 A05000 medium 000000 FFFFFF false none 5 # на масштабе 5",
          "solid 10/30m FFA040 1 A05000 medium 000000 FFFFFF false none"}},
        {"2",
         {"0", "solid 4/24m FFC850 1 A07828 medium 000000 FFFFFF false none 5",
          "solid 8/24m FFC850 1 A07828 medium 000000 FFFFFF false none"}},
        {"6", {"0", "solid 4 FFFFFF 1 B4B4B4 small 000000 FFFFFF false none"}},
        {"c", {"0", "solid 5/12m FFFFFF 1 A0A0A0 small 000000 FFFFFF false 4060C0"}},
        {"14",
         {"0", "dash 2 505050 0 none small 000000 FFFFFF false none 3",
          "dash 4 505050 1 B4B4B4 small 000000 FFFFFF false none"}},
        {"1f", {"0", "solid 4 6EA0DC 0 none medium 000000 FFFFFF false none # река"}},
        {"POINTS", {"-1", ""}},
        {"2a00", {"0", "5 000000 FFFFFF"}},
        {"2f00", {"0", "7 000000 FFFFFF # АЗС"}},
        {"2f01", {"0", "7 000000 FFFFFF # АЗС"}},
        {"2f02", {"0", "7 000000 FFFFFF # АЗС"}},
    }};

// Brings the items that were read into the form of the expected ones. Keys and parts are converted
// from code page 1251 to UTF-8 first, because the literals in this file are UTF-8 and a Cyrillic
// comment such as "река" would otherwise never compare equal. Order and number of parts are kept,
// so a lost or extra part still shows.
std::vector<ItemSpec> Utf8Specs(const ItemList& list) {
    std::vector<ItemSpec> specs;
    for (const Item& item : list) {
        // The parts start empty and are added one by one, because each needs its own conversion.
        ItemSpec expected{Cp1251ToUtf8(item.Key()), {}};
        for (const std::string& part : item.Parts())
            expected.parts.push_back(Cp1251ToUtf8(part));
        specs.push_back(expected);
    }
    return specs;
}

// Loads one fixture file afresh for each test and each case, so the tests below look at a finished
// state and do not depend on one another.
class FixtureSkin : public ::testing::TestWithParam<FixtureCase> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on to compare a
    // state that was never filled.
    void SetUp() override {
        // LoadSkinFile takes its path from the state, so this has to be set before the call.
        state.OpenFileName = std::string(PELVAR_FIXTURES_DIR) + "/" + GetParam().file;
        ASSERT_TRUE(LoadSkinFile(state, prompts));
    }

    EditorState state;
    RecordingPrompts prompts;
};

// The items are compared as one vector, so a missing, extra or misplaced item fails as surely as a
// wrong text. The three indexes are checked apart from it, since they are stored numbers that
// could be wrong while the items are right.
TEST_P(FixtureSkin, ReadsIntoTheExpectedItems) {
    EXPECT_EQ(state.SkinVersion, GetParam().version);
    EXPECT_EQ(Utf8Specs(state.SkinLines), GetParam().items);
    EXPECT_EQ(state.PolygonsLine, GetParam().polygonsLine);
    EXPECT_EQ(state.PolylinesLine, GetParam().polylinesLine);
    EXPECT_EQ(state.PointsLine, GetParam().pointsLine);
}

// SkinLines is the four lists one after the other, sharing their parts.
TEST_P(FixtureSkin, SkinLinesAreTheListsInOrder) {
    // This is a copy that the other three lists are added to, so the state itself stays as loaded.
    // It also means that SameItem below has to hold between copies of an item: copying an item
    // must not give it parts of its own.
    ItemList lists = state.ParamsList;
    for (const ItemList* list : {&state.PolygonsList, &state.PolylinesList, &state.PointsList})
        lists.insert(lists.end(), list->begin(), list->end());
    // Fatal on purpose: the loop indexes both lists with one counter and would run past the end of
    // SkinLines if that were the shorter.
    ASSERT_EQ(lists.size(), state.SkinLines.size());
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i].Key(), state.SkinLines[i].Key());
        // Equal texts are not enough here. Two items with equal but separate parts would pass a
        // comparison of values, yet a change made through one list would then not be seen in the
        // other.
        EXPECT_TRUE(lists[i].SameItem(state.SkinLines[i]));
    }
    // The general lines come first, so their number is also the index of the header after them: 24
    // lines in v11.skin take 0 to 23 and POLYGONS is at 24.
    EXPECT_EQ(static_cast<int>(state.ParamsList.size()), state.PolygonsLine);
}

// Runs both tests above on each of the five cases. A new fixture needs its constant added to this
// list, or it is not tested at all.
INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureSkin,
                         ::testing::Values(kV11, kV11Single, kV12, kV13, kV14),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) {
                             const std::string file = info.param.file;
                             // GoogleTest allows only letters, digits and underscores in the name
                             // of a case, so the part from the dot on is cut off:
                             // "v11_single.skin" gives "v11_single". Names must also differ, so
                             // two fixtures cannot share the part before the dot.
                             return file.substr(0, file.find('.'));
                         });

} // namespace
} // namespace pelvar
