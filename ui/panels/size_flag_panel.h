#pragma once

#include "ui/panel_kit/bound_panel.h"

namespace pelvar {

// Panel5: a size and a flag.
class SizeFlagPanel : public BoundPanel<Panel5State> {
    Q_OBJECT
public:
    SizeFlagPanel(QWidget* parent, PanelHost& host);
};

} // namespace pelvar
