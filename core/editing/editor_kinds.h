#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_kind_numbers.h"
#include "core/model/editor_state.h"

#include <span>
#include <string>
#include <string_view>

namespace pelvar {

// The editor kinds 1 to 9 (TYPEITEM) and what each panel does: one row a kind, so that showing,
// applying, refreshing and colour picking never switch on the kind themselves. Which kinds there
// are and where a kind's value lives is core/model's (editor_kind_numbers.h).

// A colour button SpeedButton1..SpeedButton20 and the colour edit it writes back to.
struct ColorButton {
    int number = 0;               // n of SpeedButtonn
    int kind = 0;                 // the panel's TYPEITEM
    std::string_view titleEnding; // UTF-8, follows NAME in the title
    bool startsFromBlack = false; // an empty edit opens the dialog at black (the arrow colours)
    std::string& (*edit)(PanelStates& panels) = nullptr;
};

struct EditorKind {
    int typeItem = 0;
    // Fills the kind's panel from the entry; brushItemCount is the brush picker's item count.
    void (*show)(const EditorState& state, const TRecItem& entry, PanelStates& panels,
                 int brushItemCount) = nullptr;
    // Composes the panel's new text and stores it into the entry (StoreEdits); whether the value
    // changed.
    bool (*apply)(EditorState& state, TRecItem& entry, const PanelStates& panels) = nullptr;
    // Refreshes the after-editing line and the edited swatches from the panel's edits.
    void (*refresh)(const TRecItem& entry, PanelStates& panels) = nullptr;
    // The colour buttons of the panel, in number order.
    std::span<const ColorButton> colorButtons;
};

// The nine kinds in TYPEITEM order.
std::span<const EditorKind> EditorKinds();

// The kind of a TYPEITEM; null for one that has no panel (0, the sections and folders).
const EditorKind* EditorKindOf(int typeItem);

// Every colour button, in number order (SpeedButton1 first).
std::span<const ColorButton> ColorButtons();

} // namespace pelvar
