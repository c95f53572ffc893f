/*
 * Saves in-memory skins as another format version and compares the written file, the editor's own
 * lines and the folder with what they should be. State builds an EditorState from Catalogue and
 * Skin for a given version; each test sets SaveFileName before calling one of the SaveAsVersion
 * functions, which take their target path from there. The tests cover a two-step conversion, the
 * untouched original, a request for the same or a lower version, and failures. A failure is
 * checked twice: by the error text and by what it leaves in the folder and in the state.
 */
#include "core/writing/save_as.h"

#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "core/writing/skin_writer.h"
#include "tests/core/support/writer_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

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

// Skin supplies a line for each of these entries. JamNo is the one general parameter with two
// screen variants, so its value shows whether a conversion reduced it; polyline "1" is addressed
// as "l1" when edited.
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
    // The three sample polylines describe the same drawing in different versions, so a converted
    // file can be compared with the next constant. Version 14 reuses the 1.3 text. The version
    // text comes from the last digit: 11 % 10 is 1, giving "1.1".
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
    // Trace of the polyline: "4 8 red" and "2 4 blue" first keep their second widths, giving "8
    // red" and "4 blue" for 1.2. Then 1.3 puts blue 4 first, followed by red 2, which agrees with
    // (8 - 4) / 2 for each side, and gains a final colour.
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
    // The edit gives one number although the 1.1 line holds two. It replaces the second, so "x 3
    // 6" becomes "x 3 7" in the editor's lines, while the 1.2 copy holds just "x 7".
    Edit(state, "JamNo", "x 7");
    const TempDir dir;
    state.SaveFileName = dir.Dir() + "out.skin";
    SaveAsVersion12(state);
    // The working lines must be gone after the save, and the version and lines of the state must
    // still be those of 1.1, or the next plain save would write a mixed file.
    EXPECT_TRUE(state.OutputLines.empty());
    EXPECT_EQ(state.SkinVersion, 11);
    EXPECT_EQ(state.SkinLines[0].Part(1), "Skin Version 1.1");
    EXPECT_EQ(state.SkinLines[static_cast<size_t>(EntryOf(state, "JamNo").LineIndex)].Part(1),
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
    // The last case asks for the version the file already has; it must act like a downward
    // request. The yardstick is a plain save of the same state, compared byte for byte.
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

struct SaveAsFailureCase {
    const char* name;
    int version;
    SaveAs saveAs;
    bool widthIsNoNumber; // the polyline's edited definition cannot be converted to 1.3
    bool targetIsAFolder; // the file cannot be written
    const char* message;  // part of the error
    bool refusedAtOnce;   // before the working lines were prepared
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const SaveAsFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveAsFailure : public ::testing::TestWithParam<SaveAsFailureCase> {};

// A save-as that fails writes nothing, leaves the folder as it was and discards the copy.
TEST_P(SaveAsFailure, WritesNothing) {
    const SaveAsFailureCase& c = GetParam();
    EditorState state = State(c.version);
    Edit(state, "BACKGROUNDCOLOR", "000000");
    if (c.widthIsNoNumber)
        Edit(state, "l1", "solid thick red solid 4 blue small black white false");
    const TempDir dir;
    if (c.targetIsAFolder)
        fs::create_directory(dir.Dir() + "out.skin");
    // Taken after the blocking folder is created, so that folder belongs to the expected contents.
    const auto before = dir.Contents();
    state.SaveFileName = dir.Dir() + "out.skin";
    try {
        c.saveAs(state);
        // A non-fatal failure, so the checks below still run and show what the unexpected save
        // left behind.
        ADD_FAILURE() << "saved";
    } catch (const PelvarError& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    EXPECT_EQ(dir.Contents(), before);
    EXPECT_TRUE(state.OutputLines.empty());
    const std::string_view background = state.SkinLines[1].Part(1);
    EXPECT_EQ(background, c.refusedAtOnce ? "FFFFFF" : "000000");
}

// The 1.4 cases are refused before the edits are applied. The last case needs no conversion, as 12
// is above 11, and shows that the plain writing path fails in the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveAsFailure,
    ::testing::Values(
        SaveAsFailureCase{"Version14To11", 14, SaveAsVersion11, false, false, "1.4", true},
        SaveAsFailureCase{"Version14To12", 14, SaveAsVersion12, false, false, "1.4", true},
        SaveAsFailureCase{"Version14To13", 14, SaveAsVersion13, false, false, "1.4", true},
        SaveAsFailureCase{"ConversionError", 12, SaveAsVersion13, true, false, "\"thick\"", false},
        SaveAsFailureCase{"TargetIsAFolder", 12, SaveAsVersion13, false, true, "out.skin", false},
        SaveAsFailureCase{"TargetIsAFolderWithoutConversion", 12, SaveAsVersion11, false, true,
                          "out.skin", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pelvar
