// Walks the delivered catalogue and tree layout files: they must parse, agree with each other and
// hold what the conversions, the preview and the editing panels read from them.
#include "core/model/catalogue.h"
#include "core/model/entry_ranges.h"
#include "core/model/ini_file.h"
#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/text_file.h"
#include "core/model/tree_layout.h"
#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"
#include "core/model/words.h"
#include "core/preview/general_parameters.h"
#include "core/writing/conversion_tables.h"
#include "core/writing/convert_12_to_13.h"
#include "tests/core/support/data_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace pelvar {
namespace {

// The build has to define PELVAR_DATA_DIR as something a std::string can be made from, such as a
// quoted path.
const std::string kDataDir = PELVAR_DATA_DIR;
// This list drives both the parameterised suite and the plain loops over versions. The calls of
// ExpectHeld spell out their own version lists, so a version added here has to be added there by
// hand as well.
constexpr int kVersions[] = {11, 12, 13, 14};

// The directory and the version have to be set before LoadCatalogue, which gets nothing but the
// state to work from. Each call loads afresh, so a test may alter its state without touching
// another's.
EditorState CatalogueOf(int version) {
    EditorState state;
    state.DataDir = kDataDir;
    state.SkinVersion = version;
    LoadCatalogue(state);
    return state;
}

// Entries count from 1, so index 0 means that the key was not found and becomes nullptr. The
// pointer leads into the state passed in: keep that state alive, and never pass a temporary.
const TRecItem* FindEntry(const EditorState& state, const std::string& key) {
    const int index = FindEntryByKey(state, key);
    return index == 0 ? nullptr : &state.ItemsForEditing[static_cast<size_t>(index)];
}

// The keys of the polyline entries whose defaults the 1.2 -> 1.3 conversion reads: "l" + code.
std::vector<std::string> Conversion12To13Keys() {
    std::vector<std::string> keys;
    for (std::string_view code : NewPolylineCodes13())
        keys.push_back("l" + std::string(code));
    return keys;
}

// Compares NAME with letter case and looks only as far as CatalogueCount. A missing section gives
// 0, which the ordering test counts on to fail its chain of comparisons.
int SectionEntry(const EditorState& state, const std::string& name) {
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        if (state.ItemsForEditing[static_cast<size_t>(i)].NAME == name)
            return i;
    return 0;
}

// Value word checks, as the editing panels read the words.
bool IsNumber(const std::string& word) {
    // A word that does not parse gives an empty optional and fails. Both ends belong to the range:
    // 0 and 10000 pass, 10001 does not.
    const auto value = ParseDecimal(word);
    return value && *value >= 0 && *value <= 10000; // the spin edits' range
}

bool IsWidth(const std::string& word) {
    const WidthParts parts = SplitWidth(word);
    // IsWidthWord judges the form and IsNumber the range of each part. Metres may be left out,
    // while the pixels are checked in either case.
    return IsWidthWord(word) && IsNumber(std::string(parts.pixels)) &&
           (parts.metres.empty() || IsNumber(std::string(parts.metres)));
}

bool IsStyle(const std::string& word) {
    // An exact comparison: a style word in other letter case fails.
    return std::find(StyleWords.begin(), StyleWords.end(), word) != StyleWords.end();
}

bool IsFlag(const std::string& word) {
    return word == "true" || word == "false";
}

bool IsFontSize(const std::string& word) {
    return word == "small" || word == "medium";
}

bool IsBrush(const std::string& word) {
    const auto value = ParseDecimal(word);
    // Unlike the spin edit numbers, a brush may be negative: -2 and 26 both pass, -3 and 27 do
    // not.
    return value && *value >= -2 && *value <= 26; // the standard picker's patterns
}

bool IsColorOrNone(const std::string& word) {
    return IsValidColor(word) || SameText(word, "none");
}

// The polyline layout of version 1.3, which every catalogue uses for its polyline defaults:
// fill style, width, colour; outline width, colour; caption size, fill, edge; centring; arrow.
bool IsPolyline13(const std::string& value, int words) {
    using W = Polyline13;
    // The word positions count from 1 and so double as word counts: a value must reach the
    // centring flag and may not run past the arrow colour.
    if (words < W::Centring || words > W::ArrowColor)
        return false;
    auto w = [&value](int n) { return GetWord(n, value, BlankSet); };
    // The arrow colour is optional. When the value ends at the centring flag, the last test is
    // settled by the word count and no word is read beyond the end.
    return IsStyle(w(W::FillStyle)) && IsWidth(w(W::FillWidth)) && IsValidColor(w(W::FillColor)) &&
           IsWidth(w(W::OutlineWidth)) && IsColorOrNone(w(W::OutlineColor)) &&
           IsFontSize(w(W::FontSize)) && IsValidColor(w(W::LabelFill)) &&
           IsValidColor(w(W::LabelEdge)) && IsFlag(w(W::Centring)) &&
           (words == W::Centring || IsValidColor(w(W::ArrowColor)));
}

// Tells whether a default has the words that its TYPEITEM calls for, with the word count tested
// before any word is read. For kind 5, "12 true" fits: two words, 12 within 0 to 10000, then a
// flag; "12" alone and "12 True" do not. Kind 0 falls to the default branch and fails, so callers
// have to skip entries of that kind first.
bool FitsKind(int kind, const std::string& value) {
    const int words = CountWords(value, BlankSet);
    auto w = [&value](int n) { return GetWord(n, value, BlankSet); };
    switch (kind) {
    case 1:
        return words == 1 && IsNumber(w(1));
    case 2:
        return words == 1 && IsValidColor(w(1));
    case 3:
        return words == 2 && IsValidColor(w(1)) && IsNumber(w(2));
    case 4:
        return words == 2 && IsValidColor(w(1)) && IsWidth(w(2));
    case 5:
        return words == 2 && IsNumber(w(1)) && IsFlag(w(2));
    // The kind that the ordering test demands of polygon entries: a brush followed by three
    // colours.
    case 7:
        return words == 4 && IsBrush(w(1)) && IsValidColor(w(2)) && IsValidColor(w(3)) &&
               IsValidColor(w(4));
    // The polyline kinds differ by version, but their defaults share one layout, so a single check
    // serves all three.
    case 6:
    case 8:
    case 9:
        return IsPolyline13(value, words);
    default:
        return false;
    }
}

// GoogleTest builds a new fixture for each test and version, so every test starts from a freshly
// loaded catalogue and may change it, as the tree test does by filling SkinLines.
class DataFiles : public ::testing::TestWithParam<int> {
protected:
    DataFiles() : state(CatalogueOf(GetParam())) {}
    EditorState state;
};

TEST_P(DataFiles, TheCatalogueParsesWithUniqueKeys) {
    const size_t sections = IniFile::Load(CatalogueFileName(state)).SectionNames().size();
    const int count = CatalogueCount(state);
    // Stops here on an empty catalogue, since the loop below would otherwise pass without checking
    // an entry.
    ASSERT_GT(count, 0) << CatalogueFileName(state);
    // CatalogueCount ends at the first empty NAME while SectionNames lists what the file holds.
    // With ten sections of which the fourth has no NAME, the count would be 3 against 10.
    EXPECT_EQ(static_cast<size_t>(count), sections) << "a section without NAME ends the catalogue";
    std::set<std::string> keys;
    // A NAME has to be unique only within its object kind, because a polygon and a polyline may
    // share a code: NAME 01 can stand once under kind 1 and once under kind 2.
    std::map<std::pair<int, std::string>, std::string> names; // (object kind, NAME) -> key
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        // Keys are compared in upper case because FindEntryByKey ignores letter case; two keys
        // differing only in case could not be told apart by a lookup.
        EXPECT_TRUE(keys.insert(UpperCase(entry.NAMECFG)).second) << "key " << entry.NAMECFG;
        const int kind = entry.ItsPolygon ? 1 : entry.ItsPolyline ? 2 : entry.ItsPoint ? 3 : 0;
        // When the pair is already there, insert leaves the map alone and returns the earlier
        // element, so the message can name both keys that clash.
        const auto [at, added] = names.insert({{kind, UpperCase(entry.NAME)}, entry.NAMECFG});
        EXPECT_TRUE(added) << "NAME " << entry.NAME << " of " << entry.NAMECFG << " and "
                           << at->second;
    }
}

