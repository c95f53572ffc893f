/*
 * Tests the writing of a skin file from the bottom up. First come the plain line writer and the
 * comment suffix on hand-made items, then SaveSkinFile on whole states made from kCatalogue and
 * SmallSkin. A whole save applies edited entries to their lines, joins runs of equal objects in a
 * copy, writes the result and returns the lines and objects it left out. The later tests turn to
 * the file system: an existing target, a symbolic link, and failed writes that must leave the
 * folder as it was.
 */
#include "core/writing/apply_entries.h"
#include "core/writing/skin_writer.h"
#include "core/writing/written_values.h"

#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "tests/core/support/file_size_limit.h"
#include "tests/core/support/unnamed_files.h"
#include "tests/core/support/writer_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <optional>
#include <ostream>

namespace pelvar {
namespace {

using testing::BoundState;
using testing::Edit;
using testing::EntryOf;
using testing::FileLines;
using testing::General;
using testing::Polygon;
using testing::Polyline;
using testing::SkinLine;
using testing::StateOptions;
using testing::TempDir;

namespace fs = std::filesystem;

// The first part is the end code and the rest are value texts. "-1" marks a line without an end
// code, so {"-1", "1"} under key A is written as "A 1", while {"3", "x"} under key 01 gives "01 3
// x".
Item Line(const std::string& key, std::vector<std::string> parts) {
    return Item(key, parts);
}

struct WriteCase {
    const char* name;
    ItemList list;
    ValueTexts texts;
    // The complete file, line ends included, as it is compared in bytes and not line by line.
    std::string expected;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteSkinLinesTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteSkinLinesTest, WritesOneLinePerValueText) {
    const TempDir dir;
    const std::string path = dir.Dir() + "out.skin";
    WriteSkinLines(GetParam().list, GetParam().texts, path);
    EXPECT_EQ(ReadFileBytes(path).value_or("<missing>"), GetParam().expected);
}

// Goes in after the first written line and not at the top, so that the NAVITEL line stays first. A
// list of one item ends before the place is reached and gets no header.
const std::string kHeader = "# Prepared with Pelvar by Kestovan\r\n";

// An empty list must still produce a file, though an empty one: a missing file would read as
// "<missing>". An empty value text writes a line with its space, whereas an item with no value
// text at all writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteSkinLinesTest,
    ::testing::Values(
        WriteCase{"EmptyList", {}, ValueTexts::All, ""},
        WriteCase{
            "OneItemHasNoHeaderComment", {Line("A", {"-1", "1"})}, ValueTexts::All, "A 1\r\n"},
        WriteCase{"HeaderCommentIsTheSecondLine",
                  {Line("NAVITEL", {"-1", "Skin Version 1.2"}), Line("A", {"-1", "1"})},
                  ValueTexts::All,
                  "NAVITEL Skin Version 1.2\r\n" + kHeader + "A 1\r\n"},
        WriteCase{"EmptyValueTextKeepsTheSpace",
                  {Line("A", {"-1", "1"}), Line("POLYGONS", {"-1", ""})},
                  ValueTexts::All,
                  "A 1\r\n" + kHeader + "POLYGONS \r\n"},
        WriteCase{"ObjectLineCarriesItsEndCode",
                  {Line("POLYGONS", {"-1", ""}), Line("01", {"3", "x\ty"})},
                  ValueTexts::All,
                  "POLYGONS \r\n" + kHeader + "01 3 x\ty\r\n"},
        WriteCase{"EveryValueText",
                  {Line("POLYLINES", {"-1", ""}), Line("1", {"0", "a 3", "b 5"})},
                  ValueTexts::All,
                  "POLYLINES \r\n" + kHeader + "1 0 a 3\r\n1 0 b 5\r\n"},
        WriteCase{"FirstValueTextOnly",
                  {Line("POLYLINES", {"-1", ""}), Line("1", {"0", "a 3", "b 5"})},
                  ValueTexts::FirstOnly,
                  "POLYLINES \r\n" + kHeader + "1 0 a 3\r\n"},
        WriteCase{"ItemWithoutValueTextWritesNoLine",
                  {Line("POLYLINES", {"-1", ""}), Line("1", {"0"}), Line("2", {"0", "c"})},
                  ValueTexts::All,
                  "POLYLINES \r\n" + kHeader + "2 0 c\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SuffixCase {
    std::string comment;
    std::string separator;
    std::string expected;
};

// The stored comment is not trimmed: " note" gives two spaces after '#', and "x " keeps its last
// one. A comment made up of spaces counts as none, and then the separator is left out too, so no
// stray TAB or space ends the line.
TEST(CommentSuffix, SeparatorHashSpaceAndTheCommentAsStored) {
    const std::vector<SuffixCase> cases = {
        {" note", " ", " #  note"},
        {" note", "\t", "\t#  note"},
        {"x ", " ", " # x "},
        {"   ", " ", ""},
        {"", "\t", ""},
    };
    for (const SuffixCase& c : cases) {
        EditorState state;
        state.ParamSeparator = c.separator;
        TRecItem entry;
        entry.Comment = c.comment;
        EXPECT_EQ(CommentSuffix(state, entry), c.expected) << "[" << c.comment << "]";
    }
}

// "Unbound" and "0001" from SmallSkin have no entry here, so their lines must pass through the
// save as they were read.
const std::vector<TRecItem> kCatalogue = {
    General("NAVITEL"), General("A"),  General("B"),         General("polygons"), Polygon("01"),
    Polygon("02"),      Polygon("03"), General("polylines"), General("points")};

// Polygons 01 to 03 form a run: 02 differs from 01 in its comment and 03 in the letter case of the
// colour. B has a comment of blanks alone, which a save drops.
std::vector<SkinLine> SmallSkin() {
    return {{"NAVITEL", {"Skin Version 1.2"}},
            {"A", {"1 # note"}},
            {"B", {"2 #   "}},
            {"Unbound", {"kept  as read"}},
            {"POLYGONS"},
            {"01", {"1 red black white"}},
            {"02", {"1 red black white # a"}},
            {"03", {"1 RED black white"}},
            {"POLYLINES"},
            {"POINTS"},
            {"0001", {"x"}}};
}

struct SaveCase {
    const char* separator;
    std::vector<std::string> expected;
};

// With a space as separator the three polygons become "01 3 ...", where 3 is the last code of the
// run, and the comment of 02 is lost with its line. With a TAB, 02 stays apart and stands between
// 01 and 03, so those two are not neighbours and each line gets end code 0. "Unbound" keeps its
// double space in both cases.
TEST(SaveSkinFile, RegeneratesTheFileFromTheItems) {
    const std::vector<SaveCase> cases = {
        {" ",
         {"NAVITEL Skin Version 1.2", "# Prepared with Pelvar by Kestovan", "A 1 #  note", "B 2",
          "Unbound kept  as read", "POLYGONS ", "01 3 1 red black white", "POLYLINES ", "POINTS ",
          "0001 0 x"}},
        // Only trailing spaces go before the comparison of a run, so with a TAB separator a
        // commented line keeps its TAB and stays apart.
        {"\t",
         {"NAVITEL Skin Version 1.2", "# Prepared with Pelvar by Kestovan", "A 1\t#  note", "B 2",
          "Unbound kept  as read", "POLYGONS ", "01 0 1\tred\tblack\twhite",
          "02 0 1\tred\tblack\twhite\t#  a", "03 0 1\tRED\tblack\twhite", "POLYLINES ", "POINTS ",
          "0001 0 x"}},
    };
    for (const SaveCase& c : cases) {
        EditorState state =
            BoundState(kCatalogue, SmallSkin(), StateOptions{12, true, c.separator});
        const TempDir dir;
        state.SaveFileName = dir.Dir() + "out.skin";
        SaveSkinFile(state);
        EXPECT_EQ(FileLines(state.SaveFileName), c.expected) << "[" << c.separator << "]";
    }
}

// The written file is compacted in every section: runs of equal points are joined like those of
// polygons, and of two neighbouring definitions of a 1.4 polyline that differ in the scale number
// alone only the later one is written.
TEST(SaveSkinFile, JoinsPointRunsAndDropsRedundantScaleLines) {
    // Ends in a space so that a scale number can be added directly.
    const std::string road = "solid 2 red 1 black small black white false none ";
    EditorState state =
        BoundState({General("NAVITEL"), General("polygons"), General("polylines"), Polyline("1"),
                    General("points")},
                   {{"NAVITEL", {"Skin Version 1.4"}},
                    {"POLYGONS"},
                    {"POLYLINES"},
                    {"1", {road + "3", road + "5", "solid 4 red 1 black small black white false"}},
                    {"POINTS"},
                    {"0001", {"7 black white"}},
                    {"0002", {"7 black white # fuel"}},
                    {"0003", {"8 black white"}}},
                   StateOptions{14});
    const TempDir dir;
    state.SaveFileName = dir.Dir() + "out.skin";
    // The rows for 3 and 5 are equal but for that number, so the row for 3 is left out and
    // reported with the text that follows it. The row without a number has another width and
    // stays. Points 0001 and 0002 become "0001 2 ...", while 0003 starts with 8 and keeps its own
    // line.
    const SaveOmissions omissions = SaveSkinFile(state);
    // Fatal, because the next checks read element 0.
    ASSERT_EQ(omissions.droppedLines.size(), 1u);
    EXPECT_EQ(omissions.droppedLines[0].key, "1");
    EXPECT_EQ(omissions.droppedLines[0].text, road + "3");
    EXPECT_EQ(omissions.droppedLines[0].next, road + "5");
    EXPECT_TRUE(omissions.unwrittenObjects.empty());
    EXPECT_EQ(
        FileLines(state.SaveFileName),
        (std::vector<std::string>{"NAVITEL Skin Version 1.4", "# Prepared with Pelvar by Kestovan",
                                  "POLYGONS ", "POLYLINES ", "1 0 " + road + "5",
                                  "1 0 solid 4 red 1 black small black white false", "POINTS ",
                                  "0001 2 7 black white", "0003 0 8 black white"}));
}

// An object whose every definition an edit emptied gets no line: the save tells which.
TEST(SaveSkinFile, TellsTheObjectsItWritesNoLineFor) {
    // Run for a version with one definition per polyline and for 1.4 with its scale rows, as both
    // must drop and report the object.
    for (const int version : {12, 14}) {
        EditorState state =
            BoundState({General("NAVITEL"), General("polygons"), Polygon("01"),
                        General("polylines"), Polyline("1"), Polyline("2"), General("points")},
                       {{"NAVITEL", {"Skin Version 1." + std::to_string(version % 10)}},
                        {"POLYGONS"},
                        {"01", {"1 red black white"}},
                        {"POLYLINES"},
                        {"1", {"solid 2 red 1 black small black white false"}},
                        {"2", {"solid 4 red 1 black small black white false"}},
                        {"POINTS"}},
                       StateOptions{version});
        TRecItem& road = EntryOf(state, "l2");
        // Clears every value of the entry, and the flag makes the save apply that. This differs
        // from a line read without a value, which a save keeps.
        road.Values.fill({});
        road.Edited = true;
        const TempDir dir;
        state.SaveFileName = dir.Dir() + "out.skin";
        const SaveOmissions omissions = SaveSkinFile(state);
        // The object is reported by its code in the file, "2", and not by the name "l2" under
        // which the entry is looked up.
        EXPECT_EQ(omissions.unwrittenObjects, std::vector<std::string>{"2"}) << version;
        EXPECT_TRUE(omissions.droppedLines.empty()) << version;
        const std::vector<std::string> lines = FileLines(state.SaveFileName);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.starts_with("2 "); }),
                  0)
            << version;
    }
}

