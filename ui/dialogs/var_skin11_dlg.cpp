/*
 * Puts two radio buttons and an OK button on a dialog of fixed size and lets the caller preset and
 * read the choice. The constructor checks neither button, so SetVGA has to run before the dialog
 * is shown; without it IsVGA returns false until the user picks VGA.
 */
#include "ui/dialogs/var_skin11_dlg.h"

#include "ui/dialogs/fixed_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace pelvar {

VarSkin11Dlg::VarSkin11Dlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VarSkin11Dlg"));
    MakeFixedDialog(*this, QStringLiteral("Выбор варианта для редактирования"), QSize(360, 143));

    auto* text = new QLabel(
        QStringLiteral("Выберите разрешение экрана для которого будет применяться скин:"), this);
    text->setGeometry(32, 12, 285, 31);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    group->setGeometry(8, 52, 344, 49);
    auto* columns = new QHBoxLayout(group);
    qvga_ = new QRadioButton(QStringLiteral("QVGA"), group);
    vga_ = new QRadioButton(QStringLiteral("VGA"), group);
    columns->addWidget(qvga_);
    columns->addWidget(vga_);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(143, 110, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Checking one button unchecks the other: both have the group box as parent, and radio buttons
// with the same parent exclude each other.
void VarSkin11Dlg::SetVGA(bool vga) {
    (vga ? vga_ : qvga_)->setChecked(true);
}

bool VarSkin11Dlg::IsVGA() const {
    return vga_->isChecked();
}

} // namespace pelvar
