/*
 * Checks how the bytes of a skin become the editor's state, and that a refused skin leaves the
 * file model alone. The tests climb in steps: the version taken from a text, then from a file,
 * then whole loads through LoadSkinFile, and last ReadSkinText fed directly with damaged or random
 * text. Load tests start with v12.skin already open and a snapshot of its model, which later
 * comparisons use. RecordingPrompts answers the screen size question and keeps the errors shown,
 * so a test can also tell how far a load got before it stopped.
 */
#include "core/reading/skin_reader.h"

#include "core/model/errors.h"
#include "core/model/skin_version.h"
#include "core/reading/reading_steps.h"
#include "tests/core/support/reading_support.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <filesystem>
#include <random>

namespace pelvar {
namespace {

using testing::ItemSpec;
using testing::RecordingPrompts;
using testing::Specs;
using testing::TempDir;

// The breaks are LF before CR, the reverse of those in the skin texts. The refusal test compares
// the whole message, so that order is part of what is expected.
const char* const kUnknownFormat =
    "Неизвестный формат файла!\n\r\n\rВ настоящее время программа\n\r"
    "поддерживает версии 1.1, 1.2, 1.3 и 1.4";

std::string Fixture(const std::string& name) {
    return std::string(PELVAR_FIXTURES_DIR) + "/" + name;
}

// A small well-formed skin of the given version line, lines ending in CR LF.
std::string Skin(const std::string& versionLine, const std::string& general = "") {
    // The version line is passed without its line end, which is added here, but general lines must
    // bring their own CR LF or POLYGONS would be glued to the last of them. The result has one
    // polygon, one polyline and no points. POINTS comes last with its line end, so a caller can
    // append object lines for that section.
    return "NAVITEL\r\n" + versionLine + "\r\n" + general +
           "POLYGONS\r\n01 0 -1 EDE6D6 000000 FFFFFF\r\nPOLYLINES\r\n"
           "1 0 solid 12 A05000 solid 10 FFA040 medium 000000 FFFFFF false\r\nPOINTS\r\n";
}

// The name becomes part of the test's name, so it may hold only letters and digits or underscores.
// A version of -1 means that no version was found.
struct VersionCase {
    const char* name;
    std::string text;
    int version;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs no state or file: SkinVersionOfText works on the text alone.
class VersionLine : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionLine, GivesTheVersion) {
    EXPECT_EQ(SkinVersionOfText(GetParam().text), GetParam().version);
}

// Letter case and spaces do not matter, but a TAB is no space and gives -1. Exactly three
// characters must follow the keyword, so 1.10 fails while 2.0 gives 20; whether a version is
// supported is not decided here. The first place that spells the keyword settles the result:
// inside a comment or a value it gives -1, even though a proper line follows. "NAVITEL Skin
// Version 1.2" without its spaces spells the keyword too and gives 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionLine,
    ::testing::Values(
        VersionCase{"Plain", "NAVITELSKINVERSION 1.3", 13},
        VersionCase{"LowerCaseWithoutSpace", "navitelskinversion1.3", 13},
        VersionCase{"SpacesEverywhere", "  NAVITELSKINVERSION  1 . 3", 13},
        VersionCase{"AfterOtherLines", "NAVITEL Skin Version 1.1\r\nNAVITELSKINVERSION 1.1\r\n",
                    11},
        VersionCase{"LineFeedsOnly", "a\nNAVITELSKINVERSION 1.4\nb", 14},
        VersionCase{"Unsupported", "NAVITELSKINVERSION 1.5", 15},
        VersionCase{"AnyTwoDigits", "NAVITELSKINVERSION 2.0", 20},
        VersionCase{"TabBeforeTheNumber", "NAVITELSKINVERSION\t1.3", -1},
        VersionCase{"FourCharacters", "NAVITELSKINVERSION 1.10", -1},
        VersionCase{"NoPoint", "NAVITELSKINVERSION 1,3", -1},
        VersionCase{"NoNumber", "NAVITELSKINVERSION", -1},
        VersionCase{"CommentLineFirst", "# NAVITELSKINVERSION 1.2\r\nNAVITELSKINVERSION 1.3", -1},
        VersionCase{"KeywordInAnEarlierValue",
                    "BackgroundColor FFFFFF # NAVITELSKINVERSION 1.2\r\nNAVITELSKINVERSION 1.3",
                    -1},
        VersionCase{"HeaderLineSpellsItToo", "NAVITEL Skin Version 1.2", 12},
        VersionCase{"Empty", "", -1}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

// Letters for digits end the command with a message naming the file, the line and the text.
TEST(VersionLine, LettersForDigitsNameTheFileTheLineAndTheText) {
    // Turns the exception into its text, so both messages can be compared as strings. If nothing
    // is thrown, the comparison fails showing "no error".
    const auto message = [](std::string_view text, const std::string& path) {
        try {
            SkinVersionOfText(text, path);
        } catch (const PelvarError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // Lines are counted from 1 and comment lines count too: the version line is the third, after
    // NAVITEL and "# c".
    EXPECT_EQ(message("NAVITEL\r\n# c\r\nNAVITELSKINVERSION A.B\r\n", "/skins/a.skin"),
              "Файл \"/skins/a.skin\", строка 3: номер версии \"A.B\" не является числом вида "
              "\"1.3\".");
    // Without a path the message begins with the line instead of the file. The number is quoted in
    // capitals, "1.X" for the "1.x" given, because the search ignores case by working on
    // upper-case text.
    EXPECT_EQ(message("navitelskinversion 1.x", ""),
              "Строка 1: номер версии \"1.X\" не является числом вида \"1.3\".");
}

TEST(DetectSkinVersion, ReadsTheFile) {
    EXPECT_EQ(DetectSkinVersion(Fixture("v11.skin")), 11);
    EXPECT_EQ(DetectSkinVersion(Fixture("v14.skin")), 14);
}

// The path is in a new temporary directory where nothing was written, so the file is certain to be
// absent.
TEST(DetectSkinVersion, AFileThatCannotBeReadIsAnErrorNamingItAndTheReason) {
    TempDir dir;
    const std::string path = dir.Dir() + "absent.skin";
    try {
        DetectSkinVersion(path);
        // Reached only if nothing was thrown. Without it the test would pass silently in that
        // case, since the checks are all in the handler.
        ADD_FAILURE() << "no error";
    } catch (const PelvarError& error) {
        EXPECT_EQ(error.what(),
                  "Не удалось прочитать файл \"" + path + "\": нет такого файла или папки.");
    }
}

// The file model that LoadSkinFile replaces, for comparing before and after.
struct FileModel {
    // Holds copies of keys and parts as values, so a later load cannot change a snapshot.
    // SkinVersion is left out on purpose: a refused load may already have stored the number it
    // found, and the tests check that separately.
    std::vector<ItemSpec> skin, params, polygons, polylines, points;
    int polygonsLine, polylinesLine, pointsLine;
    bool useVGA;
    bool operator==(const FileModel&) const = default;
};

// The values are matched to the members by position. The five lists have one type and the three
// indexes another, so a swapped pair would compile and only confuse the comparison.
FileModel ModelOf(const EditorState& state) {
    return {Specs(state.SkinLines),     Specs(state.ParamsList), Specs(state.PolygonsList),
            Specs(state.PolylinesList), Specs(state.PointsList), state.PolygonsLine,
            state.PolylinesLine,        state.PointsLine,        state.UseVGA};
}

class LoadSkinFileTest : public ::testing::Test {
protected:
    // The state after opening v12.skin for QVGA.
    void SetUp() override {
        state.OpenFileName = Fixture("v12.skin");
        // Fixes UseVGA at false, which the chooser test relies on for the first value it sees
        // offered.
        prompts.vgaAnswer = false;
        ASSERT_TRUE(LoadSkinFile(state, prompts));
        // Must come after the load, for this is the model a refusal has to leave behind.
        before = ModelOf(state);
        // Clears what the first load recorded, so that a test finds only its own questions and
        // errors.
        prompts = RecordingPrompts();
    }

    // Takes the way a user's file would: the bytes go to disk and the path into the state.
    // OpenFileName therefore changes even when the load is refused, which is why it is no part of
    // FileModel.
    bool Load(const std::string& bytes) {
        const std::string path = dir.Dir() + "in.skin";
        dir.Write("in.skin", bytes);
        state.OpenFileName = path;
        return LoadSkinFile(state, prompts);
    }

    TempDir dir;
    EditorState state;
    RecordingPrompts prompts;
    FileModel before;
};

// Three ways to have no usable version: a number read but not supported, no version line at all,
// and a number of the wrong length. They are refused through the prompts with a return of false,
// not by an exception.
TEST_F(LoadSkinFileTest, UnknownVersionIsRefusedWithTheMessage) {
    const std::string cases[] = {Skin("NAVITELSKINVERSION 1.5"), Skin("BackgroundColor FFFFFF"),
                                 Skin("NAVITELSKINVERSION 1.10")};
    const int versions[] = {15, -1, -1};
    for (int i = 0; i < 3; ++i) {
        prompts = RecordingPrompts();
        EXPECT_FALSE(Load(cases[i]));
        EXPECT_EQ(prompts.errors, std::vector<std::string>{kUnknownFormat});
        // The chooser must not have come up, since there is nothing to choose for a file that will
        // not be opened.
        EXPECT_TRUE(prompts.offeredVGA.empty());
        // The number found is stored although the file is refused: 15 for 1.5, and -1 where none
        // was found.
        EXPECT_EQ(state.SkinVersion, versions[i]);
        EXPECT_EQ(ModelOf(state), before);
    }
}

// The chooser is offered the choice in force and its answer becomes the new one. Answers alternate
// from true while UseVGA starts false, so offered and answered differ in each round: false and
// true, then true and false. A load that ignored the answer or offered a fixed value would fail by
// the second round.
TEST_F(LoadSkinFileTest, ChooserForEveryVersion) {
    const char* const fixtures[] = {"v11.skin", "v11_single.skin", "v12.skin", "v13.skin",
                                    "v14.skin"};
    const int versions[] = {11, 11, 12, 13, 14};
    bool answer = true;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(fixtures[i]);
        // Has to be read before the load, which overwrites it.
        const bool offered = state.UseVGA;
        prompts = RecordingPrompts();
        prompts.vgaAnswer = answer;
        state.OpenFileName = Fixture(fixtures[i]);
        ASSERT_TRUE(LoadSkinFile(state, prompts));
        EXPECT_EQ(prompts.offeredVGA, std::vector<bool>{offered});
        EXPECT_EQ(state.UseVGA, answer);
        EXPECT_EQ(state.SkinVersion, versions[i]);
        EXPECT_TRUE(prompts.errors.empty());
        answer = !answer;
    }
}

// Loads a small file over the larger v12.skin, so anything left from the old one would show. The
// counts include the section headers: 3 general lines, 2 polygon items, 2 polyline items and 1 for
// POINTS alone make 8, and POLYGONS stands at index 3.
TEST_F(LoadSkinFileTest, ReplacesTheWholeFileModel) {
    ASSERT_TRUE(Load(Skin("NAVITELSKINVERSION 1.2", "TrackColor 0000FF\r\n")));
    EXPECT_EQ(Specs(state.ParamsList), (std::vector<ItemSpec>{
                                           {"NAVITEL", {"-1", ""}},
                                           {"NAVITELSKINVERSION", {"-1", "1.2"}},
                                           {"TrackColor", {"-1", "0000FF"}},
                                       }));
    EXPECT_EQ(state.PolygonsList.size(), 2u);
    EXPECT_EQ(state.PolylinesList.size(), 2u);
    EXPECT_EQ(state.PointsList.size(), 1u);
    EXPECT_EQ(state.SkinLines.size(), 8u);
    EXPECT_EQ(state.PolygonsLine, 3);
}

// Unlike an unsupported number, letters throw before anything is stored, so SkinVersion stays 12.
// No prompt is used either; the message travels in the exception.
TEST_F(LoadSkinFileTest, LettersForDigitsEndTheOpenWithTheConversionError) {
    state.SkinVersion = 12;
    EXPECT_THROW(Load(Skin("NAVITELSKINVERSION A.B")), PelvarError);
    EXPECT_EQ(state.SkinVersion, 12);
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_TRUE(prompts.offeredVGA.empty());
    EXPECT_EQ(ModelOf(state), before);
}

// A file that cannot be read also throws instead of using the prompts, and leaves even the version
// alone.
TEST_F(LoadSkinFileTest, AFileThatCannotBeReadIsAnErrorNamingIt) {
    state.OpenFileName = dir.Dir() + "absent.skin";
    try {
        LoadSkinFile(state, prompts);
        ADD_FAILURE() << "no error";
    } catch (const PelvarError& error) {
        EXPECT_NE(std::string(error.what()).find("absent.skin"), std::string::npos);
    }
    EXPECT_EQ(state.SkinVersion, 12);
    EXPECT_EQ(ModelOf(state), before);
}

// Nothing is half-loaded: the refusal comes before the chooser and leaves the model as it was.
TEST_F(LoadSkinFileTest, AMissingSectionIsRefusedNamingFileAndSection) {
    // The version line is good and only POLYLINES is absent, so the load passes the version check
    // and stops at the sections.
    const std::string text = "NAVITELSKINVERSION 1.3\r\nBackgroundColor FFFFFF\r\nPOLYGONS\r\n"
                             "01 0 -1 EDE6D6 000000 FFFFFF\r\nPOINTS\r\n";
    try {
        Load(text);
        ADD_FAILURE() << "not refused";
    } catch (const PelvarError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Файл \"" + state.OpenFileName + "\": нет раздела POLYLINES.");
    }
    // The version was stored before the sections were looked at, so it is already the new file's
    // 13 while the lists are still those of v12.skin.
    EXPECT_EQ(state.SkinVersion, 13);
    EXPECT_TRUE(prompts.offeredVGA.empty());
    EXPECT_EQ(ModelOf(state), before);
}

// The line asks for the codes from 01 to ffffff. It has to be refused as a whole: neither part of
// the range nor the general lines before it may reach the state.
TEST_F(LoadSkinFileTest, ARangeBeyondTheCodesIsRefusedWithoutChange) {
    const std::string text = "NAVITELSKINVERSION 1.2\r\nPOLYGONS\r\n01 ffffff -1 EDE6D6\r\n"
                             "POLYLINES\r\nPOINTS\r\n";
    EXPECT_THROW(Load(text), PelvarError);
    EXPECT_TRUE(prompts.offeredVGA.empty());
    EXPECT_EQ(ModelOf(state), before);
}

// A file is read from its pages mapped into memory, which reading never writes (the lines whose
// blanks it collapses are copied first): the model is the one its bytes give when read from
// memory, lines of loose blanks, TABs, ranges and repeats included, and the file stays as it was.
TEST_F(LoadSkinFileTest, TheMappedFileGivesTheModelItsBytesGive) {
    // Collects what makes a line need rewriting or merging: runs of blanks, TABs between words, a
    // general key given twice, two descriptions of code 1 with the same last number, and ranges in
    // two sections.
    const std::string loose =
        "NAVITEL   Skin\tVersion 1.4\r\nNAVITELSKINVERSION 1.4\r\n  TrackColor \t 0000FF  "
        "# a  b\r\nTrackColor 00FF00\r\nPOLYGONS\r\n01 03  -1   EDE6D6\r\nPOLYLINES\r\n"
        "1 0 solid\t12 A05000 solid 10 FFA040 medium 000000 FFFFFF false  3\r\n"
        "1 0 solid 12 A05000 solid 10 FFA040 medium 000000 FFFFFF false 3 #  c\r\nPOINTS\r\n"
        "0001 0002 x\r\n";
    dir.Write("loose.skin", loose);
    for (const std::string& path :
         {Fixture("v11.skin"), Fixture("v12.skin"), Fixture("v13.skin"), Fixture("v14.skin"),
          Fixture("problems_14.skin"), dir.Dir() + "loose.skin"}) {
        SCOPED_TRACE(path);
        const std::string bytes = ReadSkinBytes(path);
        EditorState fromMemory;
        fromMemory.OpenFileName = path;
        // Set by hand so that reading from memory starts with the same version LoadSkinFile would
        // have found.
        fromMemory.SkinVersion = SkinVersionOfText(bytes);
        ReadSkinText(fromMemory, bytes);
        state.OpenFileName = path;
        ASSERT_TRUE(LoadSkinFile(state, prompts));
        // Only the lines are compared, not the whole model: UseVGA comes from the chooser, and
        // ReadSkinText has no prompts to ask.
        EXPECT_EQ(ModelOf(state).skin, ModelOf(fromMemory).skin);
        EXPECT_EQ(ReadSkinBytes(path), bytes);
    }
}

// A file that shrinks while its mapped pages are read never ends the program: the lost pages read
// as zeros, and the read is refused, the model left as it was; also where the lines lost were the
// sections, whose absence would otherwise be the refusal.
TEST_F(LoadSkinFileTest, AFileThatShrinksWhileReadIsRefused) {
    // Makes at least 196608 bytes of general lines, far more than the 4096 that will be left, so
    // many mapped pages lose their file. Each line has its own number, so no key is repeated.
    std::string many;
    for (int i = 0; many.size() < 3 * 65536; ++i)
        many += "UserParam" + std::to_string(i) + " 000000 4\r\n";
    // In the first text the sections come after the long run and are lost with it. In the second
    // they are within the first bytes and survive, so only the check for a changed file can refuse
    // it.
    for (const std::string& text : {Skin("NAVITELSKINVERSION 1.3", many),
                                    Skin("NAVITELSKINVERSION 1.3") + "0001 0 " + many}) {
        dir.Write("large.skin", text);
        const std::string path = dir.Dir() + "large.skin";
        FileText mapped = MapSkinBytes(path);
        // Shows that the mapping held the full text before the cut; otherwise the refusal could
        // have another cause.
        ASSERT_EQ(mapped.View(), text);
        // Has to happen between mapping and reading. This is why the test calls the two steps
        // itself: LoadSkinFile would do both in one go. On Linux, touching a mapped page beyond
        // the new end raises SIGBUS, which ends a program that does not handle it.
        std::filesystem::resize_file(path, 4096);
        state.OpenFileName = path;
        state.SkinVersion = 13;
        try {
            // The mapping is handed over, so mapped must not be used after this.
            ReadSkinText(state, std::move(mapped));
            ADD_FAILURE() << "not refused";
        } catch (const PelvarError& error) {
            EXPECT_EQ(std::string(error.what()), "Не удалось прочитать файл \"" + path +
                                                     "\": файл изменился, пока его читали.");
        }
        EXPECT_EQ(ModelOf(state), before);
    }
}

// Input that is no skin at all is refused or read, never a crash.
class BadInput : public ::testing::Test {
protected:
    // Starts empty, with no path. Messages here therefore name no file unless a test sets
    // OpenFileName.
    EditorState state;
};

// All absent sections are named in one message, not just the first.
TEST_F(BadInput, EmptyTextLacksAllSections) {
    try {
        ReadSkinText(state, "");
        ADD_FAILURE() << "not refused";
    } catch (const PelvarError& error) {
        EXPECT_EQ(std::string(error.what()), "В файле нет разделов POLYGONS, POLYLINES и POINTS.");
    }
    EXPECT_TRUE(state.SkinLines.empty());
}

// A section name counts only as the first word of its line. Behind a "#", with or without blanks
// before it, it opens nothing.
TEST_F(BadInput, OnlyCommentsLacksAllSections) {
    EXPECT_THROW(ReadSkinText(state, "# POLYGONS\r\n\t# POLYLINES\r\n   # POINTS\r\n\r\n"),
                 PelvarError);
}

// Reads a good text first, because an empty state could not show whether a refusal clears the
// lists.
TEST_F(BadInput, ARefusedTextLeavesTheStateAsItWas) {
    ReadSkinText(state, Skin("NAVITELSKINVERSION 1.2"));
    const FileModel read = ModelOf(state);
    EXPECT_THROW(ReadSkinText(state, "POLYGONS\r\nPOINTS\r\n"), PelvarError);
    EXPECT_EQ(ModelOf(state), read);
}

// Of two version lines the reading keeps the later, which names another version than the one
// found: the saved file would read as version 1.3 with the lines of a 1.4 file. (Found by the
// pipeline fuzz target.)
TEST_F(BadInput, VersionLinesThatDisagreeRefuseTheFile) {
    ReadSkinText(state, Skin("NAVITELSKINVERSION 1.2"));
    const FileModel read = ModelOf(state);
    // Set only after the good read, so that the refusal has a file to name.
    state.OpenFileName = "/skins/two.skin";
    try {
        ReadSkinText(state, "NAVITELSKINVERSION 1.4\r\nA 1\r\nNAVITELSKINVERSION 1.3\r\n"
                            "POLYGONS\r\nPOLYLINES\r\nPOINTS\r\n");
        ADD_FAILURE() << "not refused";
    } catch (const PelvarError& error) {
        // Both sides are C strings, so EXPECT_EQ would compare addresses instead of texts.
        EXPECT_STREQ(error.what(),
                     "Файл \"/skins/two.skin\": строки версии называют разные версии; "
                     "оставьте в файле одну строку \"NAVITELSKINVERSION\".");
    }
    EXPECT_EQ(ModelOf(state), read);
    // Repeating the same version is allowed. The two lines merge into one item, which leaves a
    // single general line.
    ReadSkinText(state, "NAVITELSKINVERSION 1.3\r\nNAVITELSKINVERSION 1.3\r\n"
                        "POLYGONS\r\nPOLYLINES\r\nPOINTS\r\n");
    EXPECT_EQ(state.ParamsList.size(), 1u);
}

TEST_F(BadInput, NulBytesAreKeptAsText) {
    // The length is given because a constructor taking only the pointer would stop at the first
    // NUL. The 13 bytes are "Name", NUL, space, "1", two NULs, space, "2", CR and LF.
    const std::string general = std::string("Name\0 1\0\0 2\r\n", 13);
    ReadSkinText(state, Skin("NAVITELSKINVERSION 1.2", general));
    ASSERT_GE(state.ParamsList.size(), 3u);
    EXPECT_EQ(state.ParamsList[2].Key(), std::string("Name\0", 5));
    // The value runs from the first space to the line end, so the second space stays inside it:
    // "1", two NULs, space and "2" are 5 bytes.
    EXPECT_EQ(state.ParamsList[2].Part(1), std::string("1\0\0 2", 5));
}

// "\t \t" survives the trimming of line ends and is empty only after the blanks collapse.
TEST_F(BadInput, LinesOfTabsAndSpacesLeaveNoItem) {
    const std::string blank = "\t \t\r\n";
    // Puts such a line among the general lines and in each section, where it could turn into an
    // item with an empty key. The line "#keep" has blanks in front as well and must lose only
    // those.
    ReadSkinText(state, "NAVITELSKINVERSION 1.2\r\n\t #keep\r\n" + blank + "POLYGONS\r\n" + blank +
                            "01 0 -1 EDE6D6\r\nPOLYLINES\r\n" + blank + "POINTS\r\n" + blank);
    EXPECT_EQ(Specs(state.SkinLines), (std::vector<ItemSpec>{{"NAVITELSKINVERSION", {"-1", "1.2"}},
                                                             {"#keep", {"-1", ""}},
                                                             {"POLYGONS", {"-1", ""}},
                                                             {"01", {"0", "-1 EDE6D6"}},
                                                             {"POLYLINES", {"-1", ""}},
                                                             {"POINTS", {"-1", ""}}}));
}

// The value is 5242880 characters long. It must arrive whole in one part, neither cut at some
// buffer size nor split into several items.
TEST_F(BadInput, AFiveMegabyteLineIsOneItem) {
    const std::string value(5 * 1024 * 1024, 'F');
    ReadSkinText(state, Skin("NAVITELSKINVERSION 1.2", "BackgroundColor " + value + "\r\n"));
    ASSERT_EQ(state.ParamsList.size(), 3u);
    EXPECT_EQ(state.ParamsList[2].Part(1), value);
}

TEST_F(BadInput, AFiveMegabyteLineWithoutLineBreakIsNoSkin) {
    EXPECT_THROW(ReadSkinText(state, std::string(5 * 1024 * 1024, 'x')), PelvarError);
}

// Random bytes of every value (CR, LF, TAB, "#" and NUL often among them).
class Garbage {
public:
    // A fixed seed gives the same texts on each run of a build, so a failure can be repeated.
    explicit Garbage(unsigned seed) : random_(seed) {}

    std::string Bytes(int count, bool lineBreaks) {
        // The length 12 keeps the NUL in the middle as one of the characters instead of ending the
        // string there.
        static const std::string alphabet = std::string("\r\n\t #\0ab01fF", 12);
        std::string bytes;
        while (static_cast<int>(bytes.size()) < count) {
            // About one draw in three is a byte of any value; the rest come from the alphabet.
            // Purely random bytes would seldom form the blanks, comments and line ends that steer
            // the reading.
            const char c = random_() % 3 == 0 ? static_cast<char>(random_() % 256)
                                              : alphabet[random_() % alphabet.size()];
            // Without line breaks, CR and LF are drawn but thrown away. The loop counts only what
            // was kept, so the result still has the full length.
            if (lineBreaks || (c != '\r' && c != '\n'))
                bytes += c;
        }
        return bytes;
    }

    // Object lines whose code ranges the sections can hold, with garbage after the two codes, and
    // lines of garbage that are no object line at all.
    std::string ObjectLines(int count) {
        std::string lines;
        for (int i = 0; i < count; ++i) {
            // Codes go up to 0xfb, and a range adds at most 3, so its end is at most 0xfe. With
            // larger codes a range might be refused, and the test expects each text to be read.
            const unsigned code = random_() % 0xfc;
            switch (random_() % 4) {
            case 0:
                lines += Hex(code) + " 0 " + Rest();
                break;
            case 1:
                // The end is never below the start, and a TAB instead of a space divides the codes
                // from the rest.
                lines += Hex(code) + " " + Hex(code + random_() % 4) + "\t" + Rest();
                break;
            case 2:
                lines += Hex(code);
                break;
            default:
                lines += "#" + Rest();
                break;
            }
            lines += "\r\n";
        }
        return lines;
    }

private:
    // Gives 0 to 39 bytes, so a line may also end right after its codes. Leaving out line breaks
    // keeps the garbage from starting lines of its own.
    std::string Rest() { return Bytes(static_cast<int>(random_() % 40), false); }

    static std::string Hex(unsigned code) {
        // Room for seven digits and the final NUL; the codes made here need two at most.
        char text[8];
        std::snprintf(text, sizeof text, "%x", code);
        return text;
    }

    // Shared by all the methods, so the texts depend on the order of the calls as well as on the
    // seed.
    std::mt19937 random_;
};

// Checks one section list: its header first, then object items with a key free of blanks and at
// least two parts. The ASSERT checks come before the accesses they protect. When one fails it
// leaves only this function, and the calling test goes on.
void ExpectItemsOf(const ItemList& list, const char* header) {
    ASSERT_FALSE(list.empty()) << header;
    EXPECT_EQ(list.front().Key(), header);
    for (size_t i = 0; i < list.size(); ++i) {
        ASSERT_TRUE(list[i].HasParts()) << header << " " << i;
        ASSERT_GE(list[i].PartCount(), 2u) << header << " " << i;
        EXPECT_EQ(list[i].Part(0), i == 0 ? "-1" : "0") << header << " " << i;
        EXPECT_FALSE(list[i].Key().empty()) << header << " " << i;
        EXPECT_EQ(list[i].Key().find_first_of(" \t"), std::string_view::npos) << header << " " << i;
    }
}

// Garbage around and inside the three sections is read without a crash into well-formed lists:
// every item named and with its parts, SkinLines the four lists in order, sharing their parts.
TEST_F(BadInput, GarbageIsReadIntoWellFormedLists) {
    Garbage garbage(1234);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // The garbage may end in the middle of a line, so a line break is put before POLYGONS to
        // give the header a line of its own. The other sections follow complete lines.
        const std::string text = garbage.Bytes(2000, true) + "\r\nPOLYGONS\r\n" +
                                 garbage.ObjectLines(60) + "POLYLINES\r\n" +
                                 garbage.ObjectLines(60) + "POINTS\r\n" + garbage.ObjectLines(60);
        // Alternates 12 and 14, starting with 12, so that both versions meet such input. The state
        // is kept between rounds, so each read must also replace what the last one left.
        state.SkinVersion = round % 2 ? 14 : 12;
        ASSERT_NO_THROW(ReadSkinText(state, text));
        ExpectItemsOf(state.PolygonsList, "POLYGONS");
        ExpectItemsOf(state.PolylinesList, "POLYLINES");
        ExpectItemsOf(state.PointsList, "POINTS");
        // The three headers alone make 3, so more than that proves that object lines were read and
        // not all dropped as garbage.
        EXPECT_GT(state.PolygonsList.size() + state.PolylinesList.size() + state.PointsList.size(),
                  3u);
        // Points at the items in the lists instead of copying them. The pointers hold because
        // nothing changes the lists before the round ends.
        std::vector<const Item*> expected;
        for (const ItemList* list :
             {&state.ParamsList, &state.PolygonsList, &state.PolylinesList, &state.PointsList})
            for (const Item& item : *list)
                expected.push_back(&item);
        ASSERT_EQ(state.SkinLines.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(state.SkinLines[i].SameItem(*expected[i])) << i;
        }
        EXPECT_EQ(state.SkinLines[static_cast<size_t>(state.PolygonsLine)].Key(), "POLYGONS");
        EXPECT_EQ(state.SkinLines[static_cast<size_t>(state.PolylinesLine)].Key(), "POLYLINES");
        EXPECT_EQ(state.SkinLines[static_cast<size_t>(state.PointsLine)].Key(), "POINTS");
    }
}

} // namespace
} // namespace pelvar