// Saving writes 01 to 03 as one line, as the test above shows, but the model must keep three. If
// the joined lines were removed from it, later edits would have no line to go to.
TEST(SaveSkinFile, JoinsRunsOnlyInTheWrittenCopy) {
    EditorState state = BoundState(kCatalogue, SmallSkin());
    const TempDir dir;
    state.SaveFileName = dir.Dir() + "first.skin";
    SaveSkinFile(state);
    ASSERT_EQ(state.PolygonsList.size(), 4u);
    // End code 0 shows that the 3 written to the file was not stored back.
    EXPECT_EQ(state.PolygonsList[1].Part(0), "0");
    for (const char* key : {"p01", "p02", "p03"}) {
        const TRecItem& entry = EntryOf(state, key);
        // Each entry finds its line by index, so a line removed from SkinLines would shift the
        // later ones and make entries point at the wrong object.
        EXPECT_EQ(state.SkinLines[static_cast<size_t>(entry.LineIndex)].Key(), entry.NAME);
    }
    // An edit of a joined member after the first save reaches its own line in the second.
    Edit(state, "p02", "1 blue black white");
    state.SaveFileName = dir.Dir() + "second.skin";
    SaveSkinFile(state);
    const std::vector<std::string> lines = FileLines(state.SaveFileName);
    const std::vector<std::string> polygons(lines.begin() + 6, lines.begin() + 9);
    EXPECT_EQ(polygons,
              (std::vector<std::string>{"01 0 1 red black white", "02 0 1 blue black white #  a",
                                        "03 0 1 RED black white"}));
}

