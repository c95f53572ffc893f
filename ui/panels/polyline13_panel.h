#pragma once

#include "ui/panel_kit/bound_panel.h"

namespace pelvar {

struct CaptionsGroup;
struct FillGroup;
struct OutlineGroup;

// Panel8: a polyline of version 1.3: fill, outline, captions, arrow and scale index.
class Polyline13Panel : public BoundPanel<Panel8State> {
    Q_OBJECT
public:
    Polyline13Panel(QWidget* parent, PanelHost& host);

private:
    FillGroup BuildFill();
    OutlineGroup BuildOutline();
    CaptionsGroup BuildCaptions();
};

} // namespace pelvar
