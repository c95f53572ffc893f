#pragma once

#include "core/editing/panel_state.h"

#include <QFrame>

namespace pelvar {

class PanelHost;

// One of the nine editing panels. It only copies between its struct and its controls; the
// controls report their changes to the host.
class EditPanel : public QFrame {
    Q_OBJECT
public:
    EditPanel(QWidget* parent, PanelHost& host, int kind);

    // Fills the controls from the panel's struct. The host keeps reactions off meanwhile.
    virtual void Write(const PanelStates& states) = 0;
    // Copies the controls into the panel's struct; fields that are no control stay.
    virtual void Read(PanelStates& states) const = 0;

protected:
    PanelHost& host_;
};

} // namespace pelvar
