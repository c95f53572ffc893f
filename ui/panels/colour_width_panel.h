#pragma once

#include "ui/panel_kit/edit_panel.h"

class QLabel;
class QLineEdit;

namespace pelvar {

class ColourEdit;
class SpinEdit;

// Panel4: a colour and a width in pixels with optional metres.
class ColourWidthPanel : public EditPanel {
    Q_OBJECT
public:
    ColourWidthPanel(QWidget* parent, PanelHost& host);

    void Write(const PanelStates& states) override;
    void Read(PanelStates& states) const override;

private:
    ColourEdit* edit4_;
    SpinEdit* jvSpinEdit2_;
    QLineEdit* edit36_;
    QLabel* label11_;
    QLabel* label13_;
    QLabel* label15_;
    QLabel* label83_;
    QLabel* label82_;
    QLabel* label81_;
    QLineEdit* edit33_;
};

} // namespace pelvar
