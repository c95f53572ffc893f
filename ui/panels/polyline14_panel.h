#pragma once

#include "ui/panel_kit/edit_panel.h"

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace pelvar {

class ColourEdit;
class OverlayChooser;
class SpinButton;
class SpinEdit;

// Panel9: a polyline of version 1.4, one definition per scale row of the list above the editors.
class Polyline14Panel : public EditPanel {
    Q_OBJECT
public:
    Polyline14Panel(QWidget* parent, PanelHost& host);

    void Write(const PanelStates& states) override;
    void Read(PanelStates& states) const override;

private:
    void BuildScaleList();
    void BuildFill();
    void BuildOutline();
    void BuildCaptions();

    QListWidget* checkListBox1_;
    OverlayChooser* fillStyle_; // ComboBox5 under Edit39
    SpinEdit* jvSpinEdit3_;
    QLineEdit* edit38_;
    SpinButton* jvSpinButton6_;
    ColourEdit* edit37_;
    QToolButton* speedButton17_;
    QLabel* label131_;
    QLabel* label132_;
    SpinEdit* jvSpinEdit8_;
    QLineEdit* edit41_;
    SpinButton* jvSpinButton7_;
    ColourEdit* edit40_;
    QToolButton* speedButton18_;
    QCheckBox* checkBox5_;
    QLabel* label137_;
    QLabel* label138_;
    OverlayChooser* fontSize_; // ComboBox7 under Edit42
    ColourEdit* edit43_;
    QToolButton* speedButton19_;
    QLabel* label143_;
    QLabel* label144_;
    ColourEdit* edit44_;
    QToolButton* speedButton20_;
    QLabel* label146_;
    QLabel* label147_;
    QCheckBox* checkBox6_;
    ColourEdit* edit45_;
    QToolButton* speedButton16_;
    QLabel* label124_;
    QLabel* label125_;
    QLineEdit* edit47_;
    std::vector<QWidget*> scaleEditors_; // enabled only while the current row is checked
};

} // namespace pelvar
