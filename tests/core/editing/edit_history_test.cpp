// The history of applied edits: what a step records, undo and redo of it, typing into a comment
// as one step, and FileModified following the history across saves.
#include "core/editing/edit_history.h"

#include "core/editing/scale_list.h"
#include "tests/core/support/panel_bench.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string_view>

namespace pelvar {
namespace {

using testing::MakeEntry;
using testing::PanelBench;

// A bench with one colour entry shown, and its history.
struct HistoryBench {
    // Must be declared before node: members are initialised in declaration order, and the
    // initialiser of node adds its entry to this bench.
    PanelBench bench;
    EditHistory history;
    int node = bench.Add(MakeEntry("BackgroundColor", 2, "FFFFFF", "FFFFFF", " fond"));

    HistoryBench() { bench.Show(node); }

    TRecItem& Entry() { return bench.Entry(node); }
    // A control reaction of the visible panel, tracked as the main window does.
    bool React() {
        return history.Track(bench.state, node, [this] { bench.React(node); });
    }
    void TypeColor(const std::string& color) {
        bench.panels.panel2.Edit2 = color;
        React();
    }
    void TypeComment(const std::string& comment) {
        bench.panels.panel2.Edit31 = comment;
        React();
    }
};

TEST(EditHistory, UndoPutsTheEntryBackAndRedoAppliesTheEditAgain) {
    HistoryBench h;
    EXPECT_FALSE(h.history.CanUndo());
    h.TypeColor("00FF00");
    ASSERT_TRUE(h.history.CanUndo());
    EXPECT_FALSE(h.history.CanRedo());

    const std::optional<EditStep> undone = h.history.Undo(h.bench.state);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->node, h.node);
    EXPECT_EQ(undone->entry, h.bench.state.TreeItemIndex[size_t(h.node)]);
    EXPECT_EQ(h.Entry().Values[1], "FFFFFF");
    EXPECT_FALSE(h.Entry().Edited);
    EXPECT_FALSE(h.bench.state.FileModified);
    EXPECT_FALSE(h.history.CanUndo());
    EXPECT_FALSE(h.history.Undo(h.bench.state));

