#pragma once

#include "ui/panel_kit/bound_panel.h"

class QComboBox;

namespace pelvar {

// Panel7: a polygon: brush pattern, colour and label colours.
class PolygonPanel : public BoundPanel<Panel7State> {
    Q_OBJECT
public:
    PolygonPanel(QWidget* parent, PanelHost& host);

    QComboBox* BrushPicker() const { return brushPicker_; }

private:
    QComboBox* brushPicker_;
};

} // namespace pelvar
