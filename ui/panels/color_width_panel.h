#pragma once

#include "ui/panel_kit/bound_panel.h"

namespace pelvar {

// Panel4: a colour and a width in pixels with optional metres.
class ColorWidthPanel : public BoundPanel<Panel4State> {
    Q_OBJECT
public:
    ColorWidthPanel(QWidget* parent, PanelHost& host);
};

} // namespace pelvar