// The catalogue's order carries meaning: an entry's position relative to the three section entries
// decides whether it is a general parameter, a polygon or a polyline, and its flags, key prefix
// and kind must agree with that position.
TEST_P(DataFiles, ObjectEntriesLieBetweenTheSectionEntries) {
    const int polygons = SectionEntry(state, std::string(kPolygonsEntry));
    const int polylines = SectionEntry(state, std::string(kPolylinesEntry));
    const int points = SectionEntry(state, std::string(kPointsEntry));
    // A section entry that was not found is 0 and breaks this chain wherever it stands. The test
    // stops then, as the ranges below would mean nothing.
    ASSERT_TRUE(polygons > 0 && polygons < polylines && polylines < points)
        << polygons << " " << polylines << " " << points;
    // Since the points entry is the last one, the loop up to it covers the whole catalogue.
    EXPECT_EQ(points, CatalogueCount(state)) << "no point entries follow";
    // The kind expected of polylines: 6 for versions 11 and 12, 8 for 13, 9 for 14.
    const int polylineKind = GetParam() <= 12 ? 6 : GetParam() == 13 ? 8 : 9;
    for (int i = 1; i <= points; ++i) {
        const TRecItem& e = state.ItemsForEditing[static_cast<size_t>(i)];
        // Strict comparisons keep the section entries out of both ranges. With polygons at 10,
        // polylines at 14 and points at 20, entries 11 to 13 are polygons and 15 to 19 polylines.
        const bool polygon = i > polygons && i < polylines;
        const bool polyline = i > polylines && i < points;
        SCOPED_TRACE(e.NAMECFG);
        EXPECT_EQ(e.ItsPolygon, polygon);
        EXPECT_EQ(e.ItsPolyline, polyline);
        EXPECT_FALSE(e.ItsPoint);
        EXPECT_EQ(e.SpecialLoad, polygon || polyline);
        if (i == polygons || i == polylines || i == points) {
            EXPECT_EQ(e.NAMECFG, e.NAME);
            EXPECT_EQ(e.TYPEITEM, 0);
        } else if (polygon) {
            EXPECT_EQ(e.NAMECFG, "p" + e.NAME);
            EXPECT_EQ(e.NAME.size(), 2u);
            EXPECT_EQ(e.TYPEITEM, 7);
        } else if (polyline) {
            EXPECT_EQ(e.NAMECFG, "l" + e.NAME);
            // Polyline codes are written without padding, unlike the two-character polygon codes:
            // "0" and "a" pass, "0a" fails. Reading front() is fine because every entry up to
            // CatalogueCount has a NAME.
            EXPECT_TRUE(e.NAME == "0" || e.NAME.front() != '0') << "leading zero";
            EXPECT_EQ(e.TYPEITEM, polylineKind);
            EXPECT_EQ(e.SpecFor11, GetParam() == 11) << "1.1 polylines hold two variants";
        } else {
            EXPECT_TRUE(e.TYPEITEM >= 0 && e.TYPEITEM <= 5) << e.TYPEITEM;
        }
        if (polygon || polyline)
            EXPECT_EQ(e.NAME.find_first_not_of("0123456789abcdef"), std::string::npos)
                << "a lower-case hexadecimal code";
    }
}

