/*
 * Finds the entry of a tree node and passes it to the show function of its kind; lacking either,
 * the panels stay untouched.
 */
#include "core/editing/panel_show.h"

#include "core/editing/editor_kinds.h"

namespace pelvar {

void ShowCurrentItem(const EditorState& state, int currentItem, PanelStates& panels,
                     int brushItemCount) {
    const TRecItem* entry = ShownEntry(state, currentItem);
    if (!entry)
        return;
    if (const EditorKind* kind = EditorKindOf(entry->TYPEITEM))
        kind->show(state, *entry, panels, brushItemCount);
}

} // namespace pelvar
