#pragma once

#include "ui/panel_kit/panel_rows.h"

class QCheckBox;

namespace pelvar {

class OverlayChooser;

// The groups of the polyline panels of versions 1.3 and 1.4, as their builders hand them back
// for the binding lists.
struct FillGroup {
    OverlayChooser* style = nullptr;
    WidthRow width;
    ColorRow color;
};

struct OutlineGroup {
    WidthRow width;
    ColorRow color;
    QCheckBox* noColor = nullptr; // "Без цвета"
};

struct CaptionsGroup {
    OverlayChooser* fontSize = nullptr;
    ColorRow fill;
    ColorRow edge;
    QCheckBox* verticalCentring = nullptr;
};

} // namespace pelvar
