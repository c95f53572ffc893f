#pragma once

#include "ui/panel_kit/bound_panel.h"

#include <vector>

class QListWidget;

namespace pelvar {

struct CaptionsGroup;
struct FillGroup;
struct OutlineGroup;

// Panel9: a polyline of version 1.4, one definition per scale row of the list above the editors.
class Polyline14Panel : public BoundPanel<Panel9State> {
    Q_OBJECT
public:
    Polyline14Panel(QWidget* parent, PanelHost& host);

    void Write(const PanelStates& states) override;

private:
    void BuildScaleList();
    FillGroup BuildFill();
    OutlineGroup BuildOutline();
    CaptionsGroup BuildCaptions();

    QListWidget* scaleList_;
    QWidget* outlineColorButton_;
    std::vector<QWidget*> scaleEditors_; // enabled only while the current row is checked
};

} // namespace pelvar