TEST_P(DataFiles, EveryDefaultFitsTheKindOfItsEntry) {
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const TRecItem& e = state.ItemsForEditing[static_cast<size_t>(i)];
        // Entries of kind 0 have no value layout to test, and FitsKind would reject them. Kinds
        // outside 0 to 9 are skipped here too, but the ordering test fails on them.
        if (e.TYPEITEM < 1 || e.TYPEITEM > 9)
            continue;
        EXPECT_TRUE(FitsKind(e.TYPEITEM, e.DefaultValueVGA))
            << e.NAMECFG << " kind " << e.TYPEITEM << " VGA '" << e.DefaultValueVGA << "'";
        EXPECT_TRUE(FitsKind(e.TYPEITEM, e.DefaultValueQVGA))
            << e.NAMECFG << " kind " << e.TYPEITEM << " QVGA '" << e.DefaultValueQVGA << "'";
    }
}

// Reads the layout as lines whose leading tabs give the depth. A line with TreeKeySeparator is a
// leaf that ends in an entry's key; one without it is a folder.
TEST_P(DataFiles, EveryTreeLeafNamesAnEntryAndNoFolderIsEmpty) {
    const std::string path = TreeLayoutFileName(state);
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes) << path;
    std::vector<std::string> nodes;
    // Starting at -1 forces the first node to depth 0.
    int previousDepth = -1;
    for (const std::string& line : SplitLines(*bytes)) {
        const std::string text = TrimSpaces(line);
        if (text.empty() || text.front() == '#')
            continue;
        // The untrimmed line is kept, since its leading tabs are its place in the tree.
        nodes.push_back(line);
        const int depth = static_cast<int>(line.find_first_not_of('\t'));
        // A node may go only one level deeper than the one before it, but may return by any number
        // of levels. After a line with one tab, two tabs are allowed and three are not.
        EXPECT_LE(depth, previousDepth + 1) << Cp1251ToUtf8(line);
        previousDepth = depth;
        const size_t separator = line.find(TreeKeySeparator);
        if (separator == std::string::npos)
            continue;
        const std::string key = TrimRightSpaces(line.substr(separator + TreeKeySeparator.size()));
        EXPECT_NE(FindEntryByKey(state, key), 0) << path << ": " << Cp1251ToUtf8(line);
        EXPECT_GT(TrimSpaces(line.substr(0, separator)).find_first_not_of('\t'), 0u)
            << "caption of " << key;
    }
    // With every parameter in the file, cleaning drops nothing: no folder is empty.
    for (int i = 1; i <= CatalogueCount(state); ++i)
        state.SkinLines.push_back(
            Item(state.ItemsForEditing[static_cast<size_t>(i)].NAME, std::vector<std::string>{}));
    // CleanTreeLayout changes the list it is given, so it works on a copy and nodes stays whole
    // for the comparison.
    std::vector<std::string> cleaned = nodes;
    CleanTreeLayout(state, cleaned);
    for (const std::string& node : nodes)
        EXPECT_TRUE(std::find(cleaned.begin(), cleaned.end(), node) != cleaned.end())
            << "dropped although every parameter is present: " << Cp1251ToUtf8(node);
    // Folders and leaves both count towards the limit; blank lines and # lines do not.
    EXPECT_LE(nodes.size(), static_cast<size_t>(kTreeSize));
}

