/*
 * Opens real skin files, saves them and opens the result again, to show that the text stops
 * changing after the first save. Opened and Saved carry most tests: one reads a file into a new
 * EditorState, the other writes a state and returns the bytes. The usual pattern is to save once,
 * save the same state again, then reopen the first file and save that; the three results must be
 * equal. The same pattern is applied to converted files, to comments, to second lines of one code
 * and to lines without a value. The last test checks that a save which would change the file's
 * version is refused.
 */
#include "core/model/errors.h"
#include "core/model/scale_rows.h"
#include "core/model/text.h"
#include "core/model/text_file.h"
#include "core/reading/open_skin.h"
#include "core/writing/conversion_tables.h"
#include "core/writing/save_as.h"
#include "core/writing/skin_writer.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/core/support/writer_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string_view>

namespace pelvar {
namespace {

using testing::Edit;
using testing::EntryOf;
using testing::TempDir;

// Literals in this source are UTF-8 while skin files hold Windows-1251 bytes, so Cyrillic text
// must pass through here before it is compared with file contents or stored comments.
std::string Cp(const std::string& utf8) {
    return Utf8ToCp1251(utf8);
}

const std::string kFixtures = std::string(PELVAR_FIXTURES_DIR) + "/";

// The checks are EXPECT and not ASSERT because a fatal GoogleTest assertion can be used only in a
// function returning void. After a failed open the test therefore goes on with whatever state
// there is, and the path in the message tells which open it was.
EditorState Opened(const std::string& path, bool vga) {
    EditorState state;
    InitEditorState(state);
    state.DataDir = PELVAR_DATA_DIR;
    testing::RecordingPrompts prompts(vga);
    EXPECT_TRUE(OpenSkinFile(state, prompts, path)) << path;
    EXPECT_TRUE(prompts.Quiet()) << path;
    return state;
}

// Leaves SaveFileName set to the given path, so a later direct save of the same state would go
// there too. An unreadable result becomes "<missing>", which shows up plainly in a failed
// comparison.
std::string Saved(EditorState& state, const std::string& path) {
    state.SaveFileName = path;
    SaveSkinFile(state);
    return ReadFileBytes(path).value_or("<missing>");
}

// "v11_single_vga" instead of a pointer address that changes from build to build.
std::string FixtureCaseName(const ::testing::TestParamInfo<std::tuple<std::string, bool>>& info) {
    const std::string file = std::get<0>(info.param);
    // GoogleTest allows only letters, digits and underscores in these names, so the extension is
    // cut at the dot: "v11_single.skin" with false becomes "v11_single_qvga".
    return file.substr(0, file.find('.')) + (std::get<1>(info.param) ? "_vga" : "_qvga");
}

class SaveRoundTrip : public ::testing::TestWithParam<std::tuple<std::string, bool>> {
protected:
    std::string Fixture() const { return kFixtures + std::get<0>(GetParam()); }
    bool Vga() const { return std::get<1>(GetParam()); }
    // GoogleTest builds a new fixture object for each test, so every parameter pair gets its own
    // folder and the fixed file names cannot collide.
    TempDir dir;
};

// Saving twice, and saving the file read back, give the same bytes; the edit stays in its line.
TEST_P(SaveRoundTrip, SavingAndReloadingGiveTheSameBytes) {
    EditorState state = Opened(Fixture(), Vga());
    Edit(state, "BackgroundColor", "123456");
    const std::string first = Saved(state, dir.Dir() + "first.skin");
    // The second save starts from the state the first one left. A save that altered the model, for
    // example by joining lines in it, would show here even if the first file were right.
    EXPECT_EQ(Saved(state, dir.Dir() + "second.skin"), first);
    EditorState reloaded = Opened(dir.Dir() + "first.skin", Vga());
    EXPECT_EQ(EntryOf(reloaded, "BackgroundColor").Values[1], "123456");
    // The third file comes from a state built purely from the first file, so anything the reader
    // drops or the writer spells differently would make it differ.
    EXPECT_EQ(Saved(reloaded, dir.Dir() + "third.skin"), first);
}

// Five files times two screen choices give ten cases.
INSTANTIATE_TEST_SUITE_P(Fixtures, SaveRoundTrip,
                         ::testing::Combine(::testing::Values("v11.skin", "v11_single.skin",
                                                              "v12.skin", "v13.skin", "v14.skin"),
                                            ::testing::Bool()),
                         FixtureCaseName);

// Version 1.3 has the track, route and jam colours as polylines instead of general parameters.
void ExpectTrackRouteAndJamPolylines(EditorState& state) {
    // It is not enough that the entry exists: a LineIndex of 0 or more shows that it is bound to a
    // line of the opened file.
    for (const char* code : {"l100", "l101", "l102", "l103", "l110", "l111", "l120"})
        EXPECT_GE(EntryOf(state, code).LineIndex, 0) << code;
    // The old keys must be gone as well. A conversion that added the polylines but left the
    // general parameters would pass the first loop and fail here.
    for (std::string_view key : MovedKeys13)
        for (const Item& item : state.SkinLines)
            EXPECT_FALSE(SameText(item.Key(), key)) << key;
}

// A separate class so that it can have its own list of files. Tests declared for the base class do
// not run again for it, but Fixture, Vga and the folder are shared.
class ConversionRoundTrip : public SaveRoundTrip {};

// From a 1.1 file the loop makes the 1.2 and the 1.3 file; from a 1.2 file just the 1.3 one. Each
// target is made from the same state and not from the file of the previous round, so the first
// save-as must not have changed that state.
TEST_P(ConversionRoundTrip, EveryUpwardConversionGivesAFileOfTheTargetVersion) {
    EditorState state = Opened(Fixture(), Vga());
    const int version = state.SkinVersion;
    for (int target = version + 1; target <= 13; ++target) {
        const std::string path = dir.Dir() + "as" + std::to_string(target) + ".skin";
        state.SaveFileName = path;
        (target == 12 ? SaveAsVersion12 : SaveAsVersion13)(state);
        // The version is judged by reading the file again, as the state that was saved keeps its
        // old version number.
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

// Files of 1.3 and above are left out: with version 13 the loop would start at 14 and check
// nothing.
INSTANTIATE_TEST_SUITE_P(Fixtures, ConversionRoundTrip,
                         ::testing::Combine(::testing::Values("v11.skin", "v11_single.skin",
                                                              "v12.skin"),
                                            ::testing::Bool()),
                         FixtureCaseName);

// The comment is read as " road" with its leading space, and the writer puts "# " before it, hence
// two spaces in the file. Reading "#  road" must give " road" again; if it gave two spaces, each
// round of saving would add one more.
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

// Each of the fixture's definition lines that carries a comment, as a save writes it back.
std::vector<std::string> V14CommentLines() {
    // The leading "\n" ties a text to the start of its line and the closing "\r\n" to its end, so
    // a comment that moved to a neighbouring line or had something added after it is not found.
    return {Cp("BackgroundColor FFFFFF #  цвет фона карты\r\n"),
            Cp("\n01 3 -1 EDE6D6 000000 FFFFFF #  населённые пункты\r\n"),
            Cp("\n1 0 solid 6/30m FFA040 1 A05000 medium 000000 FFFFFF false none 5 #  на масштабе "
               "5\r\n"),
            Cp("\n1f 0 solid 4 6EA0DC 0 none medium 000000 FFFFFF false none #  река\r\n"),
            Cp("\n2f00 2f02 7 000000 FFFFFF # АЗС\r\n")};
}

void ExpectV14Comments(const std::string& saved) {
    for (const std::string& line : V14CommentLines())
        EXPECT_NE(saved.find(line), std::string::npos) << Cp1251ToUtf8(line);
    // Finding the five lines does not rule out a comment written twice. Counting every '#' does:
    // one for the header comment plus five gives 6.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '#'), 6) << "the header and those five";
}

TEST(SaveSkinFile, EveryCommentOfA14FileStaysOnItsLine) {
    const TempDir dir;
    EditorState state = Opened(kFixtures + "v14.skin", true);
    const std::string first = Saved(state, dir.Dir() + "first.skin");
    ExpectV14Comments(first);
    EditorState reloaded = Opened(dir.Dir() + "first.skin", true);
    // RowComments is indexed by scale number: the row whose definition ends in 5 has its comment
    // at index 5.
    EXPECT_EQ(EntryOf(reloaded, "l1").RowComments[5], Cp(" на масштабе 5"));
    EXPECT_EQ(Saved(reloaded, dir.Dir() + "second.skin"), first);
}

TEST(SaveSkinFile, ARowsCommentSurvivesAnEditOfAnotherRow) {
    const TempDir dir;
    EditorState state = Opened(kFixtures + "v14.skin", true);
    // The last argument of Edit picks the row by its scale number. Row 30 gets a text without a
    // number at its end, row 3 a text ending in 3, and row 5, which has the comment, is not
    // touched.
    Edit(state, "l1", "solid 12/30m FFA040 1 A05000 medium 000000 FFFFFF false", 30);
    Edit(state, "l1", "solid 3 FFA040 0 none small 000000 FFFFFF false blue 3", 3);
    const std::string saved = Saved(state, dir.Dir() + "out.skin");
    ExpectV14Comments(saved);
    // The "\r\n" directly after "false" shows that the changed row did not pick up the comment of
    // row 5.
    EXPECT_NE(saved.find("\n1 0 solid 12/30m FFA040 1 A05000 medium 000000 FFFFFF false\r\n"),
              std::string::npos);
}

TEST(SaveSkinFile, AnEmptiedRowTakesItsCommentAlong) {
    const TempDir dir;
    EditorState state = Opened(kFixtures + "v14.skin", true);
    TRecItem& l1 = EntryOf(state, "l1");
    SetScaleRow(l1, 5, "");
    // The row is changed directly and not through Edit, so the entry is marked as edited by hand
    // here.
    l1.Edited = true;
    const std::string saved = Saved(state, dir.Dir() + "out.skin");
    EXPECT_EQ(saved.find(Cp("на масштабе 5")), std::string::npos);
    // Looks for the definition too, since a save that dropped the comment but kept the row would
    // pass the check above.
    EXPECT_EQ(saved.find("A05000 medium 000000 FFFFFF false none 5"), std::string::npos);
    // Row 5 gets exactly its former text back. The comment must still stay away, which shows that
    // it went with the emptied row and is not found again by matching the definition.
    SetScaleRow(l1, 5, "solid 6/30m FFA040 1 A05000 medium 000000 FFFFFF false none 5");
    EXPECT_EQ(Saved(state, dir.Dir() + "again.skin").find(Cp("на масштабе 5")), std::string::npos)
        << "the row given again has no comment";
}

// Two lines of one polyline code, only one with a comment: reading keeps both (the comment makes
// one duplicate key upper case, "3f" against "3F") in one item, whose entry holds the first. The
// comment stands on the second line, so that the first line alone says whether a 1.1 file has
// two variants.
struct SecondLineCase {
    const char* name;
    const char* version;
    const char* first;  // the definition of the first line
    const char* second; // the line after it, which no entry holds; its comment follows
    const char* edited; // the entry's new value
    bool twoVariant;    // a 1.1 file whose polylines hold both screen variants
};
// GoogleTest finds this overload through the argument's type. Without it the struct would be
// printed as raw bytes, pointers included, which can differ from run to run.
void PrintTo(const SecondLineCase& c, std::ostream* os) {
    *os << c.name;
}

class SecondDefinitionLine : public ::testing::TestWithParam<SecondLineCase> {};

TEST_P(SecondDefinitionLine, IsWrittenBackAsItWasRead) {
    const SecondLineCase& c = GetParam();
    const TempDir dir;
    // Built once and used both for the input and for the check, so the line must come back
    // exactly, with its single space after '#'. A comment held by an entry would be written with
    // the entry's own spacing.
    const std::string second = std::string("3f 0 ") + c.second + " # second";
    dir.Write("in.skin", std::string("NAVITEL Skin Version ") + c.version +
                             "\r\nPOLYGONS\r\nPOLYLINES\r\n3f 0 " + c.first + "\r\n" + second +
                             "\r\nPOINTS\r\n");
    EditorState state = Opened(dir.Dir() + "in.skin", true);
    // The first line alone decides this. "solid 2 4 ... solid 1 2" has two widths for each line
    // and gives true; "solid 2 ... solid 1" gives false.
    EXPECT_EQ(EntryOf(state, "l3f").SpecFor11, c.twoVariant);
    Edit(state, "l3f", c.edited);
    const std::string saved = Saved(state, dir.Dir() + "out.skin");
    // With a line break on both sides the whole line has to match. The edit of the entry changes
    // the first line and must not reach this one.
    EXPECT_NE(saved.find("\r\n" + second + "\r\n"), std::string::npos) << saved;
    EXPECT_EQ(Saved(state, dir.Dir() + "again.skin"), saved);
    EditorState reloaded = Opened(dir.Dir() + "out.skin", true);
    // After reopening, the entry must again take the first of the two lines. If the save had
    // swapped them, the second definition would appear here.
    EXPECT_EQ(EntryOf(reloaded, "l3f").Values[1], c.edited);
    EXPECT_EQ(Saved(reloaded, dir.Dir() + "reloaded.skin"), saved);
}

// In the two-variant case the edited value has one width per line although the file has two, since
// an entry holds the value of one screen variant. The new widths 5 and 3 take the place of 4 and
// 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondDefinitionLine,
    ::testing::Values(
        SecondLineCase{"TwoVariant11", "1.1",
                       "solid 2 4 111111 solid 1 2 222222 small 000000 FFFFFF false",
                       "solid 3 6 333333 solid 2 4 444444 small 000000 FFFFFF false",
                       "solid 5 121212 solid 3 222222 small 000000 FFFFFF false", true},
        SecondLineCase{"SingleVariant11", "1.1", "solid 2 111111 solid 1 222222 small 0 F false",
                       "solid 3 333333 solid 2 444444 small 0 F false",
                       "solid 5 121212 solid 1 222222 small 0 F false", false},
        SecondLineCase{"Version12", "1.2", "solid 2 111111 solid 1 222222 small 0 F false",
                       "solid 3 333333 solid 2 444444 small 0 F false",
                       "solid 5 121212 solid 1 222222 small 0 F false", false},
        SecondLineCase{"Version13", "1.3", "solid 2 111111 1 222222 small 0 F false none 0",
                       "solid 3 333333 1 444444 small 0 F false none 0",
                       "solid 5 121212 1 222222 small 0 F false none 0", false}),
    [](const ::testing::TestParamInfo<SecondLineCase>& info) {
        return std::string(info.param.name);
    });

// A polyline line with no value (only a comment, or nothing after its code) is still the entry's
// one definition before 1.4: each save writes it back, so saving the same model again loses no
// line of the file.
TEST(SaveSkinFile, APolylineLineWithoutValueStaysThroughEverySave) {
    for (const char* version : {"1.1", "1.2", "1.3"}) {
        const TempDir dir;
        // Three kinds of line stand side by side: "1f" has just a comment, "3f" has a definition
        // and a comment, and "2F" ends after its code.
        dir.Write("in.skin", std::string("NAVITEL Skin Version ") + version +
                                 "\r\nPOLYGONS\r\nPOLYLINES\r\n1f 0 # " + Cp("река") +
                                 "\r\n3f 0 solid 2 111111 solid 1 222222 small 0 F false # second"
                                 "\r\n2F 0\r\nPOINTS\r\n");
        EditorState state = Opened(dir.Dir() + "in.skin", true);
        const std::string first = Saved(state, dir.Dir() + "first.skin");
        // Start and end of the "1f" line are looked for separately, which leaves open how many
        // spaces the save puts between them.
        EXPECT_NE(first.find("\r\n1f 0 "), std::string::npos) << first;
        EXPECT_NE(first.find(Cp("река") + "\r\n"), std::string::npos) << first;
        // An empty value is still written after its separating space, so "2F 0" comes back as "2F
        // 0 " and has to stay that way from then on.
        EXPECT_NE(first.find("\r\n2F 0 \r\n"), std::string::npos) << first;
        // The same state is saved again because a line dropped from the model by the first save
        // would be missing only from this second file.
        EXPECT_EQ(Saved(state, dir.Dir() + "second.skin"), first) << version;
        EditorState reloaded = Opened(dir.Dir() + "first.skin", true);
        EXPECT_EQ(Saved(reloaded, dir.Dir() + "third.skin"), first) << version;
    }
}

// An edited comment that holds the version keyword, on a line before the version line, would name
// the version of the saved file: the save and the conversion refuse and write nothing.
TEST(SaveSkinFile, AnEditThatWouldNameAnotherVersionIsRefused) {
    const TempDir dir;
    // BackgroundColor stands before the version line on purpose: the comment set below would then
    // be the first place in the saved file that names a version.
    dir.Write("in.skin", "BackgroundColor FFFFFF\r\nNAVITELSKINVERSION 1.2\r\nPOLYGONS\r\n"
                         "POLYLINES\r\nPOINTS\r\n");
    EditorState state = Opened(dir.Dir() + "in.skin", true);
    EntryOf(state, "BackgroundColor").Comment = "Navitel Skin Version 1.3";
    state.SaveFileName = dir.Dir() + "out.skin";
    EXPECT_THROW(SaveSkinFile(state), PelvarError);
    EXPECT_THROW(SaveAsVersion13(state), PelvarError);
    // Both refusals used the same path, so one look covers the plain save and the conversion.
    EXPECT_FALSE(std::filesystem::exists(state.SaveFileName));
    // With a harmless comment the same state must save normally, which shows that the two refusals
    // did not spoil it, and the file still reads as version 1.2.
    EntryOf(state, "BackgroundColor").Comment = "white";
    SaveSkinFile(state);
    EXPECT_EQ(Opened(state.SaveFileName, true).SkinVersion, 12);
}

} // namespace
} // namespace pelvar
