#include "ui/panels/polyline13_panel.h"

#include "ui/panel_kit/panel_host.h"
#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/swatch_hints.h"
#include "ui/widgets/click_edit.h"
#include "ui/widgets/colour_edit.h"
#include "ui/widgets/overlay_chooser.h"
#include "ui/widgets/spin_button.h"
#include "ui/widgets/spin_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

Polyline13Panel::Polyline13Panel(QWidget* parent, PanelHost& host) : EditPanel(parent, host, 8) {
    QVBoxLayout* column = TightColumn(this);
    BuildFill();
    BuildOutline();
    BuildCaptions();

    edit23_ = MakeColourEdit(this, QStringLiteral("Edit23"), host, ColourUse::Arrow);
    label117_ = MakeSwatch(this, QStringLiteral("Label117"), kDefaultHint);
    label118_ = MakeSwatch(this, QStringLiteral("Label118"), kFileHint);
    label119_ = MakeSwatch(this, QStringLiteral("Label119"), kEditedHint);
    AddRow(*this, {MakeCaption(this, QStringLiteral("Цвет стрелки:")), edit23_,
                   MakeColourButton(this, 15, host), label117_, label118_, label119_});

    edit27_ = new ClickEdit(this);
    edit27_->setObjectName(QStringLiteral("Edit27"));
    edit27_->setFixedWidth(62);
    connect(edit27_, &ClickEdit::Clicked, this, [&host] { host.React({}); });
    AddRow(*this, {MakeCaption(this, QStringLiteral("Scale index:")), edit27_});

    edit28_ = MakeCommentEdit(this, QStringLiteral("Edit28"), host);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(edit28_);
    column->addStretch();
}

void Polyline13Panel::BuildFill() {
    QGroupBox* fill = MakeGroup(this, QStringLiteral("Заливка полилинии"));
    fillStyle_ =
        MakeStyleChooser(fill, QStringLiteral("ComboBox4"), QStringLiteral("Edit20"), host_,
                         [](PanelStates& s) -> std::string& { return s.panel8.Edit20; });
    jvSpinEdit6_ = MakeSpinEdit(fill, QStringLiteral("JvSpinEdit6"), host_);
    edit19_ = MakeMetresEdit(fill, QStringLiteral("Edit19"));
    SpinButton* arrows =
        MakeMetresArrows(fill, QStringLiteral("JvSpinButton3"), edit19_, host_,
                         [](PanelStates& s) -> std::string& { return s.panel8.Edit19; });
    edit18_ = MakeColourEdit(fill, QStringLiteral("Edit18"), host_);
    label105_ = MakeSwatch(fill, QStringLiteral("Label105"), kDefaultHint);
    label106_ = MakeSwatch(fill, QStringLiteral("Label106"), kFileHint);
    label107_ = MakeSwatch(fill, QStringLiteral("Label107"), kEditedHint);
    AddRow(*fill, {MakeCaption(fill, QStringLiteral("Стиль:")), fillStyle_});
    AddRow(*fill, {MakeCaption(fill, QStringLiteral("Ширина:  пиксели:")), jvSpinEdit6_,
                   MakeCaption(fill, QStringLiteral("метры:")), edit19_, arrows});
    AddRow(*fill, {MakeCaption(fill, QStringLiteral("Цвет:")), edit18_,
                   MakeColourButton(fill, 11, host_), label105_, label106_, label107_});
    layout()->addWidget(fill);
}

void Polyline13Panel::BuildOutline() {
    QGroupBox* outline = MakeGroup(this, QStringLiteral("Контур полилинии"));
    jvSpinEdit7_ = MakeSpinEdit(outline, QStringLiteral("JvSpinEdit7"), host_);
    edit22_ = MakeMetresEdit(outline, QStringLiteral("Edit22"));
    SpinButton* arrows =
        MakeMetresArrows(outline, QStringLiteral("JvSpinButton4"), edit22_, host_,
                         [](PanelStates& s) -> std::string& { return s.panel8.Edit22; });
    edit21_ = MakeColourEdit(outline, QStringLiteral("Edit21"), host_, ColourUse::ColourOrNone);
    speedButton12_ = MakeColourButton(outline, 12, host_);
    checkBox4_ = MakeNoColourBox(
        outline, QStringLiteral("CheckBox4"), host_,
        [](PanelStates& s) -> std::string& { return s.panel8.Edit21; },
        [](PanelStates& s) -> bool& { return s.panel8.SpeedButton12Enabled; });
    label108_ = MakeSwatch(outline, QStringLiteral("Label108"), kDefaultHint);
    label109_ = MakeSwatch(outline, QStringLiteral("Label109"), kFileHint);
    label110_ = MakeSwatch(outline, QStringLiteral("Label110"), kEditedHint);
    QLabel* colour = MakeCaption(outline, QStringLiteral("Цвет:"));
    AddRow(*outline, {MakeCaption(outline, QStringLiteral("Ширина:  пиксели:")), jvSpinEdit7_,
                      MakeCaption(outline, QStringLiteral("метры:")), edit22_, arrows});
    AddRow(*outline, {colour, edit21_, speedButton12_, checkBox4_});
    auto* indent = new QWidget(outline); // the swatches sit under the colour edit
    indent->setFixedWidth(colour->sizeHint().width());
    AddRow(*outline, {indent, label108_, label109_, label110_});
    layout()->addWidget(outline);
}

