/*
 * Runs the command-line tool's save and convert commands on small skin files in a temporary
 * directory and checks both the written file and the reported result. Two tables drive two
 * parameterised tests: one expects status 0, an empty standard output and an exact list of lines,
 * the other status 1, a message on standard error and a directory left as it was. Input skins are
 * turned into code page 1251 before each run. Most expected lists are copies of a baseline vector
 * changed by line index, so the baselines' line order matters to the cases. Plain tests at the end
 * cover failures that need their own setup or a stricter check of the message.
 */
#include "tests/cli/cli_runner.h"
#include "tests/cli/small_skins.h"

#include "core/model/text.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

namespace pelvar::cli_test {
namespace {

namespace fs = std::filesystem;

// Expected at the end of a polygon line that --set adds to a file lacking it. General parameters
// added in the same way are expected without this text.
const char* const kMissingComment = "# В исходном файле значения не было";

// One successful run. The name becomes part of the test name, so it must be unique in its table
// and hold only letters, digits or underscores.
struct WriteCase {
    const char* name;
    const char* skin;
    // Element 0 is the command itself and goes before IN; only the elements from 1 on follow OUT.
    // The list must therefore never be empty.
    std::vector<std::string> args;  // after "IN -o OUT"
    // Compared as a whole vector, so an extra, missing or reordered line fails the case just as a
    // changed one does.
    std::vector<std::string> lines; // the whole written file
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state of its own: each case builds its files in its own temporary directory.
class WriteWithEdits : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteWithEdits, WritesTheExpectedLines) {
    TempDir dir;
    const std::string in = dir.File("in.skin");
    const std::string out = dir.File("out.skin");
    WriteBytes(in, Utf8ToCp1251(GetParam().skin));
    // Puts the paths between the command and its options: {"save", "--tab"} becomes save IN -o OUT
    // --tab.
    std::vector<std::string> args = {GetParam().args[0], in, "-o", out};
    // Starts at begin() + 1 because the command is already in place. The order of the options is
    // kept, which matters to the case where a later --set overrides an earlier one.
    args.insert(args.end(), GetParam().args.begin() + 1, GetParam().args.end());
    const CliResult result = RunCli(args);
    // An ASSERT, so that a failed run stops here with the tool's own message instead of going on
    // to read an output that may not exist.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(SkinFileLines(out), GetParam().lines);
}

// What saving kSkin12 without edits gives, and also what converting it to 1.1 gives: the version
// lines still say 1.2. Cases address it by index: 3 is BackgroundColor, 4 LogPixel, 7 polygon 02
// and 9 polyline 1. Section headers end in a space. A comment read from a file keeps its own
// leading space after the "# " that is written, hence two spaces before "white", while a comment
// given on the command line gets one.
const std::vector<std::string> kSaved12 = {
    "NAVITEL Skin Version 1.2",
    "# Prepared with Pelvar by Kestovan",
    "NAVITELSKINVERSION 1.2",
    "BackgroundColor FFFFFF #  white",
    "LogPixel 2",
    "UnknownParam 7",
    "POLYGONS ",
    "02 0 -1 F0EAD8 black white",
    "POLYLINES ",
    "1 0 solid 5 FF0000 solid 3 00FF00 medium black white false",
    "POINTS ",
};

// Replaces one line in a copy, leaving the shared baseline untouched for the other cases. The
// index is not checked and must be below the baseline's size, 11.
std::vector<std::string> Saved12With(size_t line, const std::string& text) {
    std::vector<std::string> lines = kSaved12;
    lines[line] = text;
    return lines;
}

// Has no BackgroundColor line, and the parameters it does have give BackgroundColor no preceding
// catalogue entry to stand after. An added BackgroundColor is thus expected after UnknownParam,
// right before POLYGONS, and not ahead of LogPixel.
const char* const kSkin12WithoutBackground = "NAVITEL Skin Version 1.2\n"
                                             "NAVITELSKINVERSION 1.2\n"
                                             "LogPixel 2\n"
                                             "UnknownParam 7\n"
                                             "POLYGONS\n"
                                             "02 0 -1 F0EAD8 black white\n"
                                             "POLYLINES\n"
                                             "1 0 solid 5 FF0000 solid 3 00FF00 medium black "
                                             "white false\n"
                                             "POINTS\n";

// What saving kSkin11 without edits gives. Version 1.1 stores a width for each screen variant,
// QVGA first and VGA second: JamNo has 4 and 7, and the first line of polyline 1 has 6 and 12.
// Index 3 is BackgroundColor and 4 is JamNo; the cases below rely on both places.
const std::vector<std::string> kSaved11 = {
    "NAVITEL Skin Version 1.1",
    "# Prepared with Pelvar by Kestovan",
    "NAVITELSKINVERSION 1.1",
    "BackgroundColor FFFFFF",
    "JamNo 00C000 4 7 #  free",
    "POLYGONS ",
    "02 0 -1 F0EAD8 black white",
    "POLYLINES ",
    "1 0 solid 6 12 A05000 solid 5 10 FFA040 medium 000000 FFFFFF false",
    "POINTS ",
};

// A version-1.1 file converted to 1.2 for one screen variant: that variant's alternatives and
// LogPixel before BackgroundColor.
std::vector<std::string> Converted11To12(bool vga) {
    // Each pair of widths shrinks to the chosen one: JamNo 4 7 gives 7 for VGA and 4 for QVGA, and
    // the polyline's 6 12 and 5 10 give 12 and 10, or 6 and 5. Colours are common to both variants
    // and stay. The comment gains one more leading space than in kSaved11.
    return {"NAVITEL Skin Version 1.2",
            "# Prepared with Pelvar by Kestovan",
            "NAVITELSKINVERSION 1.2",
            vga ? "LogPixel 2" : "LogPixel 1",
            "BackgroundColor FFFFFF",
            vga ? "JamNo 00C000 7 #   free" : "JamNo 00C000 4 #   free",
            "POLYGONS ",
            "02 0 -1 F0EAD8 black white",
            "POLYLINES ",
            vga ? "1 0 solid 12 A05000 solid 10 FFA040 medium 000000 FFFFFF false"
                : "1 0 solid 6 A05000 solid 5 FFA040 medium 000000 FFFFFF false",
            "POINTS "};
}

// Without --qvga, edits and conversions apply to VGA. An l1[N] key addresses one scale row of
// polyline 1 and an empty value removes it; l1[30] reaches the row that has no scale number at its
// end. In conversions to 1.3 the inner line comes first, followed by the border width, which
// agrees with half the difference rounded down: widths 7 and 3 give 2, and 6 and 5 give 0. A
// comment of blanks alone removes the existing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteWithEdits,
    testing::Values(
        WriteCase{"SaveWithoutEdits", kSkin12, {"save"}, kSaved12},
        WriteCase{"TabJoinsComposedValues",
                  kSkin12,
                  {"save", "--tab"},
                  [] {
                      // With --tab the comment, too, is set off by a tab, while the key and its
                      // value are still joined by a space.
                      std::vector<std::string> lines =
                          Saved12With(3, "BackgroundColor FFFFFF\t#  white");
                      // Tabs go only between the composed values: the object number, the 0 and the
                      // first value keep their spaces, as in the polyline below.
                      lines[7] = "02 0 -1\tF0EAD8\tblack\twhite";
                      lines[9] =
                          "1 0 solid\t5\tFF0000\tsolid\t3\t00FF00\tmedium\tblack\twhite\tfalse";
                      return lines;
                  }()},
        WriteCase{"ValueAndCommentInCommandLineOrder",
                  kSkin12,
                  {"save", "--set", "backgroundcolor=000000", "--comment", "BackgroundColor=фон",
                   "--set", "LogPixel=2", "--set", "LogPixel=1"},
                  [] {
                      // The key is matched without regard to case, and the line keeps the file's
                      // spelling. The new comment takes the place of "white" and has a single
                      // space after the hash.
                      std::vector<std::string> lines =
                          Saved12With(3, "BackgroundColor 000000 # фон");
                      // LogPixel is set to 2, the value it already has, and then to 1; the last
                      // one wins.
                      lines[4] = "LogPixel 1";
                      return lines;
                  }()},
        WriteCase{"CommentMayHoldAHash",
                  kSkin12,
                  {"save", "--comment", "BackgroundColor=a # b"},
                  Saved12With(3, "BackgroundColor FFFFFF # a # b")},
        WriteCase{"EmptyCommentIsNotWritten",
                  kSkin12,
                  {"save", "--comment", "BackgroundColor=   "},
                  Saved12With(3, "BackgroundColor FFFFFF")},
        WriteCase{"AbsentPolygonIsInserted",
                  kSkin12,
                  {"save", "--set", "p01=-2 EDE6D6 000000 FFFFFF"},
                  [] {
                      std::vector<std::string> lines = kSaved12;
                      // Index 7 is the place of polygon 02, so 01 lands ahead of it in number
                      // order. The given value starts at -2; the number and the 0 before it are
                      // supplied by the tool.
                      lines.insert(lines.begin() + 7,
                                   std::string("01 0 -2 EDE6D6 000000 FFFFFF ") + kMissingComment);
                      return lines;
                  }()},
        // Each goes after the nearest preceding catalogue entry that has a line, so two added
        // in the other order still stand in catalogue order.
        WriteCase{
            "GeneralParametersTheFileLacksGetLines",
            kSkin12,
            {"save", "--set", "ArrowFillColor=000000", "--set", "HouseEdgeColor=111111"},
            [] {
                std::vector<std::string> lines = kSaved12;
                // Index 4 is straight after BackgroundColor, the nearest preceding entry with a
                // line for both parameters. ArrowFillColor is set first, yet HouseEdgeColor, set
                // second, must end up above it.
                lines.insert(lines.begin() + 4, {"HouseEdgeColor 111111", "ArrowFillColor 000000"});
                return lines;
            }()},
        WriteCase{"CommentOfAGeneralParameterTheFileLacksGivesItItsDefault",
                  kSkin12,
                  {"save", "--comment", "HouseEdgeColor=дома"},
                  [] {
                      std::vector<std::string> lines = kSaved12;
                      // Only a comment was given, so the value 8C7864 comes from the catalogue's
                      // default.
                      lines.insert(lines.begin() + 4, "HouseEdgeColor 8C7864 # дома");
                      return lines;
                  }()},
        // Without a preceding entry that has a line: just before the first section header.
        WriteCase{"FirstGeneralParameterTheFileLacksGoesBeforeTheSections",
                  kSkin12WithoutBackground,
                  {"save", "--set", "BackgroundColor=000000"},
                  {"NAVITEL Skin Version 1.2", "# Prepared with Pelvar by Kestovan",
                   "NAVITELSKINVERSION 1.2", "LogPixel 2", "UnknownParam 7",
                   "BackgroundColor 000000", "POLYGONS ", "02 0 -1 F0EAD8 black white",
                   "POLYLINES ", "1 0 solid 5 FF0000 solid 3 00FF00 medium black white false",
                   "POINTS "}},
        // A two-variant file: the edited variant's alternative, the other one's default.
        WriteCase{"TwoVariantParameterTheFileLacksGetsBothAlternatives",
                  kSkin11,
                  {"save", "--set", "PosCursorColor=0000FF 20"},
                  [] {
                      std::vector<std::string> lines = kSaved11;
                      // The given 20 fills the second, VGA place, and 8 is the default for QVGA.
                      // The colour is written once and serves both variants.
                      lines.insert(lines.begin() + 4, "PosCursorColor 0000FF 8 20");
                      return lines;
                  }()},
        WriteCase{"TwoVariantParameterTheFileLacksInQvga",
                  kSkin11,
                  {"save", "--qvga", "--set", "PosCursorColor=0000FF 9"},
                  [] {
                      std::vector<std::string> lines = kSaved11;
                      // The mirror case: the given 9 fills the first, QVGA place, and 16 is the
                      // VGA default.
                      lines.insert(lines.begin() + 4, "PosCursorColor 0000FF 9 16");
                      return lines;
                  }()},
        WriteCase{"ScaleValuesOfAVersion14Polyline",
                  kSkin14,
                  {"save", "--set", "l1[5]=solid 5 00FF00 1 000000 medium black white false none 5",
                   "--set", "l1[30]=", "--set",
                   "l1[3]=solid 3 0000FF 1 000000 medium black white false none 3"},
                  {"NAVITEL Skin Version 1.4", "# Prepared with Pelvar by Kestovan",
                   "NAVITELSKINVERSION 1.4", "BackgroundColor FFFFFF", "POLYGONS ", "POLYLINES ",
                   "1 0 solid 3 0000FF 1 000000 medium black white false none 3",
                   "1 0 solid 5 00FF00 1 000000 medium black white false none 5", "POINTS "}},
        // Each scale row's line keeps its comment: an emptied row's goes with it, a new row has
        // none.
        WriteCase{"ScaleRowCommentsStayWithTheirRows",
                  "NAVITEL Skin Version 1.4\nNAVITELSKINVERSION 1.4\nPOLYGONS\nPOLYLINES\n"
                  "1 0 solid 3 red 1 black small black white false none 3 # три\n"
                  "1 0 solid 5 red 1 black small black white false none 5 # five\n"
                  "1 0 solid 7 red 1 black small black white false none 7 # seven\n"
                  "1 0 solid 9 red 1 black small black white false # plain\n"
                  "POINTS\n",
                  {"save", "--set", "l1[30]=", "--set", "l1[7]=", "--set",
                   "l1[9]=solid 8 red 1 black small black white false none 9", "--set",
                   "l1[3]=solid 4 red 1 black small black white false none 3"},
                  {"NAVITEL Skin Version 1.4", "# Prepared with Pelvar by Kestovan",
                   "NAVITELSKINVERSION 1.4", "POLYGONS ", "POLYLINES ",
                   "1 0 solid 4 red 1 black small black white false none 3 #  три",
                   "1 0 solid 5 red 1 black small black white false none 5 #  five",
                   "1 0 solid 8 red 1 black small black white false none 9", "POINTS "}},
        WriteCase{"Convert12To11KeepsTheText", kSkin12, {"convert", "--to", "1.1"}, kSaved12},
        // The edited variant's alternative replaces its own; the other is written as read.
        WriteCase{"Save11EditedForVGA",
                  kSkin11,
                  {"save", "--set", "JamNo=00FF00 9"},
                  [] {
                      std::vector<std::string> lines = kSaved11;
                      // Only the second width changes, from 7 to 9; the QVGA 4 and the comment
                      // stay.
                      lines[4] = "JamNo 00FF00 4 9 #  free";
                      return lines;
                  }()},
        WriteCase{"Save11EditedForQVGA",
                  kSkin11,
                  {"save", "--qvga", "--set", "JamNo=00FF00 3"},
                  [] {
                      std::vector<std::string> lines = kSaved11;
                      // Here the first width changes, from 4 to 3, and the VGA 7 stays.
                      lines[4] = "JamNo 00FF00 3 7 #  free";
                      return lines;
                  }()},
        WriteCase{"Convert11To11KeepsTheText", kSkin11, {"convert", "--to", "1.1"}, kSaved11},
        WriteCase{
            "Convert11To12ForVGA", kSkin11, {"convert", "--to", "1.2"}, Converted11To12(true)},
        WriteCase{"Convert11To12ForQVGA",
                  kSkin11,
                  {"convert", "--to", "1.2", "--qvga"},
                  Converted11To12(false)},
        // Through 1.2 on to 1.3: the QVGA jam colour and widths reach the new object 103; the
        // other new objects take the catalogue's QVGA defaults.
        WriteCase{"Convert11To13ForQVGA",
                  kSkin11,
                  {"convert", "--to", "1.3", "--qvga"},
                  {"NAVITEL Skin Version 1.3", "# Prepared with Pelvar by Kestovan",
                   "NAVITELSKINVERSION 1.3", "LogPixel 1", "BackgroundColor FFFFFF", "POLYGONS ",
                   "02 0 -1 F0EAD8 black white", "POLYLINES ",
                   "1 0 solid 5 FFA040 0 A05000 medium 000000 FFFFFF false",
                   "100 0 solid 3 FF0000 1 800000 small 000000 FFFFFF false FFFFFF",
                   "101 0 solid 3 FF9900 1 804C00 small 000000 FFFFFF false FFFFFF",
                   "102 0 solid 3 FFFF00 1 808000 small 000000 FFFFFF false 000000",
                   "103 0 solid 4 00C000 1 006000 small 000000 FFFFFF false FFFFFF",
                   "110 0 solid 4 0080FF 1 004080 small 000000 FFFFFF false",
                   "111 0 solid 4 FF00FF 1 800080 small 000000 FFFFFF false",
                   "120 0 solid 1 0000FF 0 none small 000000 FFFFFF false", "POINTS "}},
        WriteCase{"Convert12To13WithAnEditedPolyline",
                  kSkin12,
                  {"convert", "--to", "1.3", "--set",
                   "l1=solid 7/30m FF0000 solid 3 00FF00 medium black white false"},
                  // The seven new objects take their words from the catalogue's VGA defaults,
                  // as the file has none of the general parameters they are built from.
                  {"NAVITEL Skin Version 1.3", "# Prepared with Pelvar by Kestovan",
                   "NAVITELSKINVERSION 1.3", "BackgroundColor FFFFFF #  white", "LogPixel 2",
                   "UnknownParam 7", "POLYGONS ", "02 0 -1 F0EAD8 black white", "POLYLINES ",
                   "1 0 solid 3 00FF00 2 FF0000 medium black white false",
                   "100 0 solid 6 FF0000 1 800000 small 000000 FFFFFF false FFFFFF",
                   "101 0 solid 6 FF9900 1 804C00 small 000000 FFFFFF false FFFFFF",
                   "102 0 solid 6 FFFF00 1 808000 small 000000 FFFFFF false 000000",
                   "103 0 solid 6 00C000 1 006000 small 000000 FFFFFF false FFFFFF",
                   "110 0 solid 8 0080FF 2 004080 small 000000 FFFFFF false",
                   "111 0 solid 8 FF00FF 2 800080 small 000000 FFFFFF false",
                   "120 0 solid 3 0000FF 0 none small 000000 FFFFFF false", "POINTS "}}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// One run that must fail; the test tries it both with and without an existing output file.
struct FailureCase {
    const char* name;
    const char* skin;
    // As in WriteCase, element 0 is the command and goes before IN, so the list must not be empty.
    std::vector<std::string> args; // after "IN -o OUT"
    // A part of the expected error text, searched for anywhere in standard error. It should be
    // specific enough to tell this failure from the others.
    const char* message;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Used only by the TEST_P below. The plain TESTs named FailedWrite do not derive from it, and
// their names lack the "Cases/" prefix that the parameterised ones carry.
class FailedWrite : public testing::TestWithParam<FailureCase> {};

// A failed step leaves no new file, and an existing one as it was.
TEST_P(FailedWrite, ExitsOneAndWritesNothing) {
    // Both starting states are needed: without an output file the run must not create one, and
    // with one it must not truncate or replace it.
    for (const bool outExists : {false, true}) {
        SCOPED_TRACE(outExists ? "existing output" : "new output");
        // Made anew in each pass, so nothing left by the first can affect the directory listing of
        // the second.
        TempDir dir;
        const std::string in = dir.File("in.skin");
        const std::string out = dir.File("out.skin");
        WriteBytes(in, Utf8ToCp1251(GetParam().skin));
        if (outExists)
            WriteBytes(out, "old");
        std::vector<std::string> args = {GetParam().args[0], in, "-o", out};
        args.insert(args.end(), GetParam().args.begin() + 1, GetParam().args.end());
        const CliResult result = RunCli(args);
        // EXPECT rather than ASSERT from here on, so that a wrong status does not hide what
        // happened to the files.
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
        if (outExists)
            EXPECT_EQ(ReadBytes(out), "old");
        else
            EXPECT_FALSE(fs::exists(out));
        // Lists the whole directory, since checking the output alone would miss a temporary file
        // left beside it.
        std::vector<std::string> left;
        for (const fs::directory_entry& file : fs::directory_iterator(dir.File("")))
            left.push_back(file.path().filename().string());
        // A directory iterator gives entries in no specified order, so the names are sorted before
        // being compared with the sorted expected list.
        std::ranges::sort(left);
        EXPECT_EQ(left, (outExists ? std::vector<std::string>{"in.skin", "out.skin"}
                                   : std::vector<std::string>{"in.skin"}));
    }
}

// The first case puts a valid edit before the bad one, showing that a partly applied command line
// writes nothing. A hash is refused in a value although a comment may hold one. For the value with
// "\r\n" the message names the CR, which comes first. In "\x1b[2Jb" the hex escape ends at the
// bracket, so the character has code 27, the number the message gives.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWrite,
    testing::Values(
        FailureCase{"UnknownKey",
                    kSkin12,
                    {"save", "--set", "LogPixel=1", "--set", "NoSuchKey=1"},
                    "Неизвестный параметр: NoSuchKey"},
        FailureCase{"UnknownKeyOfAComment",
                    kSkin12,
                    {"convert", "--to", "1.3", "--comment", "Фон=x"},
                    "Неизвестный параметр: Фон"},
        // A parameter the file lacks gets a line, but still none for a scale row.
        FailureCase{"ScaleValueOfAGeneralParameterTheFileLacks",
                    kSkin12,
                    {"save", "--set", "HouseEdgeColor[2]=000000"},
                    "только у полилиний файла версии 1.4"},
        // One that only the conversion to 1.2 writes is no parameter of a 1.1 file.
        FailureCase{"ParameterThatVersion11Lacks",
                    kSkin11,
                    {"save", "--set", "TinyFont=12 false"},
                    "Параметра TinyFont нет в файле"},
        FailureCase{"LogPixelInVersion11",
                    kSkin11,
                    {"convert", "--to", "1.2", "--set", "LogPixel=1"},
                    "Параметра LogPixel нет в файле"},
        FailureCase{"BadColorForAGeneralParameterTheFileLacks",
                    kSkin12,
                    {"save", "--set", "HouseEdgeColor=00000G"},
                    "Значение параметра HouseEdgeColor"},
        FailureCase{
            "ScaleValueOutsideVersion14",
            kSkin12,
            {"save", "--set", "l1[3]=solid 5 FF0000 solid 3 00FF00 medium black white false"},
            "только у полилиний файла версии 1.4"},
        FailureCase{"TextOutsideCodePage1251",
                    kSkin12,
                    {"save", "--comment", "BackgroundColor=白"},
                    "нельзя записать в кодировке 1251"},
        FailureCase{"PolylineWidthThatIsNoNumber",
                    kSkin12,
                    {"convert", "--to", "1.3", "--set",
                     "l1=solid thick FF0000 solid 3 00FF00 medium black white false"},
                    "thick"},
        FailureCase{"Version14HasNoConversion", kSkin14, {"convert", "--to", "1.2"}, "1.4"},
        // A line break would give the file a line of its own, here a second header.
        FailureCase{"ValueWithALineBreak",
                    kSkin12,
                    {"save", "--set", "BackgroundColor=000000\r\nPOINTS"},
                    "Значение параметра BackgroundColor содержит возврат каретки (CR)"},
        FailureCase{"ValueWithAHash",
                    kSkin12,
                    {"save", "--set", "BackgroundColor=000000 #1"},
                    "Значение параметра BackgroundColor содержит знак \"#\""},
        FailureCase{"CommentWithALineFeed",
                    kSkin12,
                    {"convert", "--to", "1.3", "--comment", "BackgroundColor=a\nb"},
                    "Комментарий параметра BackgroundColor содержит перевод строки (LF)"},
        FailureCase{"CommentWithAControlCharacter",
                    kSkin12,
                    {"save", "--comment", "BackgroundColor=a\x1b[2Jb"},
                    "управляющий символ с кодом 27"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Kept out of the table because its output path lies in a folder that does not exist, whereas the
// table always writes beside the input.
TEST(FailedWrite, OutputFolderMissingExitsOne) {
    TempDir dir;
    const std::string in = dir.File("in.skin");
    WriteBytes(in, Utf8ToCp1251(kSkin12));
    const CliResult result = RunCli({"save", in, "-o", dir.File("missing/out.skin")});
    EXPECT_EQ(result.status, 1);
    // The match starts at the end of the path and takes in the closing quote, so it does not
    // depend on where the temporary directory is.
    EXPECT_NE(result.err.find("missing/out.skin\": нет такого файла или папки."), std::string::npos)
        << result.err;
    // The tool must not create the missing folder on the way to failing.
    EXPECT_FALSE(fs::exists(dir.File("missing")));
}

TEST(FailedWrite, ReadOnlyOutputIsRefusedAndLeftAlone) {
    TempDir dir;
    const std::string in = dir.File("in.skin");
    const std::string out = dir.File("out.skin");
    WriteBytes(in, Utf8ToCp1251(kSkin12));
    WriteBytes(out, "old");
    // Replaces the whole mode, which takes the write permission away but leaves reading possible
    // for the check of the contents below.
    fs::permissions(out, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const CliResult result = RunCli({"save", in, "-o", out});
    EXPECT_EQ(result.status, 1);
    // Compares the complete text, so the path must appear unchanged between the quotes and nothing
    // else may be printed, before or after.
    EXPECT_EQ(result.err, "Не удалось сохранить файл \"" + out + "\": файл только для чтения.\n");
    EXPECT_EQ(ReadBytes(out), "old");
}

// A conversion that cannot be made names the file it was asked of.
TEST(FailedConversion, NamesTheFile) {
    // The first skin is refused for its version alone. The second has version 1.2 but a width
    // written as digit 1 and letter O, which cannot be turned into a number for 1.3.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {kSkin14, "версии 1.4 нельзя сохранить"},
        {"NAVITEL Skin Version 1.2\r\nNAVITELSKINVERSION 1.2\r\nPOLYGONS\r\nPOLYLINES\r\n"
         "1 0 solid 1O 000000 solid 1 000000 small 0 0 false\r\nPOINTS\r\n",
         "нельзя преобразовать в версию 1.3"}};
    for (const auto& [skin, message] : cases) {
        TempDir dir;
        const std::string in = dir.File("in.skin");
        WriteBytes(in, Utf8ToCp1251(skin));
        // Here -o comes after --to, unlike in the tables, where it directly follows the input.
        const CliResult result = RunCli({"convert", in, "--to", "1.3", "-o", dir.File("out.skin")});
        EXPECT_EQ(result.status, 1);
        // Position 0 means that standard error must begin with the file's name; finding it further
        // on is not enough.
        EXPECT_EQ(result.err.find("Файл \"" + in + "\""), 0u) << result.err;
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace pelvar::cli_test
