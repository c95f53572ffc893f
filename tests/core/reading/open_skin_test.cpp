/*
 * Loads fixture skins through OpenSkinFile and checks the EditorState it leaves, both after
 * success and after a load that stops halfway. RecordingPrompts stands in for the user: it answers
 * the VGA question with the value it was built with and records what was offered and which errors
 * were shown. Failure tests turn the state into text with Describe before and after the call, so a
 * partial change shows up as a text difference. A load can end in three ways: true, false with an
 * error sent to the prompts, or a thrown PelvarError.
 */
#include "core/reading/open_skin.h"

#include "core/model/errors.h"
#include "core/model/text.h"
#include "core/model/text_file.h"
#include "core/reading/binding.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <sstream>

namespace pelvar {
namespace {

const std::string kFixtures = std::string(PELVAR_FIXTURES_DIR) + "/";
// Joined directly to names such as "13.ini", so the macro's value has to end with a separator,
// unlike the fixtures path, which gets its slash here.
const std::string kDataDir = PELVAR_DATA_DIR;

using testing::RecordingPrompts;

EditorState FreshState() {
    EditorState state;
    InitEditorState(state);
    state.DataDir = kDataDir;
    return state;
}

// FindEntryByKey gives 0 for an unknown key, so slot 0 doubles as "not found". ASSERT cannot be
// used in a function that returns a value; a missing key is therefore recorded as a failure and
// the reference to slot 0 is still returned.
const TRecItem& Entry(const EditorState& state, const std::string& key) {
    const int index = FindEntryByKey(state, key);
    EXPECT_NE(index, 0) << key;
    return state.ItemsForEditing[static_cast<size_t>(index)];
}

// Everything a load may change, as text, to tell whether a state changed at all.
std::string Describe(const EditorState& state) {
    std::ostringstream out;
    // DataDir is left out of the text, so pointing a state at another data directory does not
    // count as a change.
    out << state.OpenFileName << '|' << state.OpenFileShortName << '|' << state.OpenFileDir << '|'
        << state.SkinVersion << state.UseVGA << state.FileLoaded << state.FileModified << '|'
        << state.PolygonsLine << ',' << state.PolylinesLine << ',' << state.PointsLine << '\n';
    for (const ItemList* list : {&state.SkinLines, &state.ParamsList, &state.PolygonsList,
                                 &state.PolylinesList, &state.PointsList})
        for (const Item& item : *list) {
            out << item.Key();
            for (const std::string& part : item.Parts())
                out << '|' << part;
            out << '\n';
        }
    for (const TRecItem& e : state.ItemsForEditing) {
        out << e.NAMECFG << '|' << e.NAME << '|' << e.LineIndex << '|' << e.DefaultValue << '|'
            << e.Comment << '|' << e.SpecFor11 << e.ValueQVGA << '|' << e.ValueVGA;
        for (const std::string& value : e.Values)
            out << '|' << value;
        out << '\n';
    }
    // TreeItemIndex runs parallel to TreeNodes and must be at least as long, since both are read
    // with the same k.
    for (size_t k = 0; k < state.TreeNodes.size(); ++k)
        out << state.TreeNodes[k].depth << state.TreeNodes[k].caption << state.TreeItemIndex[k];
    return out.str();
}

struct FixtureCase {
    const char* file;
    int version;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

class OpenFixture : public ::testing::TestWithParam<std::tuple<FixtureCase, bool>> {};

TEST_P(OpenFixture, RunsTheWholeLoadSequence) {
    const auto [fixture, vga] = GetParam();
    EditorState state = FreshState();
    // Start from the opposite of the answer, and with the modified flag set, so the checks below
    // pass only if the load itself writes both fields.
    state.UseVGA = !vga;
    state.FileModified = true;
    RecordingPrompts prompts(vga);
    ASSERT_TRUE(OpenSkinFile(state, prompts, kFixtures + fixture.file));
    EXPECT_TRUE(prompts.Quiet());
    // One element means the question was asked once, and its value shows that the state's previous
    // setting was what the prompt offered.
    EXPECT_EQ(prompts.offeredVGA, std::vector<bool>{!vga});
    EXPECT_EQ(state.UseVGA, vga);
    EXPECT_EQ(state.SkinVersion, fixture.version);
    EXPECT_TRUE(state.FileLoaded);
    EXPECT_FALSE(state.FileModified);
    EXPECT_EQ(state.OpenFileName, kFixtures + fixture.file);
    EXPECT_EQ(state.OpenFileShortName, fixture.file);
    EXPECT_EQ(state.OpenFileDir, kFixtures);

    const TRecItem& bg = Entry(state, "BackgroundColor");
    EXPECT_EQ(bg.Values[1], "FFFFFF");
    EXPECT_EQ(bg.DefaultValue, vga ? bg.DefaultValueVGA : bg.DefaultValueQVGA);
    // LineIndex counts in SkinLines, the rebuilt list, so following it has to lead back to the
    // line with the same key.
    EXPECT_EQ(state.SkinLines[static_cast<size_t>(bg.LineIndex)].Key(), "BackgroundColor");
    EXPECT_EQ(Entry(state, "polylines").LineIndex, state.PolylinesLine);

    // Every node is a folder with children or a leaf whose entry the file binds or defaults.
    ASSERT_FALSE(state.TreeNodes.empty());
    for (size_t k = 0; k < state.TreeNodes.size(); ++k) {
        const int entry = state.TreeItemIndex[k];
        // Nodes are stored parent first, so a deeper next node is a child. With depths 0, 1, 1 the
        // first node has children and the other two are leaves; the last node is a leaf by the
        // bounds test.
        const bool hasChildren = k + 1 < state.TreeNodes.size() &&
                                 state.TreeNodes[k + 1].depth > state.TreeNodes[k].depth;
        // The two sides must differ, which means entry is 0 exactly when the node has children:
        // folders carry no entry and leaves must have one.
        EXPECT_NE(entry == 0, !hasChildren) << Cp1251ToUtf8(state.TreeNodes[k].caption);
        if (entry == 0)
            continue;
        const TRecItem& e = state.ItemsForEditing[static_cast<size_t>(entry)];
        // A leaf without a line in the file is accepted only when its comment marks the object as
        // absent.
        EXPECT_TRUE(e.LineIndex >= 0 || e.Comment == AbsentObjectComment()) << e.NAMECFG;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OpenFixture,
                         ::testing::Combine(::testing::Values(FixtureCase{"v11.skin", 11},
                                                              FixtureCase{"v11_single.skin", 11},
                                                              FixtureCase{"v12.skin", 12},
                                                              FixtureCase{"v13.skin", 13},
                                                              FixtureCase{"v14.skin", 14}),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<FixtureCase, bool>>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is cut at the dot: "v11_single.skin" with true becomes
                             // "v11_single_vga".
                             const std::string file = std::get<0>(info.param).file;
                             return file.substr(0, file.find('.')) +
                                    (std::get<1>(info.param) ? "_vga" : "_qvga");
                         });

TEST(OpenSkinFile, AVersion11FileKeepsTwoVariantsOnlyWhenItHasThem) {
    for (const auto& [file, twoVariant] :
         {std::pair{"v11.skin", true}, {"v11_single.skin", false}}) {
        EditorState state = FreshState();
        RecordingPrompts prompts(false);
        ASSERT_TRUE(OpenSkinFile(state, prompts, kFixtures + file));
        const TRecItem& cursor = Entry(state, "PosCursorColor");
        EXPECT_EQ(cursor.SpecFor11, twoVariant) << file;
        EXPECT_EQ(Entry(state, "l1").SpecFor11, twoVariant) << file;
        // ValueQVGA is filled only from a file with two variants; a single-variant file leaves it
        // empty, even though QVGA is chosen here.
        EXPECT_EQ(cursor.ValueQVGA.empty(), !twoVariant) << file;
    }
}

TEST(OpenSkinFile, AVersion14PolylineGetsOneValuePerScale) {
    EditorState state = FreshState();
    RecordingPrompts prompts(true);
    ASSERT_TRUE(OpenSkinFile(state, prompts, kFixtures + "v14.skin"));
    const TRecItem& road = Entry(state, "l1");
    // The index into Values is the scale. A line ending in 5 lands in Values[5], the value at 30
    // has no trailing scale word, and a scale without a line, such as 1, stays empty.
    EXPECT_EQ(road.Values[3], "solid 3 FFA040 0 none small 000000 FFFFFF false none 3");
    EXPECT_EQ(road.Values[5], "solid 6/30m FFA040 1 A05000 medium 000000 FFFFFF false none 5");
    EXPECT_EQ(road.Values[30], "solid 10/30m FFA040 1 A05000 medium 000000 FFFFFF false none");
    EXPECT_EQ(road.Values[1], "");
    EXPECT_EQ(road.Comment, "");
}

class FailedOpen : public ::testing::Test {
protected:
    // A skin is loaded first so that a later failure has real content to damage. EXPECT is used
    // because ASSERT cannot return from a constructor.
    FailedOpen() : state(FreshState()) {
        RecordingPrompts prompts(true);
        EXPECT_TRUE(OpenSkinFile(state, prompts, kFixtures + "v12.skin"));
        before = Describe(state);
    }
    // The result is dereferenced unchecked, so name must be an existing fixture.
    std::string Fixture(const std::string& name) { return *ReadFileBytes(kFixtures + name); }

    testing::TempDir dir;
    EditorState state;
    std::string before;
};

TEST_F(FailedOpen, ARefusedFileChangesNothing) {
    // The three section headers are present, which leaves the version, 1.5, as the reason for
    // refusal.
    dir.Write("future.skin",
              "NAVITEL\r\nNAVITELSKINVERSION 1.5\r\nPOLYGONS\r\nPOLYLINES\r\nPOINTS\r\n");
    // Answers false where the loaded state holds true, so a UseVGA written too early would show in
    // Describe.
    RecordingPrompts prompts(false);
    EXPECT_FALSE(OpenSkinFile(state, prompts, dir.Dir() + "future.skin"));
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(Describe(state), before);
}

TEST_F(FailedOpen, AScaleOutsideTheTableChangesNothing) {
    std::string text = Fixture("v14.skin");
    const std::string line = "false none 5 #";
    // Without this guard a changed fixture would make replace throw std::out_of_range instead of
    // giving a clear failure.
    ASSERT_NE(text.find(line), std::string::npos);
    // Scale 30 is still a valid index into Values, so 31 is the first one past the end.
    text.replace(text.find(line), line.size(), "false none 31 #");
    dir.Write("scale.skin", text);
    RecordingPrompts prompts(false);
    // Caught by hand rather than with EXPECT_THROW because the message must also name the file.
    try {
        OpenSkinFile(state, prompts, dir.Dir() + "scale.skin");
        ADD_FAILURE() << "no error";
    } catch (const PelvarError& error) {
        EXPECT_NE(std::string(error.what()).find("scale.skin"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Describe(state), before);
}

TEST_F(FailedOpen, AMissingTreeLayoutChangesNothing) {
    // Only 13.ini is copied, so the load gets past it and stops at tv13.cfg, the file the message
    // has to name.
    dir.Write("13.ini", *ReadFileBytes(kDataDir + "13.ini"));
    state.DataDir = dir.Dir();
    before = Describe(state);
    RecordingPrompts prompts(false);
    try {
        OpenSkinFile(state, prompts, kFixtures + "v13.skin");
        ADD_FAILURE() << "no error";
    } catch (const PelvarError& error) {
        EXPECT_NE(std::string(error.what()).find("tv13.cfg"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Describe(state), before);
}

TEST_F(FailedOpen, AnUnreadableFileChangesNothing) {
    RecordingPrompts prompts(false);
    // A file that cannot be read throws, while a refused version returns false.
    EXPECT_THROW(OpenSkinFile(state, prompts, dir.Dir() + "missing.skin"), PelvarError);
    EXPECT_EQ(Describe(state), before);
}

TEST_F(FailedOpen, AGoodFileReplacesTheWholeModel) {
    RecordingPrompts prompts(false);
    ASSERT_TRUE(OpenSkinFile(state, prompts, kFixtures + "v13.skin"));
    // The offer is true because the constructor opened v12.skin with VGA chosen.
    EXPECT_EQ(prompts.offeredVGA, std::vector<bool>{true});
    EXPECT_EQ(state.SkinVersion, 13);
    EXPECT_EQ(FindEntryByKey(state, "TrackColor"), 0); // a 1.2 parameter that 1.3 moved
    EXPECT_NE(Describe(state), before);
}

// A state made without catalogue entries, as pelvar-cli makes its own, ends a load as a fresh one
// does, also after a refused file: the load never reads the entries it replaces.
TEST(OpenSkinFile, AStateMadeForLoadingLoadsAsAFreshOne) {
    testing::TempDir dir;
    // Two section headers are missing here, yet the expected result is false and not an exception.
    dir.Write("future.skin", "NAVITEL\r\nNAVITELSKINVERSION 1.5\r\nPOLYGONS\r\n");
    for (const char* file : {"v11.skin", "v12.skin", "v13.skin", "v14.skin"}) {
        for (const bool refusedFirst : {false, true}) {
            EditorState fresh = FreshState();
            EditorState forLoading(EditorState::ForLoading{});
            InitEditorState(forLoading);
            forLoading.DataDir = kDataDir;
            ASSERT_TRUE(forLoading.ItemsForEditing.empty());
            RecordingPrompts prompts(true);
            // Only forLoading meets the refused file, so equality with fresh below also proves
            // that the refusal left no trace.
            if (refusedFirst)
                EXPECT_FALSE(OpenSkinFile(forLoading, prompts, dir.Dir() + "future.skin"));
            ASSERT_TRUE(OpenSkinFile(fresh, prompts, kFixtures + file)) << file;
            ASSERT_TRUE(OpenSkinFile(forLoading, prompts, kFixtures + file)) << file;
            EXPECT_EQ(forLoading.ItemsForEditing.size(), fresh.ItemsForEditing.size()) << file;
            EXPECT_EQ(Describe(forLoading), Describe(fresh)) << file << ' ' << refusedFirst;
        }
    }
}

} // namespace
} // namespace pelvar
