#pragma once

#include "ui/panel_kit/bound_panel.h"

namespace pelvar {

// Panel6: a polyline of version 1.1 or 1.2: underlay, line and labels.
class Polyline12Panel : public BoundPanel<Panel6State> {
    Q_OBJECT
public:
    Polyline12Panel(QWidget* parent, PanelHost& host);
};

} // namespace pelvar
