#pragma once

#include "core/editing/panel_state.h"

#include <functional>

namespace pelvar {

// A reaction's own first step on the panel's struct, before the apply; false when nothing is to
// happen at all (a metres edit stepped down while empty).
using ReactionStep = std::function<bool(PanelStates&)>;

// What the panels' controls call; the main window runs the reactions on the model.
class PanelHost {
public:
    virtual ~PanelHost() = default;
    // A control of the visible panel changed: copy, step, apply, refresh, copy back.
    virtual void React(const ReactionStep& step) = 0;
    // Colour button SpeedButton<number> was clicked.
    virtual void PickButtonColor(int button) = 0;
    // The scale list selected row, or the user toggled a row's mark.
    virtual void ScaleRowSelected(int row) = 0;
    virtual void ScaleRowToggled(int row, bool checked) = 0;
};

} // namespace pelvar
