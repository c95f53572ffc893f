#pragma once

#include "ui/panel_kit/bound_panel.h"

namespace pelvar {

// Panel1: one number.
class NumberPanel : public BoundPanel<Panel1State> {
    Q_OBJECT
public:
    NumberPanel(QWidget* parent, PanelHost& host);
};

} // namespace pelvar
