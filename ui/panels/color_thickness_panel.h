#pragma once

#include "ui/panel_kit/bound_panel.h"

namespace pelvar {

// Panel3: a colour, changed through the colour dialog only, and a thickness.
class ColorThicknessPanel : public BoundPanel<Panel3State> {
    Q_OBJECT
public:
    ColorThicknessPanel(QWidget* parent, PanelHost& host);
};

} // namespace pelvar