    ASSERT_TRUE(h.history.Redo(h.bench.state));
    EXPECT_EQ(h.Entry().Values[1], "00FF00");
    EXPECT_TRUE(h.Entry().Edited);
    EXPECT_TRUE(h.bench.state.FileModified);
    EXPECT_FALSE(h.history.Redo(h.bench.state));
}

TEST(EditHistory, AnApplyThatChangesNothingIsNoStep) {
    HistoryBench h;
    EXPECT_FALSE(h.React());
    h.bench.panels.panel2.Edit2 = "ffffff";
    EXPECT_FALSE(h.React());
    EXPECT_FALSE(h.history.CanUndo());
    EXPECT_FALSE(h.bench.state.FileModified);
    h.bench.panels.panel2.Edit2 = "00ff00";
    EXPECT_TRUE(h.React());
}

TEST(EditHistory, AChangeOutsideAnEntryIsRunAndNotRecorded) {
    HistoryBench h;
    bool ran = false;
    EXPECT_FALSE(h.history.Track(h.bench.state, -1, [&ran] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(h.history.CanUndo());
}

// Each step records the whole entry: every value (the 1.4 scale rows), the comment, Edited.
TEST(EditHistory, AStepRecordsEveryValueOfTheEntry) {
    HistoryBench h;
    const std::string row5 = "solid 3 red 1 black small black white false none 5";
    h.history.Track(h.bench.state, h.node, [&h, &row5] {
        h.Entry().Values[5] = row5;
        h.Entry().Values[30] = "";
        h.Entry().Comment = " scales";
        h.Entry().Edited = true;
        h.bench.state.FileModified = true;
    });
    const std::optional<EditStep> step = h.history.Undo(h.bench.state);
    ASSERT_TRUE(step);
    // Scale row r is stored in Values[r + 1], so the change of Values[5] is reported as row 4.
    EXPECT_EQ(ChangedScaleRow(*step), 4);
    EXPECT_EQ(h.Entry().Values[5], "");
    EXPECT_EQ(h.Entry().Comment, " fond");
    h.history.Redo(h.bench.state);
    EXPECT_EQ(h.Entry().Values[5], row5);
    EXPECT_EQ(h.Entry().Comment, " scales");
}

// The entry's values are the same before and after this step, so there is no row to report and the
// result is nullopt, not row 0.
TEST(EditHistory, AStepOfTheCommentAloneChangesNoScaleRow) {
    HistoryBench h;
    h.TypeComment(" new");
    const std::optional<EditStep> step = h.history.Undo(h.bench.state);
    ASSERT_TRUE(step);
    EXPECT_EQ(ChangedScaleRow(*step), std::nullopt);
}

// Three reactions in a row that change only the comment of the same entry are merged. One undo
// goes from " foo" straight back to " fond", and one redo brings back the last text, not the
// first.
TEST(EditHistory, TypingIntoACommentIsOneStep) {
    HistoryBench h;
    for (const char* typed : {" f", " fo", " foo"})
        h.TypeComment(typed);
    h.history.Undo(h.bench.state);
    EXPECT_EQ(h.Entry().Comment, " fond");
    EXPECT_FALSE(h.history.CanUndo());
    h.history.Redo(h.bench.state);
    EXPECT_EQ(h.Entry().Comment, " foo");
}

// Typing into a comment starts a new step after a change of the value, another entry, an undo
// and a save; the steps before stay as they were.
TEST(EditHistory, TypingIntoACommentStartsAStepAfterAnythingElse) {
    HistoryBench h;
    const int other = h.bench.Add(MakeEntry("Other", 1, "3", "3", " x"));
    h.TypeComment(" a");
    h.TypeColor("00FF00");
    h.TypeComment(" ab");
    h.bench.Show(other);
    h.bench.panels.panel1.Edit29 = " y";
    h.history.Track(h.bench.state, other, [&] { h.bench.React(other); });
    h.bench.Show(h.node);
    h.TypeComment(" abc");
    h.history.MarkSaved();
    h.TypeComment(" abcd");

    const std::vector<std::string> commentsBack = {" abc", " ab", " ab", " a", " a", " fond"};
    for (const std::string& comment : commentsBack) {
        ASSERT_TRUE(h.history.Undo(h.bench.state)) << comment;
        EXPECT_EQ(h.Entry().Comment, comment);
    }
    EXPECT_FALSE(h.history.CanUndo());
    EXPECT_EQ(h.bench.Entry(other).Comment, " x");
    EXPECT_EQ(h.Entry().Values[1], "FFFFFF");
}

TEST(EditHistory, TypingAfterAnUndoDoesNotRewriteTheUndoneStep) {
    HistoryBench h;
    h.TypeComment(" a");
    h.history.Undo(h.bench.state);
    // Undo is given the state and not the panels, so the panel still holds " a" until it is filled
    // again from the restored entry.
    h.bench.Show(h.node);
    h.TypeComment(" b");
    h.history.Undo(h.bench.state);
    EXPECT_EQ(h.Entry().Comment, " fond");
    EXPECT_FALSE(h.history.CanUndo());
    h.history.Redo(h.bench.state);
    EXPECT_EQ(h.Entry().Comment, " b");
    EXPECT_FALSE(h.history.CanRedo()) << "the new edit ended the undone one";
}

// An exception from the change must reach the caller, but what was already written has to stay
// undoable. Here the value is stored before the throw, so a step exists and its undo brings FFFFFF
// back. FileModified was set beforehand and must survive the failure.
TEST(EditHistory, AFailingChangeIsRecordedAsFarAsItWentAndStillFails) {
    HistoryBench h;
    h.bench.state.FileModified = true;
    const auto failing = [&h] {
        h.Entry().Values[1] = "000000";
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(h.history.Track(h.bench.state, h.node, failing), std::runtime_error);
    EXPECT_TRUE(h.bench.state.FileModified);
    ASSERT_TRUE(h.history.Undo(h.bench.state));
    EXPECT_EQ(h.Entry().Values[1], "FFFFFF");
}

TEST(EditHistory, ClearLeavesNothingToUndoOrRedo) {
    HistoryBench h;
    h.TypeColor("00FF00");
    h.TypeColor("0000FF");
    h.history.Undo(h.bench.state);
    h.history.Clear();
    EXPECT_FALSE(h.history.CanUndo());
    EXPECT_FALSE(h.history.CanRedo());
}

// A 1.4 polyline whose only definition is the default row, shown, and its history.
struct ScaleHistoryBench {
    static constexpr const char* kDefinition = "solid 3 red 1 black small black white false";
    PanelBench bench;
    EditHistory history;
    int node = -1;

    // The entry is added only after its fields are set. It has an empty Values[1] and keeps its
    // default definition in Values[30], the text that a checked row receives as its copy.
    ScaleHistoryBench() {
        bench.state.SkinVersion = 14;
        TRecItem polyline = MakeEntry("1", 9, "");
        polyline.ItsPolyline = true;
        polyline.Values[30] = kDefinition;
        node = bench.Add(polyline);
        bench.Show(node);
    }

    // The user checks row in the scale list; it takes a copy of the default definition.
    void CheckRow(int row) {
        history.Track(bench.state, node, [&] {
            CheckListBox1ClickCheck(bench.state, node, bench.panels.panel9, row, true);
        });
    }
    // Selecting another row applies the edits of the row being left, which can change the entry,
    // so the click is tracked like an edit.
    void SelectRow(int row) {
        history.Track(bench.state, node,
                      [&] { CheckListBox1Click(bench.state, node, bench.panels, row); });
    }
    // Rows count from 0 but their values start at Values[1], so row 2 is Values[3].
    const std::string& Row(int row) { return bench.Entry(node).Values[size_t(row) + 1]; }
};

// A step is recorded because the entry changed, not because the file was marked. Undo and Redo of
// such a step must therefore leave FileModified false in both directions.
TEST(EditHistory, ACheckedScaleRowIsAStepThatLeavesFileModifiedAlone) {
    ScaleHistoryBench s;
    s.CheckRow(2);
    EXPECT_FALSE(s.bench.state.FileModified);
    ASSERT_TRUE(s.history.CanUndo());
    const std::optional<EditStep> step = s.history.Undo(s.bench.state);
    ASSERT_TRUE(step);
    EXPECT_EQ(ChangedScaleRow(*step), 2);
    EXPECT_EQ(s.Row(2), "");
    EXPECT_FALSE(s.bench.state.FileModified);
    s.history.Redo(s.bench.state);
    EXPECT_EQ(s.Row(2), ScaleHistoryBench::kDefinition);
    EXPECT_FALSE(s.bench.state.FileModified);
}

// The check copies a definition, the apply on leaving the row gives it its own scale number:
// undone together, the row is empty again and shows unchecked.
TEST(EditHistory, ACheckedScaleRowAndItsApplyAreOneStep) {
    ScaleHistoryBench s;
    s.CheckRow(2);
    s.SelectRow(kScaleRows - 1);
    // The scale number is the row plus one, so row 2 ends in 3. Only this apply marks the file;
    // the check before it did not.
    EXPECT_EQ(s.Row(2), std::string(ScaleHistoryBench::kDefinition) + " none 3");
    EXPECT_TRUE(s.bench.state.FileModified);
    s.history.Undo(s.bench.state);
    EXPECT_FALSE(s.history.CanUndo());
    EXPECT_EQ(s.Row(2), "");
    EXPECT_FALSE(s.bench.state.FileModified);
    // The check mark belongs to the panel, so the panel is filled again from the entry before it
    // is looked at.
    s.bench.Show(s.node);
    EXPECT_FALSE(s.bench.panels.panel9.CheckListBox1[2]);
}

// Unchecking the default row empties it at once and brings row 3's comment up as the entry's;
// the undo puts the row and both comments back where they were.
TEST(EditHistory, UndoingAnUncheckedRowBringsBackItsComments) {
    ScaleHistoryBench s;
    TRecItem& entry = s.bench.Entry(s.node);
    entry.Values[3] = std::string(ScaleHistoryBench::kDefinition) + " none 3";
    entry.RowComments[3] = " three";
    entry.Comment = " default";
    s.bench.Show(s.node);
    s.history.Track(s.bench.state, s.node, [&] {
        CheckListBox1ClickCheck(s.bench.state, s.node, s.bench.panels.panel9, kScaleRows - 1,
                                false);
    });
    EXPECT_EQ(s.Row(kScaleRows - 1), "");
    EXPECT_EQ(entry.Comment, " three");
    EXPECT_TRUE(s.bench.state.FileModified);
    s.history.Undo(s.bench.state);
    EXPECT_EQ(s.Row(kScaleRows - 1), ScaleHistoryBench::kDefinition);
    EXPECT_EQ(entry.RowComments[3], " three");
    EXPECT_EQ(entry.Comment, " default");
    EXPECT_FALSE(s.bench.state.FileModified);
}

// FileModified after each operation of a session: E an edit, C a change that does not mark the
// file (a checked scale row), S a save, U undo, R redo.
struct ModifiedCase {
    const char* name;
    std::string_view operations;
    std::string_view modifiedAfter; // one letter a operation: M modified, - unchanged
};

void PrintTo(const ModifiedCase& c, std::ostream* os) {
    *os << c.name << " " << c.operations;
}

class FileModifiedFollowsTheHistory : public ::testing::TestWithParam<ModifiedCase> {};

TEST_P(FileModifiedFollowsTheHistory, AfterEachOperation) {
    const ModifiedCase& c = GetParam();
    // The two strings are read in step, index by index, so a case with unequal lengths would be
    // read past the end of the shorter one.
    ASSERT_EQ(c.operations.size(), c.modifiedAfter.size());
    PanelBench bench;
    const int node = bench.Add(MakeEntry("A", 1, "0"));
    EditHistory history;
    TRecItem& entry = bench.Entry(node);
    // Counts up so that each change writes a new text, starting with "1" over the stored "0". A
    // repeated text would change nothing and record no step.
    int edits = 0;
    for (size_t i = 0; i < c.operations.size(); ++i) {
        switch (c.operations[i]) {
        case 'E':
            history.Track(bench.state, node, [&] {
                entry.Values[1] = std::to_string(++edits);
                entry.Edited = true;
                bench.state.FileModified = true;
            });
            break;
        case 'C':
            // Writes another value than E does and leaves Edited and FileModified alone, as
            // checking a scale row does.
            history.Track(bench.state, node, [&] { entry.Values[2] = std::to_string(++edits); });
            break;
        case 'S':
            // MarkSaved is not given the state, so the flag is cleared here; the call only tells
            // the history which position now matches the file.
            bench.state.FileModified = false;
            history.MarkSaved();
            break;
        case 'U':
            history.Undo(bench.state);
            break;
        case 'R':
            history.Redo(bench.state);
            break;
        }
        EXPECT_EQ(bench.state.FileModified, c.modifiedAfter[i] == 'M')
            << "after operation " << i + 1 << " of " << c.operations;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, FileModifiedFollowsTheHistory,
    ::testing::Values(ModifiedCase{"UndoBackToTheLoadedState", "EU", "M-"},
                      ModifiedCase{"RedoMarksItAgain", "EURU", "M-M-"},
                      ModifiedCase{"UndoBackToTheSavedState", "EESEUR", "MM-M-M"},
                      ModifiedCase{"UndoPastTheSavedState", "ESUR", "M-M-"},
                      ModifiedCase{"UndoOfAllWithNothingMoreToUndo", "EUUU", "M---"},
                      ModifiedCase{"AnEditAfterUndoLosesTheSavedState", "ESUEUU", "M-MMMM"},
                      ModifiedCase{"AnEditAfterUndoKeepsAnEarlierSave", "SEEUEUU", "-MMMMM-"},
                      // The new edit takes the place of the saved one: redoing it is no save.
                      ModifiedCase{"RedoOfAnEditAfterUndoPastTheSave", "ESUEUR", "M-MMMM"},
                      ModifiedCase{"ChangesThatDoNotMarkStayUnmarked", "CURCU", "-----"},
                      ModifiedCase{"AnEditAmongChangesThatDoNotMark", "CECUUUR", "-MMM--M"},
                      ModifiedCase{"AChangeThatDoesNotMarkAfterASave", "ESCUU", "M---M"}),
    [](const ::testing::TestParamInfo<ModifiedCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace pelvar
