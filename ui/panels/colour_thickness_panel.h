#pragma once

#include "ui/panel_kit/edit_panel.h"

class QLabel;
class QLineEdit;

namespace pelvar {

class SpinEdit;

// Panel3: a colour, changed through the colour dialog only, and a thickness.
class ColourThicknessPanel : public EditPanel {
    Q_OBJECT
public:
    ColourThicknessPanel(QWidget* parent, PanelHost& host);

    void Write(const PanelStates& states) override;
    void Read(PanelStates& states) const override;

private:
    QLineEdit* edit3_;
    SpinEdit* jvSpinEdit1_;
    QLabel* label29_;
    QLabel* label31_;
    QLabel* label33_;
    QLabel* label78_;
    QLabel* label79_;
    QLabel* label80_;
    QLineEdit* edit32_;
};

} // namespace pelvar
