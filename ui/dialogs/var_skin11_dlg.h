#pragma once

#include <QDialog>

class QRadioButton;

namespace pelvar {

// The screen-variant chooser shown for every file that is opened: QVGA or VGA.
class VarSkin11Dlg : public QDialog {
    Q_OBJECT
public:
    explicit VarSkin11Dlg(QWidget* parent = nullptr);

    void SetVGA(bool vga);
    bool IsVGA() const;

private:
    QRadioButton* qvga_;
    QRadioButton* vga_;
};

} // namespace pelvar