TEST(SaveSkinFile, ReplacesAnExistingFileKeepingItsPermissions) {
    EditorState state = BoundState(kCatalogue, SmallSkin());
    const TempDir dir;
    state.SaveFileName = dir.Dir() + "out.skin";
    dir.Write("out.skin", "old contents that are longer than the new file will be, surely");
    // Owner-only access is set explicitly because it usually differs from what a newly created
    // file gets. A save that puts a new file in place of the old one has to carry these
    // permissions over.
    fs::permissions(state.SaveFileName, fs::perms::owner_read | fs::perms::owner_write);
    SaveSkinFile(state);
    EXPECT_EQ(FileLines(state.SaveFileName).front(), "NAVITEL Skin Version 1.2");
    EXPECT_EQ(fs::status(state.SaveFileName).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // The target must be the sole name left, so a temporary file that was not removed would fail
    // the test.
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"out.skin"});
}

TEST(SaveSkinFile, WritesThroughALinkToTheFileItNames) {
    EditorState state = BoundState(kCatalogue, SmallSkin());
    const TempDir dir;
    dir.Write("real.skin", "old");
    fs::create_symlink(dir.Dir() + "real.skin", dir.Dir() + "link.skin");
    state.SaveFileName = dir.Dir() + "link.skin";
    SaveSkinFile(state);
    // Renaming a new file onto the link's own path would replace the link and leave real.skin with
    // its old text. Both checks are needed to rule that out.
    EXPECT_TRUE(fs::is_symlink(dir.Dir() + "link.skin"));
    EXPECT_EQ(FileLines(dir.Dir() + "real.skin").front(), "NAVITEL Skin Version 1.2");
}

