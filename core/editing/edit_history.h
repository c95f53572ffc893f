#pragma once

#include "core/model/editor_state.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelvar {

// What an edit can change of an entry: every value (a 1.4 polyline keeps one per scale row), the
// comment, the comments of the other scale rows and the Edited flag.
struct EntryContent {
    std::array<std::string, kValueCount + 1> Values;
    std::string Comment;
    std::array<std::string, kValueCount + 1> RowComments;
    bool Edited = false;

    bool operator==(const EntryContent&) const = default;
};

EntryContent ContentOf(const TRecItem& entry);

// One applied change of one entry.
struct EditStep {
    int entry = 0; // catalogue index
    int node = -1; // the tree node that showed the entry
    EntryContent before;
    EntryContent after;
    bool marksModified = false; // the change set FileModified
    bool addsLine = false;      // the step gave an absent parameter its line
};

// The scale row (0-based, as the scale list counts it) whose value the step changes first; none
// when the step changes no value.
std::optional<int> ChangedScaleRow(const EditStep& step);

// The edits applied since the file was loaded, for undo and redo. FileModified follows the
// history: back at the state last saved or loaded, the file counts as unchanged again.
class EditHistory {
public:
    // Runs change, an edit of the entry of tree node node, and records what it changed of that
    // entry. Records nothing when the entry stays as it was. Typing into a comment goes on in the
    // step of the previous keystroke, so one undo takes back the whole text typed; a checked scale
    // row and the apply that completes it are one step too. Returns whether the entry changed.
    bool Track(EditorState& state, int node, const std::function<void()>& change);

    // Gives the absent parameter entry its line (AddParameter) as one step; undo takes the line
    // away again. The step has no node until RenumberNodes gives it one.
    void AddParameter(EditorState& state, int entry);
    // The tree was built anew: the node of every step becomes renumber(node).
    void RenumberNodes(const std::function<int(int)>& renumber);

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    // Puts the entry of the last applied step back as it was before that step and sets
    // FileModified from the history. Returns that step; none when there is nothing to undo.
    std::optional<EditStep> Undo(EditorState& state);
    // Applies the next undone step again. Returns it; none when there is nothing to redo.
    std::optional<EditStep> Redo(EditorState& state);

    // A file was loaded: nothing to undo, its state as loaded counts as saved.
    void Clear();
    // The model as it stands was written to a file.
    void MarkSaved();

private:
    void Record(EditStep step);
    // Whether the last step takes this one in: it goes on with the same change of the same entry.
    bool Continues(const EditStep& step) const;
    bool ModifiedSinceSaved() const;

    std::vector<EditStep> steps_;
    size_t position_ = 0;             // the steps before it are applied
    std::optional<size_t> saved_ = 0; // the position last saved; none once it cannot come back
    bool lastRecorded_ = false;       // nothing but recording happened since the last step
};

} // namespace pelvar
