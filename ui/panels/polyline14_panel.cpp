#include "ui/panels/polyline14_panel.h"

#include "core/editing/scale_list.h"
#include "ui/panel_kit/panel_host.h"
#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/swatch_hints.h"
#include "ui/widgets/colour_edit.h"
#include "ui/widgets/look.h"
#include "ui/widgets/overlay_chooser.h"
#include "ui/widgets/spin_button.h"
#include "ui/widgets/spin_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

namespace {

constexpr int kScaleListHeight = 74;

} // namespace

Polyline14Panel::Polyline14Panel(QWidget* parent, PanelHost& host) : EditPanel(parent, host, 9) {
    QVBoxLayout* column = TightColumn(this);
    BuildScaleList();
    BuildFill();
    BuildOutline();
    BuildCaptions();

    edit45_ = MakeColourEdit(this, QStringLiteral("Edit45"), host, ColourUse::Arrow);
    speedButton16_ = MakeColourButton(this, 16, host);
    label124_ = MakeSwatch(this, QStringLiteral("Label124"), kFileHint);
    label125_ = MakeSwatch(this, QStringLiteral("Label125"), kEditedHint);
    AddRow(*this, {MakeCaption(this, QStringLiteral("Цвет стрелки:")), edit45_, speedButton16_,
                   label124_, label125_});

    edit47_ = MakeCommentEdit(this, QStringLiteral("Edit47"), host);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(edit47_);

    scaleEditors_ = {fillStyle_,     jvSpinEdit3_,   edit38_,        edit37_,
                     jvSpinEdit8_,   edit41_,        edit40_,        fontSize_,
                     edit43_,        edit44_,        checkBox6_,     edit45_,
                     edit47_,        checkBox5_,     speedButton16_, speedButton17_,
                     speedButton19_, speedButton20_, jvSpinButton6_, jvSpinButton7_};
}

void Polyline14Panel::BuildScaleList() {
    checkListBox1_ = new QListWidget(this);
    checkListBox1_->setObjectName(QStringLiteral("CheckListBox1"));
    checkListBox1_->setMinimumHeight(kScaleListHeight);
    FrameFocus(*checkListBox1_);
    for (std::string_view name : ScaleRowNames) {
        auto* row = new QListWidgetItem(QString::fromUtf8(name.data(), qsizetype(name.size())),
                                        checkListBox1_);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
    }
    connect(checkListBox1_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            host_.ScaleRowSelected(row);
    });
    connect(checkListBox1_, &QListWidget::itemChanged, this, [this](QListWidgetItem* row) {
        host_.ScaleRowToggled(checkListBox1_->row(row), row->checkState() == Qt::Checked);
    });
    // The list takes the room a taller window gives the panel: it shows more rows.
    static_cast<QVBoxLayout*>(layout())->addWidget(checkListBox1_, 1);
}

void Polyline14Panel::BuildFill() {
    QGroupBox* fill = MakeGroup(this, QStringLiteral("Заливка полилинии"));
    fillStyle_ =
        MakeStyleChooser(fill, QStringLiteral("ComboBox5"), QStringLiteral("Edit39"), host_,
                         [](PanelStates& s) -> std::string& { return s.panel9.Edit39; });
    jvSpinEdit3_ = MakeSpinEdit(fill, QStringLiteral("JvSpinEdit3"), host_);
    edit38_ = MakeMetresEdit(fill, QStringLiteral("Edit38"));
    jvSpinButton6_ =
        MakeMetresArrows(fill, QStringLiteral("JvSpinButton6"), edit38_, host_,
                         [](PanelStates& s) -> std::string& { return s.panel9.Edit38; });
    edit37_ = MakeColourEdit(fill, QStringLiteral("Edit37"), host_);
    speedButton17_ = MakeColourButton(fill, 17, host_);
    label131_ = MakeSwatch(fill, QStringLiteral("Label131"), kFileHint);
    label132_ = MakeSwatch(fill, QStringLiteral("Label132"), kEditedHint);
    AddRow(*fill, {MakeCaption(fill, QStringLiteral("Стиль:")), fillStyle_});
    AddRow(*fill, {MakeCaption(fill, QStringLiteral("Ширина:  пиксели:")), jvSpinEdit3_,
                   MakeCaption(fill, QStringLiteral("метры:")), edit38_, jvSpinButton6_});
    AddRow(*fill, {MakeCaption(fill, QStringLiteral("Цвет:")), edit37_, speedButton17_, label131_,
                   label132_});
    layout()->addWidget(fill);
}

void Polyline14Panel::BuildOutline() {
    QGroupBox* outline = MakeGroup(this, QStringLiteral("Контур полилинии"));
    jvSpinEdit8_ = MakeSpinEdit(outline, QStringLiteral("JvSpinEdit8"), host_);
    edit41_ = MakeMetresEdit(outline, QStringLiteral("Edit41"));
    jvSpinButton7_ =
        MakeMetresArrows(outline, QStringLiteral("JvSpinButton7"), edit41_, host_,
                         [](PanelStates& s) -> std::string& { return s.panel9.Edit41; });
    edit40_ = MakeColourEdit(outline, QStringLiteral("Edit40"), host_, ColourUse::ColourOrNone);
    speedButton18_ = MakeColourButton(outline, 18, host_);
    checkBox5_ = MakeNoColourBox(
        outline, QStringLiteral("CheckBox5"), host_,
        [](PanelStates& s) -> std::string& { return s.panel9.Edit40; },
        [](PanelStates& s) -> bool& { return s.panel9.SpeedButton18Enabled; });
    label137_ = MakeSwatch(outline, QStringLiteral("Label137"), kFileHint);
    label138_ = MakeSwatch(outline, QStringLiteral("Label138"), kEditedHint);
    AddRow(*outline, {MakeCaption(outline, QStringLiteral("Ширина:  пиксели:")), jvSpinEdit8_,
                      MakeCaption(outline, QStringLiteral("метры:")), edit41_, jvSpinButton7_});
    AddRow(*outline, {MakeCaption(outline, QStringLiteral("Цвет:")), edit40_, speedButton18_,
                      label137_, label138_, checkBox5_});
    layout()->addWidget(outline);
}