struct FailedSaveCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything; the folder
    // is handed in.
    void (*prepare)(const TempDir& dir); // what the folder holds before the save
    const char* target;                  // below the folder
    bool writeFails;                     // the file can be created but not written
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const FailedSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedSave : public ::testing::TestWithParam<FailedSaveCase> {};

// A save that fails says which file and leaves the folder as it was: the old target unchanged,
// no new file, no temporary file; also where the new file has a hidden name from the start.
TEST_P(FailedSave, LeavesTheFolderAsItWas) {
    // Each case runs once with new files that have no name at first and once with named ones, as
    // the two leave different things to clean up after a failure.
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed new file" : "named new file");
        const testing::UnnamedFiles mode(unnamed);
        EditorState state = BoundState(kCatalogue, SmallSkin());
        Edit(state, "A", "7");
        const TempDir dir;
        GetParam().prepare(dir);
        // Read after prepare, so that the old file or the blocking folder is part of what must
        // remain.
        const auto before = dir.Contents();
        state.SaveFileName = dir.Dir() + GetParam().target;
        // If nothing is thrown this text stays, and as it does not contain the path, the check
        // below fails and prints it.
        std::string message = "<saved>";
        try {
            // Declared inside the try block so that the limit ends when the block is left, also by
            // an exception, and does not affect the checks or the next round. The optional keeps
            // it out of the cases that do not ask for it.
            std::optional<testing::FileSizeLimit> limit;
            if (GetParam().writeFails)
                limit.emplace(16);
            // The first line alone, "NAVITEL Skin Version 1.2", has 24 characters, so a limit of
            // 16 is hit before it is complete.
            SaveSkinFile(state);
        } catch (const PelvarError& error) {
            message = error.what();
        }
        EXPECT_NE(message.find(state.SaveFileName), std::string::npos) << message;
        // The message must also end with the reason, which shows that the size limit stopped the
        // save and not some other error about the same path.
        if (GetParam().writeFails)
            EXPECT_TRUE(message.ends_with(": файл слишком велик.")) << message;
        EXPECT_EQ(dir.Contents(), before);
    }
}

// The first three cases fail because of what stands at the path: a folder with the target's name,
// a file where a folder is needed, or no folder at all. The last two fail during writing, with and
// without an old file to preserve.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    ::testing::Values(
        FailedSaveCase{"TargetIsAFolder",
                       [](const TempDir& dir) {
                           fs::create_directory(dir.Dir() + "out.skin");
                           // The file inside makes the folder non-empty and belongs to the
                           // compared contents, so a save that cleared the folder out of the way
                           // would be noticed.
                           dir.Write("out.skin/inside.txt", "untouched");
                       },
                       "out.skin", false},
        FailedSaveCase{"FolderIsAFile",
                       [](const TempDir& dir) { dir.Write("plain", "a file, not a folder"); },
                       "plain/out.skin", false},
        FailedSaveCase{"FolderIsMissing", [](const TempDir&) {}, "missing/out.skin", false},
        FailedSaveCase{"WriteFailsOverAnOldFile",
                       [](const TempDir& dir) { dir.Write("out.skin", "old contents"); },
                       "out.skin", true},
        FailedSaveCase{"WriteFailsForANewFile", [](const TempDir&) {}, "out.skin", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pelvar
