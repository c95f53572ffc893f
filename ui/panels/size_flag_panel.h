#pragma once

#include "ui/panel_kit/edit_panel.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace pelvar {

class SpinEdit;

// Panel5: a size and a flag.
class SizeFlagPanel : public EditPanel {
    Q_OBJECT
public:
    SizeFlagPanel(QWidget* parent, PanelHost& host);

    void Write(const PanelStates& states) override;
    void Read(PanelStates& states) const override;

private:
    SpinEdit* edit5_;
    QCheckBox* checkBox1_;
    QLabel* label36_;
    QLabel* label38_;
    QLabel* label40_;
    QLineEdit* edit34_;
};

} // namespace pelvar
