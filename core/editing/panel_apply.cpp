#include "core/editing/panel_apply.h"

#include "core/editing/panel_compose.h"
#include "core/editing/panel_refresh.h"
#include "core/editing/panel_terms.h"
#include "core/editing/scale_list.h"

namespace pelvar {
namespace {

template <class Panel> bool ApplyKind(EditorState& state, TRecItem& entry, const Panel& panel) {
    const Composed composed = Compose(entry, panel, state.ParamSeparator);
    return StoreEdits(state, entry, entry.Values[1], composed, panel.Shown);
}

// An entry without a value accepts no edits, except the polylines of 1.4 files, whose value
// lives in the scale rows.
bool AcceptsEdits(const EditorState& state, const TRecItem& entry) {
    return !entry.Values[1].empty() || (state.SkinVersion >= 14 && entry.ItsPolyline);
}

} // namespace

bool ApplyPanelEdits(EditorState& state, int currentItem, const PanelStates& panels) {
    TRecItem* entry = ShownEntry(state, currentItem);
    if (!entry || !AcceptsEdits(state, *entry))
        return false;
    switch (entry->TYPEITEM) {
    case 1:
        return ApplyKind(state, *entry, panels.panel1);
    case 2:
        return ApplyKind(state, *entry, panels.panel2);
    case 3:
        return ApplyKind(state, *entry, panels.panel3);
    case 4:
        return ApplyKind(state, *entry, panels.panel4);
    case 5:
        return ApplyKind(state, *entry, panels.panel5);
    case 6:
        return ApplyKind(state, *entry, panels.panel6);
    case 7:
        return ApplyKind(state, *entry, panels.panel7);
    case 8:
        return ApplyKind(state, *entry, panels.panel8);
    case 9:
        return ApplyScaleRow(state, *entry, panels.panel9);
    default:
        return false;
    }
}

void RefreshEditedLines(const EditorState& state, int currentItem, PanelStates& panels) {
    const TRecItem* shown = ShownEntry(state, currentItem);
    if (!shown)
        return;
    const TRecItem& entry = *shown;
    switch (entry.TYPEITEM) {
    case 1:
        return RefreshEditedLine(entry, panels.panel1);
    case 2:
        return RefreshEditedLine(entry, panels.panel2);
    case 3:
        return RefreshEditedLine(entry, panels.panel3);
    case 4:
        return RefreshEditedLine(entry, panels.panel4);
    case 5:
        return RefreshEditedLine(entry, panels.panel5);
    case 6:
        return RefreshEditedLine(panels.panel6);
    case 7:
        return RefreshEditedLine(panels.panel7);
    case 8:
        return RefreshEditedLine(panels.panel8);
    case 9:
        return RefreshEditedLine(panels.panel9);
    default:
        return;
    }
}

} // namespace pelvar
