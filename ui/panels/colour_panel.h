/*
 * Declares a panel over PanelStates: Write gets the states as const, so it can only show them,
 * while Read leaves the panel unchanged and fills the states.
 */
#pragma once

#include "ui/panel_kit/edit_panel.h"

class QLabel;
class QLineEdit;

namespace pelvar {

class ColourEdit;

// Panel2: one colour.
class ColourPanel : public EditPanel {
    Q_OBJECT
public:
    ColourPanel(QWidget* parent, PanelHost& host);

    void Write(const PanelStates& states) override;
    void Read(PanelStates& states) const override;

private:
    ColourEdit* edit2_;
    QLabel* label23_;
    QLabel* label25_;
    QLabel* label27_;
    QLabel* label9_;
    QLabel* label76_;
    QLabel* label77_;
    QLineEdit* edit31_;
};

} // namespace pelvar
