#pragma once

#include "ui/panel_kit/edit_panel.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace pelvar {

class ClickEdit;
class ColourEdit;
class OverlayChooser;
class SpinEdit;

// Panel8: a polyline of version 1.3: fill, outline, captions, arrow and scale index.
class Polyline13Panel : public EditPanel {
    Q_OBJECT
public:
    Polyline13Panel(QWidget* parent, PanelHost& host);

    void Write(const PanelStates& states) override;
    void Read(PanelStates& states) const override;

private:
    void BuildFill();
    void BuildOutline();
    void BuildCaptions();

    OverlayChooser* fillStyle_; // ComboBox4 under Edit20
    SpinEdit* jvSpinEdit6_;
    QLineEdit* edit19_;
    ColourEdit* edit18_;
    QLabel* label105_;
    QLabel* label106_;
    QLabel* label107_;
    SpinEdit* jvSpinEdit7_;
    QLineEdit* edit22_;
    ColourEdit* edit21_;
    QToolButton* speedButton12_;
    QCheckBox* checkBox4_;
    QLabel* label108_;
    QLabel* label109_;
    QLabel* label110_;
    OverlayChooser* fontSize_; // ComboBox6 under Edit24
    ColourEdit* edit25_;
    QLabel* label111_;
    QLabel* label112_;
    QLabel* label113_;
    ColourEdit* edit26_;
    QLabel* label114_;
    QLabel* label115_;
    QLabel* label116_;
    QCheckBox* checkBox3_;
    ColourEdit* edit23_;
    QLabel* label117_;
    QLabel* label118_;
    QLabel* label119_;
    ClickEdit* edit27_;
    QLineEdit* edit28_;
};

} // namespace pelvar
