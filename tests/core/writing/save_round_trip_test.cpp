#include "core/model/text_file.h"
#include "core/reading/open_skin.h"
#include "core/writing/conversion_tables.h"
#include "core/writing/save_as.h"
#include "core/writing/skin_writer.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/core/support/writer_state.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pelvar {
namespace {

using testing::Edit;
using testing::EntryOf;
using testing::TempDir;

const std::string kFixtures = std::string(PELVAR_FIXTURES_DIR) + "/";

EditorState Opened(const std::string& path, bool vga) {
    EditorState state;
    InitEditorState(state);
    state.DataDir = std::string(PELVAR_DATA_DIR) + "/";
    testing::RecordingPrompts prompts(vga);
    EXPECT_TRUE(OpenSkinFile(state, prompts, path)) << path;
    EXPECT_TRUE(prompts.Quiet()) << path;
    return state;
}

std::string Saved(EditorState& state, const std::string& path) {
    state.SaveFileName = path;
    SaveSkinFile(state);
    return ReadFileBytes(path).value_or("<missing>");
}

// "v11_single_vga" instead of a pointer address that changes from build to build.
std::string FixtureCaseName(const ::testing::TestParamInfo<std::tuple<std::string, bool>>& info) {
    const std::string file = std::get<0>(info.param);
    return file.substr(0, file.find('.')) + (std::get<1>(info.param) ? "_vga" : "_qvga");
}

class SaveRoundTrip : public ::testing::TestWithParam<std::tuple<std::string, bool>> {
protected:
    std::string Fixture() const { return kFixtures + std::get<0>(GetParam()); }
    bool Vga() const { return std::get<1>(GetParam()); }
    TempDir dir;
};

// Saving twice, and saving the file read back, give the same bytes; the edit stays in its line.
TEST_P(SaveRoundTrip, SavingAndReloadingGiveTheSameBytes) {
    EditorState state = Opened(Fixture(), Vga());
    Edit(state, "BackgroundColor", "123456");
    const std::string first = Saved(state, dir.Dir() + "first.skin");
    EXPECT_EQ(Saved(state, dir.Dir() + "second.skin"), first);
    EditorState reloaded = Opened(dir.Dir() + "first.skin", Vga());
    EXPECT_EQ(EntryOf(reloaded, "BackgroundColor").Values[1], "123456");
    EXPECT_EQ(Saved(reloaded, dir.Dir() + "third.skin"), first);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SaveRoundTrip,
                         ::testing::Combine(::testing::Values("v11.skin", "v11_single.skin",
                                                              "v12.skin", "v13.skin", "v14.skin"),
                                            ::testing::Bool()),
                         FixtureCaseName);

// Version 1.3 has the track, route and jam colours as polylines instead of general parameters.
void ExpectTrackRouteAndJamPolylines(EditorState& state) {
    for (const char* code : {"l100", "l101", "l102", "l103", "l110", "l111", "l120"})
        EXPECT_GE(EntryOf(state, code).LineIndex, 0) << code;
    for (std::string_view key : MovedKeys13)
        for (const Item& item : state.SkinLines)
            EXPECT_FALSE(SameText(item.key, key)) << key;
}

class ConversionRoundTrip : public SaveRoundTrip {};

TEST_P(ConversionRoundTrip, EveryUpwardConversionGivesAFileOfTheTargetVersion) {
    EditorState state = Opened(Fixture(), Vga());
    const int version = state.SkinVersion;
    for (int target = version + 1; target <= 13; ++target) {
        const std::string path = dir.Dir() + "as" + std::to_string(target) + ".skin";
        state.SaveFileName = path;
        (target == 12 ? SaveAsVersion12 : SaveAsVersion13)(state);
        EditorState converted = Opened(path, Vga());
        EXPECT_EQ(converted.SkinVersion, target);
        if (target == 13)
            ExpectTrackRouteAndJamPolylines(converted);
        // Saving the converted file, loading and saving again is stable as well.
        const std::string first = Saved(converted, dir.Dir() + "resaved.skin");
        EditorState reloaded = Opened(dir.Dir() + "resaved.skin", Vga());
        EXPECT_EQ(Saved(reloaded, dir.Dir() + "again.skin"), first);
    }
    EXPECT_EQ(state.SkinVersion, version);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ConversionRoundTrip,
                         ::testing::Combine(::testing::Values("v11.skin", "v11_single.skin",
                                                              "v12.skin"),
                                            ::testing::Bool()),
                         FixtureCaseName);

TEST(SaveSkinFile, TheCommentOfAScaledPolylineSurvivesSavingAndLoading) {
    const TempDir dir;
    dir.Write("in.skin", "NAVITEL Skin Version 1.4\r\nPOLYGONS\r\nPOLYLINES\r\n"
                         "1 0 solid 4 FF0000 1 000000 small black white false none 3\r\n"
                         "1 0 solid 4 FF0000 1 000000 small black white false none 5\r\n"
                         "1 0 solid 6 FF0000 1 000000 small black white false none # road\r\n"
                         "POINTS\r\n");
    EditorState state = Opened(dir.Dir() + "in.skin", true);
    const std::string first = Saved(state, dir.Dir() + "first.skin");
    EXPECT_NE(first.find("false none #  road\r\n"), std::string::npos) << first;
    EditorState reloaded = Opened(dir.Dir() + "first.skin", true);
    EXPECT_EQ(EntryOf(reloaded, "l1").Comment, " road");
    EXPECT_EQ(Saved(reloaded, dir.Dir() + "second.skin"), first);
}

} // namespace
} // namespace pelvar