void Polyline14Panel::BuildCaptions() {
    QGroupBox* captions = MakeGroup(this, QStringLiteral("Подписи"));
    fontSize_ =
        MakeFontSizeChooser(captions, QStringLiteral("ComboBox7"), QStringLiteral("Edit42"), host_,
                            [](PanelStates& s) -> std::string& { return s.panel9.Edit42; });
    edit43_ = MakeColourEdit(captions, QStringLiteral("Edit43"), host_);
    speedButton19_ = MakeColourButton(captions, 19, host_);
    label143_ = MakeSwatch(captions, QStringLiteral("Label143"), kFileHint);
    label144_ = MakeSwatch(captions, QStringLiteral("Label144"), kEditedHint);
    edit44_ = MakeColourEdit(captions, QStringLiteral("Edit44"), host_);
    speedButton20_ = MakeColourButton(captions, 20, host_);
    label146_ = MakeSwatch(captions, QStringLiteral("Label146"), kFileHint);
    label147_ = MakeSwatch(captions, QStringLiteral("Label147"), kEditedHint);
    checkBox6_ = MakeCheckBox(captions, QStringLiteral("CheckBox6"),
                              QStringLiteral("Центрирование по вертикали"), host_);
    AddRow(*captions, {MakeCaption(captions, QStringLiteral("Размер шрифта:")), fontSize_});
    AddRow(*captions, {MakeCaption(captions, QStringLiteral("Цвет заливки:")), edit43_,
                       speedButton19_, label143_, label144_});
    AddRow(*captions, {MakeCaption(captions, QStringLiteral("Цвет контура:")), edit44_,
                       speedButton20_, label146_, label147_});
    AddRow(*captions, {checkBox6_});
    layout()->addWidget(captions);
}

void Polyline14Panel::Write(const PanelStates& states) {
    const Panel9State& s = states.panel9;
    for (int row = 0; row < kScaleRows; ++row)
        checkListBox1_->item(row)->setCheckState(s.CheckListBox1[size_t(row)] ? Qt::Checked
                                                                              : Qt::Unchecked);
    checkListBox1_->setCurrentRow(s.CurrentScaleRow);
    for (QWidget* editor : scaleEditors_)
        editor->setEnabled(s.EditorsEnabled);
    speedButton18_->setEnabled(s.EditorsEnabled && s.SpeedButton18Enabled);
    Put(*fillStyle_, s.Edit39, s.ComboBox5);
    Put(*jvSpinEdit3_, s.JvSpinEdit3);
    Put(*edit38_, s.Edit38);
    Put(*edit37_, s.Edit37);
    PutSwatch(*label131_, s.Label131);
    PutSwatch(*label132_, s.Label132);
    Put(*jvSpinEdit8_, s.JvSpinEdit8);
    Put(*edit41_, s.Edit41);
    Put(*edit40_, s.Edit40);
    Put(*checkBox5_, s.CheckBox5);
    PutSwatch(*label137_, s.Label137);
    PutSwatch(*label138_, s.Label138);
    Put(*fontSize_, s.Edit42, s.ComboBox7);
    Put(*edit43_, s.Edit43);
    PutSwatch(*label143_, s.Label143);
    PutSwatch(*label144_, s.Label144);
    Put(*edit44_, s.Edit44);
    PutSwatch(*label146_, s.Label146);
    PutSwatch(*label147_, s.Label147);
    Put(*checkBox6_, s.CheckBox6);
    Put(*edit45_, s.Edit45);
    PutSwatch(*label124_, s.Label124);
    PutSwatch(*label125_, s.Label125);
    Put(*edit47_, s.Edit47);
}

void Polyline14Panel::Read(PanelStates& states) const {
    Panel9State& s = states.panel9;
    for (int row = 0; row < kScaleRows; ++row)
        s.CheckListBox1[size_t(row)] = checkListBox1_->item(row)->checkState() == Qt::Checked;
    Take(*fillStyle_, s.Edit39, s.ComboBox5);
    Take(*jvSpinEdit3_, s.JvSpinEdit3);
    Take(*edit38_, s.Edit38);
    Take(*edit37_, s.Edit37);
    Take(*jvSpinEdit8_, s.JvSpinEdit8);
    Take(*edit41_, s.Edit41);
    Take(*edit40_, s.Edit40);
    Take(*checkBox5_, s.CheckBox5);
    Take(*fontSize_, s.Edit42, s.ComboBox7);
    Take(*edit43_, s.Edit43);
    Take(*edit44_, s.Edit44);
    Take(*checkBox6_, s.CheckBox6);
    Take(*edit45_, s.Edit45);
    Take(*edit47_, s.Edit47);
}

} // namespace pelvar
