#pragma once

#include "ui/panel_kit/bound_panel.h"

namespace pelvar {

// Panel3: a colour, changed through the colour dialog only, and a thickness.
class ColourThicknessPanel : public BoundPanel<Panel3State> {
    Q_OBJECT
public:
    ColourThicknessPanel(QWidget* parent, PanelHost& host);
};

} // namespace pelvar
