#include "ui/panels/number_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/widgets/spin_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelvar {

NumberPanel::NumberPanel(QWidget* parent, PanelHost& host) : EditPanel(parent, host, 1) {
    edit1_ = MakeSpinEdit(this, QStringLiteral("Edit1"), host);
    label17_ = MakeLineLabel(this, QStringLiteral("Label17"), Qt::blue);
    label19_ = MakeLineLabel(this, QStringLiteral("Label19"), QColor(0x00, 0xFF, 0x00));
    label21_ = MakeLineLabel(this, QStringLiteral("Label21"), QColor(0x80, 0x00, 0x80));
    edit29_ = MakeCommentEdit(this, QStringLiteral("Edit29"), host);

    QVBoxLayout* column = TightColumn(this);
    AddRow(*this, {MakeCaption(this, QStringLiteral("Значение:")), edit1_});
    AddLine(*column, QStringLiteral("Дефолтная строка:"), false, label17_);
    AddLine(*column, QStringLiteral("Строка в открытом файле:"), false, label19_);
    AddLine(*column, QStringLiteral("Строка после редактирования:"), false, label21_);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(edit29_);
    column->addStretch();
}

void NumberPanel::Write(const PanelStates& states) {
    const Panel1State& s = states.panel1;
    Put(*edit1_, s.Edit1);
    Put(*label17_, s.Label17);
    Put(*label19_, s.Label19);
    Put(*label21_, s.Label21);
    Put(*edit29_, s.Edit29);
}

void NumberPanel::Read(PanelStates& states) const {
    Panel1State& s = states.panel1;
    Take(*edit1_, s.Edit1);
    Take(*edit29_, s.Edit29);
}

} // namespace pelvar