TEST_P(DataFiles, EveryEditableEntryHasALeaf) {
    // Entries that only the conversions read, for parameters and objects that files of this
    // version do not have.
    std::set<std::string> readOnly;
    // The exemptions add up: version 11 gets this block and the next one, version 12 only the
    // next, and 13 and 14 get none.
    if (GetParam() == 11) {
        readOnly.insert(std::string(LogPixelKey));
        readOnly.insert(NewKeys12.begin(), NewKeys12.end());
    }
    if (GetParam() <= 12)
        for (const std::string& key : Conversion12To13Keys())
            readOnly.insert(key);
    const auto bytes = ReadFileBytes(TreeLayoutFileName(state));
    ASSERT_TRUE(bytes);
    // Leaf keys are stored in upper case so that a difference in letter case does not count as a
    // missing leaf. The readOnly keys are matched exactly, so they must be spelled as in NAMECFG.
    std::set<std::string> leaves;
    for (const std::string& line : SplitLines(*bytes)) {
        const size_t separator = line.find(TreeKeySeparator);
        if (separator != std::string::npos)
            leaves.insert(
                UpperCase(TrimRightSpaces(line.substr(separator + TreeKeySeparator.size()))));
    }
    for (int i = 1; i <= CatalogueCount(state); ++i) {
        const TRecItem& e = state.ItemsForEditing[static_cast<size_t>(i)];
        if (e.TYPEITEM >= 1 && e.TYPEITEM <= 9 && !readOnly.count(e.NAMECFG))
            EXPECT_TRUE(leaves.count(UpperCase(e.NAMECFG))) << e.NAMECFG << " has no leaf";
    }
}

// The generator turns each version into a test name suffix, giving names such as
// Versions/DataFiles.EveryEditableEntryHasALeaf/v13. GoogleTest requires these suffixes to be
// unique and free of punctuation such as dots.
INSTANTIATE_TEST_SUITE_P(Versions, DataFiles, ::testing::ValuesIn(kVersions),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "v" + std::to_string(info.param);
                         });

// The keys of the general parameters the preview reads.
std::vector<std::string_view> PreviewKeys() {
    std::vector<std::string_view> keys;
    for (const GeneralParameterKey& parameter : kGeneralParameters)
        keys.push_back(parameter.key);
    return keys;
}

// Checks that each key is present in the catalogues of the given versions, or absent from them
// when held is false. It is a template because the key lists differ in type; their elements only
// have to convert to std::string_view.
template <class Keys>
void ExpectHeld(const Keys& keys, std::initializer_list<int> versions, bool held) {
    for (int version : versions) {
        const EditorState state = CatalogueOf(version);
        for (const std::string_view key : keys)
            EXPECT_EQ(FindEntry(state, std::string(key)) != nullptr, held)
                << key << (held ? " missing from " : " unexpected in ") << version << ".ini";
    }
}

