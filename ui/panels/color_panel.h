#pragma once

#include "ui/panel_kit/bound_panel.h"

namespace pelvar {

// Panel2: one colour.
class ColorPanel : public BoundPanel<Panel2State> {
    Q_OBJECT
public:
    ColorPanel(QWidget* parent, PanelHost& host);
};

} // namespace pelvar
