#include "core/writing/save_as.h"

#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "core/writing/skin_writer.h"
#include "tests/core/support/writer_state.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelvar {
namespace {

using testing::BoundState;
using testing::Edit;
using testing::EntryOf;
using testing::FileLines;
using testing::General;
using testing::Polyline;
using testing::SkinLine;
using testing::StateOptions;
using testing::TempDir;
using testing::TwoVariant;
using testing::WithDefault;

namespace fs = std::filesystem;

std::vector<TRecItem> Catalogue() {
    return {General("NAVITEL"),
            TwoVariant("JamNo"),
            General("BACKGROUNDCOLOR"),
            General("polygons"),
            General("polylines"),
            WithDefault(Polyline("1", true), "s 1 c 1 c small k w false FFFFFF",
                        "s 1 c 1 c small k w false FFFFFF"),
            General("points")};
}

std::vector<SkinLine> Skin(const std::string& version, const std::string& polyline) {
    return {{"NAVITEL", {"Skin Version " + version}},
            {"BACKGROUNDCOLOR", {"FFFFFF"}},
            {"JamNo", {"x 3 6"}},
            {"POLYGONS"},
            {"POLYLINES"},
            {"1", {polyline}},
            {"POINTS"}};
}

const std::string kPolyline11 = "solid 4 8 red solid 2 4 blue small black white false";
const std::string kPolyline12 = "solid 8 red solid 4 blue small black white false";
const std::string kPolyline13 = "solid 4 blue 2 red small black white false FFFFFF";

EditorState State(int version) {
    const std::string& polyline = version == 11   ? kPolyline11
                                  : version == 12 ? kPolyline12
                                                  : kPolyline13;
    const std::string text = version == 14 ? "1.4" : "1." + std::to_string(version % 10);
    return BoundState(Catalogue(), Skin(text, polyline), StateOptions{version, true});
}

using SaveAs = void (*)(EditorState&);

TEST(SaveAsVersion, AVersion11FileSavedAs13GoesThroughBothConversions) {
    EditorState state = State(11);
    const TempDir dir;
    state.SaveFileName = dir.Dir() + "out.skin";
    SaveAsVersion13(state);
    // The catalogue has no jam objects, so JamNo stays, reduced to the VGA alternative.
    EXPECT_EQ(
        FileLines(state.SaveFileName),
        (std::vector<std::string>{"NAVITEL Skin Version 1.3", "# Prepared with Pelvar by Kestovan",
                                  "LogPixel 2", "BACKGROUNDCOLOR FFFFFF", "JamNo x 6", "POLYGONS ",
                                  "POLYLINES ", "1 0 " + kPolyline13, "POINTS "}));
}

TEST(SaveAsVersion, ConvertsOnlyTheCopy) {
    EditorState state = State(11);
    Edit(state, "JamNo", "x 7");
    const TempDir dir;
    state.SaveFileName = dir.Dir() + "out.skin";
    SaveAsVersion12(state);
    EXPECT_TRUE(state.OutputLines.empty());
    EXPECT_EQ(state.SkinVersion, 11);
    EXPECT_EQ((*state.SkinLines[0].parts)[1], "Skin Version 1.1");
    EXPECT_EQ((*state.SkinLines[static_cast<size_t>(EntryOf(state, "JamNo").LineIndex)].parts)[1],
              "x 3 7");
    const std::vector<std::string> lines = FileLines(state.SaveFileName);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "JamNo x 7"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 0 " + kPolyline12), lines.end());
}

TEST(SaveAsVersion, TowardAnOlderVersionNothingChanges) {
    struct Case {
        int version;
        SaveAs saveAs;
    };
    for (const Case& c : {Case{12, SaveAsVersion11}, Case{13, SaveAsVersion11},
                          Case{13, SaveAsVersion12}, Case{12, SaveAsVersion12}}) {
        EditorState state = State(c.version);
        const TempDir dir;
        state.SaveFileName = dir.Dir() + "plain.skin";
        SaveSkinFile(state);
        state.SaveFileName = dir.Dir() + "as.skin";
        c.saveAs(state);
        EXPECT_EQ(ReadFileBytes(dir.Dir() + "as.skin"), ReadFileBytes(dir.Dir() + "plain.skin"))
            << c.version;
    }
}

TEST(SaveAsVersion, AVersion14FileHasNoConversionAndNothingIsWritten) {
    for (SaveAs saveAs : {SaveAsVersion11, SaveAsVersion12, SaveAsVersion13}) {
        EditorState state = State(14);
        Edit(state, "BACKGROUNDCOLOR", "000000");
        const TempDir dir;
        state.SaveFileName = dir.Dir() + "out.skin";
        try {
            saveAs(state);
            FAIL() << "a 1.4 file was converted";
        } catch (const PelvarError& error) {
            EXPECT_NE(std::string(error.what()).find("1.4"), std::string::npos) << error.what();
        }
        EXPECT_FALSE(fs::exists(state.SaveFileName));
        EXPECT_EQ((*state.SkinLines[1].parts)[1], "FFFFFF"); // the lines were not even prepared
        EXPECT_TRUE(state.FileModified);
    }
}

TEST(SaveAsVersion, AConversionErrorWritesNothing) {
    EditorState state = State(12);
    Edit(state, "l1", "solid thick red solid 4 blue small black white false");
    const TempDir dir;
    state.SaveFileName = dir.Dir() + "out.skin";
    EXPECT_THROW(SaveAsVersion13(state), PelvarError);
    EXPECT_TRUE(dir.FileNames().empty());
    EXPECT_TRUE(state.OutputLines.empty());
    EXPECT_TRUE(state.FileModified);
}

TEST(SaveAsVersion, AFailedWriteLeavesTheTargetAndDiscardsTheCopy) {
    EditorState state = State(12);
    const TempDir dir;
    fs::create_directory(dir.Dir() + "out.skin");
    state.SaveFileName = dir.Dir() + "out.skin";
    EXPECT_THROW(SaveAsVersion13(state), PelvarError);
    EXPECT_TRUE(fs::is_directory(state.SaveFileName));
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"out.skin"});
    EXPECT_TRUE(state.OutputLines.empty());
}

} // namespace
} // namespace pelvar
