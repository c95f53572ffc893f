/*
 * Edits a colour and a thickness in pixels, with the default, file and edited lines shown beneath.
 * The constructor makes the widgets, keeps them in members and then lays them out. Write puts
 * Panel3State into the widgets and Read takes the inputs back, so a new input needs a line in
 * both.
 */
#include "ui/panels/colour_thickness_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/swatch_hints.h"
#include "ui/widgets/spin_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

ColourThicknessPanel::ColourThicknessPanel(QWidget* parent, PanelHost& host)
    : EditPanel(parent, host, 3) {
    edit3_ = new QLineEdit(this);
    edit3_->setObjectName(QStringLiteral("Edit3"));
    // Typing is blocked, yet setText still works on a read-only edit.
    edit3_->setReadOnly(true);
    edit3_->setFixedWidth(62);
    jvSpinEdit1_ = MakeSpinEdit(this, QStringLiteral("JvSpinEdit1"), host);
    label29_ = MakeLineLabel(this, QStringLiteral("Label29"), Qt::black);
    label31_ = MakeLineLabel(this, QStringLiteral("Label31"), Qt::black);
    label33_ = MakeLineLabel(this, QStringLiteral("Label33"), Qt::black);
    label78_ = MakeSwatch(this, QStringLiteral("Label78"), kDefaultHint);
    label79_ = MakeSwatch(this, QStringLiteral("Label79"), kFileHint);
    label80_ = MakeSwatch(this, QStringLiteral("Label80"), kEditedHint);
    edit32_ = MakeCommentEdit(this, QStringLiteral("Edit32"), host);

    QVBoxLayout* column = TightColumn(this);
    AddRow(*this,
           {MakeCaption(this, QStringLiteral("Цвет:")), edit3_, MakeColourButton(this, 2, host)});
    AddRow(*this, {MakeCaption(this, QStringLiteral("Толщина в пикселях:")), jvSpinEdit1_});
    // Each line takes the swatch of the same value: default Label78, file Label79, edited Label80.
    AddLine(*column, QStringLiteral("Дефолтная строка:"), true, label29_, label78_);
    AddLine(*column, QStringLiteral("Строка в открытом файле:"), true, label31_, label79_);
    AddLine(*column, QStringLiteral("Строка после редактирования:"), true, label33_, label80_);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(edit32_);
    column->addStretch();
}

void ColourThicknessPanel::Write(const PanelStates& states) {
    const Panel3State& s = states.panel3;
    Put(*edit3_, s.Edit3);
    Put(*jvSpinEdit1_, s.JvSpinEdit1);
    Put(*label29_, s.Label29);
    Put(*label31_, s.Label31);
    Put(*label33_, s.Label33);
    PutSwatch(*label78_, s.Label78);
    PutSwatch(*label79_, s.Label79);
    PutSwatch(*label80_, s.Label80);
    Put(*edit32_, s.Edit32);
}

// Takes back the colour, the thickness and the comment only. The lines and swatches are output, so
// their fields in states keep the values they had.
void ColourThicknessPanel::Read(PanelStates& states) const {
    Panel3State& s = states.panel3;
    Take(*edit3_, s.Edit3);
    Take(*jvSpinEdit1_, s.JvSpinEdit1);
    Take(*edit32_, s.Edit32);
}

} // namespace pelvar
