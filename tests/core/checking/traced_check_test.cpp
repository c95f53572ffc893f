/*
 * Checks skins against lines traced from a file earlier, and compares the findings with those of a
 * check that reads the file itself. Tests load a fixture copy into an EditorState, take
 * TracedLines while the file exists, then often delete it and edit or extend the model before
 * calling CheckSkin with those lines. Described flattens findings to strings, so number, key,
 * severity, message and order are compared at once. A finding without a line in the file is
 * numbered 0. The last part maps a finding to its entry, tree node and scale row.
 */
#include "core/checking/check_skin.h"
#include "core/checking/finding_target.h"

#include "core/model/item_insertion.h"
#include "core/model/text.h"
#include "core/reading/open_skin.h"
#include "core/writing/apply_entries.h"
#include "core/writing/skin_writer.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pelvar {
namespace {

const std::string kFixtures = std::string(PELVAR_FIXTURES_DIR) + "/";

// Opens the file the way the program does, with the prompts answered by a recorder. A failed open
// is only recorded by EXPECT_TRUE, so the caller still gets a state and the test runs on.
EditorState Loaded(const std::string& path) {
    EditorState state;
    InitEditorState(state);
    state.DataDir = PELVAR_DATA_DIR;
    testing::RecordingPrompts prompts;
    EXPECT_TRUE(OpenSkinFile(state, prompts, path)) << path;
    return state;
}

// Every finding as check reads them out: line, key, severity, message.
std::vector<std::string> Described(CheckedSkin skin) {
    std::vector<std::string> findings;
    skin.ForEachFinding([&findings](const Finding& finding) {
        findings.push_back(std::to_string(finding.line) + " " + finding.key + " " +
                           (finding.severity == Severity::Error ? "error" : "warning") + ": " +
                           finding.message);
    });
    return findings;
}

// Gives a reference into the state, so changes through it change the model. FindEntryByKey returns
// 0 for an unknown key; the test is then marked failed but goes on with slot 0.
TRecItem& Entry(EditorState& state, const std::string& key) {
    const int index = FindEntryByKey(state, key);
    EXPECT_NE(index, 0) << key;
    return state.ItemsForEditing[static_cast<size_t>(index)];
}

// Changes the entry alone: SkinLines keeps the old text until ApplyEntriesToLines or a save
// carries the edit over. Edited has to be set by hand here.
void Edit(EditorState& state, const std::string& key, int row, const std::string& value) {
    TRecItem& entry = Entry(state, key);
    entry.Values[static_cast<size_t>(row)] = value;
    entry.Edited = true;
}

// A copy of the fixture that the test may change or remove.
class Copy {
public:
    explicit Copy(const std::string& fixture) {
        std::filesystem::copy_file(kFixtures + fixture, path);
    }
    // Must stay declared before path: members are initialised in declaration order and path is
    // built from dir. The constructor body then runs with both ready.
    testing::TempDir dir;
    const std::string path = dir.Dir() + "skin.skin";
};

class KeptLines : public ::testing::TestWithParam<const char*> {};

// Both reference checks run while the file is still there. After the removal, the same state with
// the kept lines must give equal findings for either value of the flag.
TEST_P(KeptLines, GiveTheFindingsOfACheckThatReadsTheFile) {
    const Copy copy(GetParam());
    const EditorState state = Loaded(copy.path);
    const std::vector<std::string> read = Described(CheckSkin(state, false));
    const std::vector<std::string> readAll = Described(CheckSkin(state, true));
    const TracedLines lines = TracedLines::OfFile(state, copy.path);
    std::filesystem::remove(copy.path);
    EXPECT_EQ(Described(CheckSkin(state, lines, false)), read);
    EXPECT_EQ(Described(CheckSkin(state, lines, true)), readAll);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, KeptLines,
                         ::testing::Values("problems_14.skin", "v11.skin", "v12.skin", "v13.skin",
                                           "v14.skin", "viewing_14.skin"));

// Expected findings in the form Described builds, for problems_14.skin. The number in front is the
// line in the file.
const std::string kBadColor = "3 BackgroundColor error: цвет \"FFFFFG\" не является цветом: нужны "
                              "шесть шестнадцатеричных цифр или имя цвета";
const std::string kRepeat = "4 CompassColor warning: повторное определение \"CompassColor\": "
                            "действует строка 5, эта при чтении отбрасывается";
const std::string kUnknown = "6 UnknownParam warning: \"UnknownParam\" нет в каталоге версии 1.4: "
                             "строка остаётся в файле без изменений, редактор её не показывает";
const std::string kRowRepeat = "11 1 warning: повторное определение \"1\" с тем же последним "
                               "словом \"3\": действует строка 13, эта при чтении отбрасывается";
// Has no line number in front, because the tests meet this finding on several lines: they prepend
// "12", "13" or "0".
const std::string kOutline = " l1 error: цвет контура \"nothing\" не является цветом: нужны шесть "
                             "шестнадцатеричных цифр, имя цвета или none";

TEST(TracedCheck, ChecksTheEditedModelAgainstTheLinesOfTheFile) {
    const Copy copy("problems_14.skin");
    EditorState state = Loaded(copy.path);
    const TracedLines lines = TracedLines::OfFile(state, copy.path);
    std::filesystem::remove(copy.path); // nothing of it is read again
    EXPECT_EQ(
        Described(CheckSkin(state, lines, false)),
        (std::vector<std::string>{kBadColor, kRepeat, kUnknown, kRowRepeat, "12" + kOutline}));

    Edit(state, "BackgroundColor", 1, "FFFFFF");
    // The scale row 5 mended, row 3 given the bad word, a new row 7 too: the edited rows are
    // checked where the file has their lines, a row it lacks without a line.
    const std::string bad = "solid 4 FF0000 1 nothing medium black white false none ";
    Edit(state, "l1", 5, "solid 4 FF0000 1 000000 medium black white false none 5");
    Edit(state, "l1", 3, bad + "3");
    Edit(state, "l1", 7, bad + "7");
    EXPECT_EQ(
        Described(CheckSkin(state, lines, false)),
        (std::vector<std::string>{kRepeat, kUnknown, kRowRepeat, "13" + kOutline, "0" + kOutline}));
}

TEST(TracedCheck, ItemsTheModelGainsHaveNoLineAndMoveNoOther) {
    const Copy copy("problems_14.skin");
    EditorState state = Loaded(copy.path);
    const TracedLines lines = TracedLines::OfFile(state, copy.path);
    // An edited polygon the file lacks gets its item after "01", moving the later ones; a line
    // of a parameter no catalogue knows stands first in the general part.
    Edit(state, "p02", 1, "-1 EDE6D6 000000 FFFFFF");
    // The polygon edited above has no item yet; this call inserts one, which moves the later items
    // away from the positions they had when the lines were traced.
    ApplyEntriesToLines(state);
    const Item added("Extra", {"-1", "1"});
    // The same item goes into both lists at the same index. Entries and section positions hold
    // indexes into SkinLines, so they must be moved along with it: ShiftLineIndexes does it for
    // the entries, the loop below for the three section headers.
    state.ParamsList.insert(state.ParamsList.begin() + 2, added);
    state.SkinLines.insert(state.SkinLines.begin() + 2, added);
    ShiftLineIndexes(state, 2);
    for (int* header : {&state.PolygonsLine, &state.PolylinesLine, &state.PointsLine})
        ++*header;
    const std::string extra = "0 Extra warning: \"Extra\" нет в каталоге версии 1.4: строка "
                              "остаётся в файле без изменений, редактор её не показывает";
    // The old findings keep their numbers although their items moved twice, since the numbers come
    // from the lines traced before. Only the inserted item is numbered 0, and it comes last.
    EXPECT_EQ(Described(CheckSkin(state, lines, false)),
              (std::vector<std::string>{kBadColor, kRepeat, kUnknown, kRowRepeat, "12" + kOutline,
                                        extra}));
}

TEST(TracedCheck, AfterASaveTheLinesAreThoseOfTheSavedFile) {
    const Copy copy("problems_14.skin");
    EditorState state = Loaded(copy.path);
    // Row 5 becomes the default but for its mark: the save drops its line, so the model holds
    // more definitions of "1" than the file has lines.
    Edit(state, "l1", 5, "solid 6 FF0000 1 none medium black white false none 5");
    Edit(state, "l1", 3, "solid 5 FF0000 1 nothing medium black white false none 3");
    state.SaveFileName = copy.dir.Dir() + "saved.skin";
    ASSERT_EQ(SaveSkinFile(state).droppedLines.size(), 1u);
    // Traced from the saved file with the state that was saved, not with a fresh one. The next two
    // lines then hold it against a state loaded anew from that file.
    const TracedLines lines = TracedLines::OfFile(state, state.SaveFileName);
    const std::vector<std::string> kept = Described(CheckSkin(state, lines, false));
    EXPECT_EQ(kept, Described(CheckSkin(Loaded(state.SaveFileName), false)));
    // The bad colour, the unknown line and row 3's outline, each on its line of the saved file.
    EXPECT_EQ(kept.size(), 3u);
}

TEST(TracedCheck, AFileThatNoLongerHoldsTheModelsItemsGivesNoLines) {
    const Copy copy("problems_14.skin");
    const EditorState state = Loaded(copy.path);
    testing::TempDir other;
    std::filesystem::copy_file(kFixtures + "v14.skin", other.Dir() + "v14.skin");
    // One path holds a different skin, the other names no file at all. Neither may lend a line
    // number to the model's findings, so each has to start with 0.
    for (const std::string& path : {other.Dir() + "v14.skin", other.Dir() + "missing.skin"})
        for (const std::string& finding :
             Described(CheckSkin(state, TracedLines::OfFile(state, path), false)))
            EXPECT_EQ(finding.substr(0, 2), "0 ") << path << ": " << finding;
}

// One finding, given by line and key, and the target expected for it. Row is 0 where no scale row
// is meant and 30 for the default row.
struct TargetCase {
    const char* name;
    int line;
    const char* key;
    const char* entryKey; // the entry the finding points at; empty for none
    int row;
};

class Targets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(Targets, NameTheEntryItsNodeAndTheScaleRow) {
    const EditorState state = Loaded(kFixtures + "problems_14.skin");
    const CheckedSkin skin = CheckSkin(state, false);
    // Severity and message are the same filler in every case, so the target can depend only on
    // line and key.
    const FindingTarget target =
        FindingTargets(skin).Of({GetParam().line, GetParam().key, Severity::Error, "x"});
    // An empty entryKey stands for entry 0, the number FindEntryByKey also gives for a key it does
    // not find.
    const int entry = *GetParam().entryKey ? FindEntryByKey(state, GetParam().entryKey) : 0;
    EXPECT_EQ(target.entry, entry);
    EXPECT_EQ(target.row, GetParam().row);
    if (entry == 0) {
        EXPECT_EQ(target.node, -1);
        return;
    }
    ASSERT_GE(target.node, 0);
    EXPECT_EQ(state.TreeItemIndex[static_cast<size_t>(target.node)], entry);
    // Several nodes may show one entry; the target has to be the first of them in the tree.
    for (int k = 0; k < target.node; ++k)
        EXPECT_NE(state.TreeItemIndex[static_cast<size_t>(k)], entry) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Targets,
    ::testing::Values(TargetCase{"Parameter", 3, "BackgroundColor", "BackgroundColor", 0},
                      TargetCase{"KeyInOtherCase", 3, "backgroundcolor", "BackgroundColor", 0},
                      TargetCase{"ScaleRowOfItsLine", 12, "l1", "l1", 5},
                      TargetCase{"DefaultRow", 14, "l1", "l1", 30},
                      TargetCase{"NoLine", 0, "l1", "l1", 0},
                      TargetCase{"UncataloguedLine", 6, "UnknownParam", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pelvar