// Changes between versions show up as pairs of rows: DroppedKeys12 must be in 11 and gone from 12
// on, MovedKeys13 in 11 and 12 and gone from 13 on. A key list given for some versions only says
// nothing about the others.
TEST(DataKeys, EachCatalogueHoldsTheKeysReadFromIt) {
    ExpectHeld(kSectionEntries, {11, 12, 13, 14}, true);
    ExpectHeld(PreviewKeys(), {11, 12, 13, 14}, true);
    ExpectHeld(data_keys::kDefaultArrowPolylines, {11, 12, 13, 14}, true);
    ExpectHeld(TwoVariantKeys11, {11}, true);
    ExpectHeld(DroppedKeys12, {11}, true);
    ExpectHeld(DroppedKeys12, {12, 13, 14}, false);
    // These keys are wanted in catalogue 11 too, although no leaf is required for them there,
    // because a conversion reads their entries.
    ExpectHeld(NewKeys12, {11, 12, 13, 14}, true);
    // The single key is wrapped in an array because ExpectHeld iterates over what it gets.
    ExpectHeld(std::array{LogPixelKey}, {11, 12, 13, 14}, true);
    ExpectHeld(MovedKeys13, {11, 12}, true);
    ExpectHeld(MovedKeys13, {13, 14}, false);
    ExpectHeld(Conversion12To13Keys(), {11, 12, 13, 14}, true);
}

TEST(DataKeys, SectionEntriesAreLowerCaseAndHaveNoEditor) {
    for (int version : kVersions) {
        const EditorState state = CatalogueOf(version);
        // NAME in lower case: the 1.2 -> 1.3 conversion compares them with letter case.
        for (const std::string_view key : kSectionEntries) {
            const TRecItem* entry = FindEntry(state, std::string(key));
            ASSERT_NE(entry, nullptr) << key;
            // FindEntry has matched the key without regard to case, so this exact comparison is
            // what proves the lower case.
            EXPECT_EQ(entry->NAME, key) << version;
            EXPECT_EQ(entry->TYPEITEM, 0) << key << " " << version;
        }
    }
}

TEST(DataKeys, OnlyThe11TwoVariantParametersHoldTwoVariants) {
    const std::set<std::string> twoVariant(TwoVariantKeys11.begin(), TwoVariantKeys11.end());
    for (int version : kVersions) {
        const EditorState state = CatalogueOf(version);
        for (int i = 1; i <= CatalogueCount(state); ++i) {
            const TRecItem& e = state.ItemsForEditing[static_cast<size_t>(i)];
            // Polylines are left out because the ordering test checks their SpecFor11. For the
            // rest the equality works both ways: in version 11 a listed key must have the flag and
            // an unlisted one must not, and in later versions no entry may have it.
            if (!e.ItsPolyline)
                EXPECT_EQ(e.SpecFor11, version == 11 && twoVariant.count(e.NAMECFG) > 0)
                    << e.NAMECFG << " in " << version << ".ini";
        }
    }
}

TEST(DataKeys, PolylinesWithADefaultArrowCarryItsColor) {
    for (int version : kVersions) {
        const EditorState state = CatalogueOf(version);
        for (const char* key : data_keys::kDefaultArrowPolylines) {
            const TRecItem* entry = FindEntry(state, key);
            ASSERT_NE(entry, nullptr) << key;
            // The arrow colour's position holds only for the polyline layout, so the entry must be
            // a polyline for the word read below to mean anything.
            EXPECT_TRUE(entry->ItsPolyline) << key;
            // The braces make a list of copies that lives until the loop ends. IsPolyline13 lets
            // the arrow colour be absent; for these keys both defaults must carry it.
            for (const std::string& value : {entry->DefaultValueVGA, entry->DefaultValueQVGA})
                EXPECT_TRUE(IsValidColor(GetWord(Polyline13::ArrowColor, value, BlankSet)))
                    << key << " in " << version << ".ini: '" << value << "'";
        }
    }
}

TEST(DataKeys, ConversionPolylinesArePolylineEntries) {
    for (int version : kVersions) {
        const EditorState state = CatalogueOf(version);
        for (const std::string& key : Conversion12To13Keys()) {
            const TRecItem* entry = FindEntry(state, key);
            ASSERT_NE(entry, nullptr) << key;
            EXPECT_TRUE(entry->ItsPolyline) << key << " in " << version << ".ini";
            // The lookup ignores letter case, so this comparison makes sure that the conversion's
            // code is spelled exactly as NAME.
            EXPECT_EQ("l" + entry->NAME, key);
        }
    }
}

} // namespace
} // namespace pelvar
