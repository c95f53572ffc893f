#pragma once

#include "ui/panel_kit/edit_panel.h"

class QLabel;
class QLineEdit;

namespace pelvar {

class SpinEdit;

// Panel1: one number.
class NumberPanel : public EditPanel {
    Q_OBJECT
public:
    NumberPanel(QWidget* parent, PanelHost& host);

    void Write(const PanelStates& states) override;
    void Read(PanelStates& states) const override;

private:
    SpinEdit* edit1_;
    QLabel* label17_;
    QLabel* label19_;
    QLabel* label21_;
    QLineEdit* edit29_;
};

} // namespace pelvar
