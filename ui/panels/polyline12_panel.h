#pragma once

#include "ui/panel_kit/edit_panel.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace pelvar {

class ColourEdit;
class OverlayChooser;
class SpinEdit;

// Panel6: a polyline of version 1.1 or 1.2: underlay, line and labels.
class Polyline12Panel : public EditPanel {
    Q_OBJECT
public:
    Polyline12Panel(QWidget* parent, PanelHost& host);

    void Write(const PanelStates& states) override;
    void Read(PanelStates& states) const override;

private:
    OverlayChooser* style1_; // ComboBox1 under Edit11
    SpinEdit* jvSpinEdit4_;
    QLineEdit* edit9_;
    ColourEdit* edit7_;
    QLabel* label84_;
    QLabel* label85_;
    QLabel* label86_;
    OverlayChooser* style2_; // ComboBox2 under Edit12
    SpinEdit* jvSpinEdit5_;
    QLineEdit* edit10_;
    ColourEdit* edit8_;
    QLabel* label87_;
    QLabel* label88_;
    QLabel* label89_;
    OverlayChooser* fontSize_; // ComboBox3 under Edit13
    ColourEdit* edit14_;
    QLabel* label90_;
    QLabel* label91_;
    QLabel* label92_;
    ColourEdit* edit15_;
    QLabel* label93_;
    QLabel* label94_;
    QLabel* label95_;
    QCheckBox* checkBox2_;
    QLineEdit* edit35_;
};

} // namespace pelvar