void Polyline13Panel::BuildCaptions() {
    QGroupBox* captions = MakeGroup(this, QStringLiteral("Подписи"));
    fontSize_ =
        MakeFontSizeChooser(captions, QStringLiteral("ComboBox6"), QStringLiteral("Edit24"), host_,
                            [](PanelStates& s) -> std::string& { return s.panel8.Edit24; });
    edit25_ = MakeColourEdit(captions, QStringLiteral("Edit25"), host_);
    label111_ = MakeSwatch(captions, QStringLiteral("Label111"), kDefaultHint);
    label112_ = MakeSwatch(captions, QStringLiteral("Label112"), kFileHint);
    label113_ = MakeSwatch(captions, QStringLiteral("Label113"), kEditedHint);
    edit26_ = MakeColourEdit(captions, QStringLiteral("Edit26"), host_);
    label114_ = MakeSwatch(captions, QStringLiteral("Label114"), kDefaultHint);
    label115_ = MakeSwatch(captions, QStringLiteral("Label115"), kFileHint);
    label116_ = MakeSwatch(captions, QStringLiteral("Label116"), kEditedHint);
    checkBox3_ = MakeCheckBox(captions, QStringLiteral("CheckBox3"),
                              QStringLiteral("Центрирование по вертикали"), host_);
    AddRow(*captions, {MakeCaption(captions, QStringLiteral("Размер шрифта:")), fontSize_});
    AddRow(*captions, {MakeCaption(captions, QStringLiteral("Цвет заливки:")), edit25_,
                       MakeColourButton(captions, 13, host_), label111_, label112_, label113_});
    AddRow(*captions, {MakeCaption(captions, QStringLiteral("Цвет контура:")), edit26_,
                       MakeColourButton(captions, 14, host_), label114_, label115_, label116_});
    AddRow(*captions, {checkBox3_});
    layout()->addWidget(captions);
}

void Polyline13Panel::Write(const PanelStates& states) {
    const Panel8State& s = states.panel8;
    Put(*fillStyle_, s.Edit20, s.ComboBox4);
    Put(*jvSpinEdit6_, s.JvSpinEdit6);
    Put(*edit19_, s.Edit19);
    Put(*edit18_, s.Edit18);
    PutSwatch(*label105_, s.Label105);
    PutSwatch(*label106_, s.Label106);
    PutSwatch(*label107_, s.Label107);
    Put(*jvSpinEdit7_, s.JvSpinEdit7);
    Put(*edit22_, s.Edit22);
    Put(*edit21_, s.Edit21);
    Put(*checkBox4_, s.CheckBox4);
    speedButton12_->setEnabled(s.SpeedButton12Enabled);
    PutSwatch(*label108_, s.Label108);
    PutSwatch(*label109_, s.Label109);
    PutSwatch(*label110_, s.Label110);
    Put(*fontSize_, s.Edit24, s.ComboBox6);
    Put(*edit25_, s.Edit25);
    PutSwatch(*label111_, s.Label111);
    PutSwatch(*label112_, s.Label112);
    PutSwatch(*label113_, s.Label113);
    Put(*edit26_, s.Edit26);
    PutSwatch(*label114_, s.Label114);
    PutSwatch(*label115_, s.Label115);
    PutSwatch(*label116_, s.Label116);
    Put(*checkBox3_, s.CheckBox3);
    Put(*edit23_, s.Edit23);
    PutSwatch(*label117_, s.Label117);
    PutSwatch(*label118_, s.Label118);
    PutSwatch(*label119_, s.Label119);
    Put(*edit27_, s.Edit27);
    Put(*edit28_, s.Edit28);
}

void Polyline13Panel::Read(PanelStates& states) const {
    Panel8State& s = states.panel8;
    Take(*fillStyle_, s.Edit20, s.ComboBox4);
    Take(*jvSpinEdit6_, s.JvSpinEdit6);
    Take(*edit19_, s.Edit19);
    Take(*edit18_, s.Edit18);
    Take(*jvSpinEdit7_, s.JvSpinEdit7);
    Take(*edit22_, s.Edit22);
    Take(*edit21_, s.Edit21);
    Take(*checkBox4_, s.CheckBox4);
    Take(*fontSize_, s.Edit24, s.ComboBox6);
    Take(*edit25_, s.Edit25);
    Take(*edit26_, s.Edit26);
    Take(*checkBox3_, s.CheckBox3);
    Take(*edit23_, s.Edit23);
    Take(*edit27_, s.Edit27);
    Take(*edit28_, s.Edit28);
}

} // namespace pelvar
