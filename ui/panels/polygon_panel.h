#pragma once

#include "ui/panel_kit/edit_panel.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace pelvar {

class ColourEdit;

// Panel7: a polygon: brush pattern, colour and label colours.
class PolygonPanel : public EditPanel {
    Q_OBJECT
public:
    PolygonPanel(QWidget* parent, PanelHost& host);

    void Write(const PanelStates& states) override;
    void Read(PanelStates& states) const override;

    QComboBox* BrushPicker() const { return jvImageComboBox1_; }

private:
    QComboBox* jvImageComboBox1_;
    ColourEdit* edit17_;
    QLabel* label96_;
    QLabel* label97_;
    QLabel* label98_;
    ColourEdit* edit6_;
    QLabel* label99_;
    QLabel* label100_;
    QLabel* label101_;
    ColourEdit* edit16_;
    QLabel* label102_;
    QLabel* label103_;
    QLabel* label104_;
    QLineEdit* edit30_;
};

} // namespace pelvar
