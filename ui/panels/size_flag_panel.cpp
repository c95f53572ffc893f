#include "ui/panels/size_flag_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/widgets/spin_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelvar {

SizeFlagPanel::SizeFlagPanel(QWidget* parent, PanelHost& host) : EditPanel(parent, host, 5) {
    edit5_ = MakeSpinEdit(this, QStringLiteral("Edit5"), host);
    checkBox1_ =
        MakeCheckBox(this, QStringLiteral("CheckBox1"), QStringLiteral("Выравнивание???"), host);
    checkBox1_->setLayoutDirection(Qt::RightToLeft); // caption on the left
    label36_ = MakeLineLabel(this, QStringLiteral("Label36"), Qt::blue);
    label38_ = MakeLineLabel(this, QStringLiteral("Label38"), QColor(0x00, 0xFF, 0x00));
    label40_ = MakeLineLabel(this, QStringLiteral("Label40"), QColor(0x80, 0x00, 0x80));
    edit34_ = MakeCommentEdit(this, QStringLiteral("Edit34"), host);

    QVBoxLayout* column = TightColumn(this);
    AddRow(*this, {MakeCaption(this, QStringLiteral("Размер:")), edit5_});
    AddRow(*this, {checkBox1_});
    AddLine(*column, QStringLiteral("Дефолтная строка:"), false, label36_);
    AddLine(*column, QStringLiteral("Строка в открытом файле:"), false, label38_);
    AddLine(*column, QStringLiteral("Строка после редактирования:"), false, label40_);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(edit34_);
    column->addStretch();
}

void SizeFlagPanel::Write(const PanelStates& states) {
    const Panel5State& s = states.panel5;
    Put(*edit5_, s.Edit5);
    Put(*checkBox1_, s.CheckBox1);
    Put(*label36_, s.Label36);
    Put(*label38_, s.Label38);
    Put(*label40_, s.Label40);
    Put(*edit34_, s.Edit34);
}

void SizeFlagPanel::Read(PanelStates& states) const {
    Panel5State& s = states.panel5;
    Take(*edit5_, s.Edit5);
    Take(*checkBox1_, s.CheckBox1);
    Take(*edit34_, s.Edit34);
}

} // namespace pelvar
