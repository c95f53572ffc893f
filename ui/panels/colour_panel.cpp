#include "ui/panels/colour_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/swatch_hints.h"
#include "ui/widgets/colour_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

ColourPanel::ColourPanel(QWidget* parent, PanelHost& host) : EditPanel(parent, host, 2) {
    edit2_ = MakeColourEdit(this, QStringLiteral("Edit2"), host);
    label23_ = MakeLineLabel(this, QStringLiteral("Label23"), Qt::black);
    label25_ = MakeLineLabel(this, QStringLiteral("Label25"), Qt::black);
    label27_ = MakeLineLabel(this, QStringLiteral("Label27"), Qt::black);
    label9_ = MakeSwatch(this, QStringLiteral("Label9"), kDefaultHint);
    label76_ = MakeSwatch(this, QStringLiteral("Label76"), kFileHint);
    label77_ = MakeSwatch(this, QStringLiteral("Label77"), kEditedHint);
    edit31_ = MakeCommentEdit(this, QStringLiteral("Edit31"), host);

    QVBoxLayout* column = TightColumn(this);
    AddRow(*this,
           {MakeCaption(this, QStringLiteral("Цвет:")), edit2_, MakeColourButton(this, 1, host)});
    AddLine(*column, QStringLiteral("Дефолтная строка:"), true, label23_, label9_);
    AddLine(*column, QStringLiteral("Строка в открытом файле:"), true, label25_, label76_);
    AddLine(*column, QStringLiteral("Строка после редактирования:"), true, label27_, label77_);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(edit31_);
    column->addStretch();
}

void ColourPanel::Write(const PanelStates& states) {
    const Panel2State& s = states.panel2;
    Put(*edit2_, s.Edit2);
    Put(*label23_, s.Label23);
    Put(*label25_, s.Label25);
    Put(*label27_, s.Label27);
    PutSwatch(*label9_, s.Label9);
    PutSwatch(*label76_, s.Label76);
    PutSwatch(*label77_, s.Label77);
    Put(*edit31_, s.Edit31);
}

void ColourPanel::Read(PanelStates& states) const {
    Panel2State& s = states.panel2;
    Take(*edit2_, s.Edit2);
    Take(*edit31_, s.Edit31);
}

} // namespace pelvar
