#include "core/editing/edit_history.h"

#include "core/editing/added_parameters.h"
#include "core/editing/shown_entry.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace pelvar {
namespace {

bool OnlyCommentChanges(const EditStep& step) {
    return step.before.Values == step.after.Values;
}

void PutContent(TRecItem& entry, const EntryContent& content) {
    entry.Values = content.Values;
    entry.Comment = content.Comment;
    entry.RowComments = content.RowComments;
    entry.Edited = content.Edited;
}

} // namespace

EntryContent ContentOf(const TRecItem& entry) {
    return {entry.Values, entry.Comment, entry.RowComments, entry.Edited};
}

std::optional<int> ChangedScaleRow(const EditStep& step) {
    for (size_t k = 1; k < step.before.Values.size(); ++k)
        if (step.before.Values[k] != step.after.Values[k])
            return static_cast<int>(k) - 1;
    return std::nullopt;
}

bool EditHistory::Track(EditorState& state, int node, const std::function<void()>& change) {
    const int entry = EntryOfNode(state, node);
    if (entry == 0) {
        change();
        return false;
    }
    TRecItem& edited = state.ItemsForEditing[static_cast<size_t>(entry)];
    EditStep step{entry, node, ContentOf(edited), {}, false};
    // Whether this change marks the file modified shows only when the flag starts cleared.
    const bool wasModified = std::exchange(state.FileModified, false);
    std::exception_ptr failure;
    try {
        change();
    } catch (...) {
        failure = std::current_exception(); // what changed before the failure is still a step
    }
    step.marksModified = state.FileModified;
    state.FileModified = state.FileModified || wasModified;
    step.after = ContentOf(edited);
    const bool changed = step.after != step.before;
    if (changed)
        Record(std::move(step));
    if (failure)
        std::rethrow_exception(failure);
    return changed;
}

void EditHistory::AddParameter(EditorState& state, int entry) {
    TRecItem& added = state.ItemsForEditing[static_cast<size_t>(entry)];
    EditStep step{entry, -1, ContentOf(added), {}, true, true};
    pelvar::AddParameter(state, entry);
    step.after = ContentOf(added);
    if (step.after != step.before)
        Record(std::move(step));
}

void EditHistory::RenumberNodes(const std::function<int(int)>& renumber) {
    for (EditStep& step : steps_)
        step.node = renumber(step.node);
}

bool EditHistory::Continues(const EditStep& step) const {
    if (step.addsLine || (!steps_.empty() && steps_.back().addsLine))
        return false;
    if (!lastRecorded_ || steps_.empty() || position_ != steps_.size() || saved_ == position_)
        return false;
    const EditStep& last = steps_.back();
    if (last.entry != step.entry || last.node != step.node)
        return false;
    // A checked scale row takes a copy of another row's definition and marks nothing; the apply
    // that follows gives the copy its own scale number. Apart, undoing only the apply would
    // leave a copy that its row does not show.
    return !last.marksModified || (OnlyCommentChanges(last) && OnlyCommentChanges(step));
}

void EditHistory::Record(EditStep step) {
    if (Continues(step)) {
        EditStep& last = steps_.back();
        last.after = std::move(step.after);
        last.marksModified = last.marksModified || step.marksModified;
        return;
    }
    steps_.resize(position_); // a new edit ends what was undone
    if (saved_ && *saved_ > position_)
        saved_.reset();
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    lastRecorded_ = true;
}

std::optional<EditStep> EditHistory::Undo(EditorState& state) {
    if (!CanUndo())
        return std::nullopt;
    const EditStep& step = steps_[--position_];
    if (step.addsLine)
        RemoveParameterLine(state, step.entry);
    PutContent(state.ItemsForEditing[static_cast<size_t>(step.entry)], step.before);
    state.FileModified = ModifiedSinceSaved();
    lastRecorded_ = false;
    return step;
}

std::optional<EditStep> EditHistory::Redo(EditorState& state) {
    if (!CanRedo())
        return std::nullopt;
    const EditStep& step = steps_[position_++];
    PutContent(state.ItemsForEditing[static_cast<size_t>(step.entry)], step.after);
    if (step.addsLine)
        RestoreParameterLine(state, step.entry);
    state.FileModified = ModifiedSinceSaved();
    lastRecorded_ = false;
    return step;
}

void EditHistory::Clear() {
    steps_.clear();
    position_ = 0;
    saved_ = 0;
    lastRecorded_ = false;
}

void EditHistory::MarkSaved() {
    saved_ = position_;
    lastRecorded_ = false;
}

// Steps that only changed what FileModified does not count (a checked scale row takes a copy of
// another row's definition and leaves the flag as it was) do not make the file modified.
bool EditHistory::ModifiedSinceSaved() const {
    if (!saved_)
        return true;
    const size_t from = std::min(*saved_, position_);
    const size_t to = std::max(*saved_, position_);
    return std::any_of(steps_.begin() + static_cast<std::ptrdiff_t>(from),
                       steps_.begin() + static_cast<std::ptrdiff_t>(to),
                       [](const EditStep& step) { return step.marksModified; });
}

} // namespace pelvar
