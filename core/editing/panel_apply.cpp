#include "core/editing/panel_apply.h"

#include "core/editing/editor_kinds.h"
#include "core/editing/shown_entry.h"

namespace pelvar {
namespace {

// An entry without a value accepts no edits, except the polylines of 1.4 files, whose value
// lives in the scale rows.
bool AcceptsEdits(const EditorState& state, const TRecItem& entry) {
    // A refused entry takes no comment edit either, because the test comes before any store. An
    // empty Values[1] passes for a polyline at SkinVersion 14 but not at 12.
    return !entry.Values[1].empty() || (state.SkinVersion >= 14 && entry.ItsPolyline);
}

} // namespace

bool ApplyPanelEdits(EditorState& state, int currentItem, const PanelStates& panels) {
    TRecItem* entry = ShownEntry(state, currentItem);
    if (!entry || !AcceptsEdits(state, *entry))
        return false;
    const EditorKind* kind = EditorKindOf(entry->TYPEITEM);
    return kind && kind->apply(state, *entry, panels);
}

void RefreshEditedLines(const EditorState& state, int currentItem, PanelStates& panels) {
    const TRecItem* entry = ShownEntry(state, currentItem);
    if (!entry)
        return;
    if (const EditorKind* kind = EditorKindOf(entry->TYPEITEM))
        kind->refresh(*entry, panels);
}

} // namespace pelvar
