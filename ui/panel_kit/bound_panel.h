#pragma once

#include "ui/panel_kit/edit_panel.h"
#include "ui/panel_kit/panel_bindings.h"

namespace pelvar {

// An editing panel that fills its controls from its struct, and reads them back, through its
// binding list.
template <class State> class BoundPanel : public EditPanel {
public:
    BoundPanel(QWidget* parent, PanelHost& host, int kind, State PanelStates::*state)
        : EditPanel(parent, host, kind), state_(state) {}

    void Write(const PanelStates& states) override { bindings_.Fill(states.*state_); }
    void Read(PanelStates& states) const override { bindings_.Read(states.*state_); }

protected:
    PanelBindings<State> bindings_; // set by the panel once its controls are made

private:
    State PanelStates::*state_;
};

} // namespace pelvar
