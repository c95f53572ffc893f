#include "ui/panels/polyline12_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/swatch_hints.h"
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

Polyline12Panel::Polyline12Panel(QWidget* parent, PanelHost& host) : EditPanel(parent, host, 6) {
    QVBoxLayout* column = TightColumn(this);

    QGroupBox* underlay = MakeGroup(this, QStringLiteral("Подложка полилинии"));
    style1_ =
        MakeStyleChooser(underlay, QStringLiteral("ComboBox1"), QStringLiteral("Edit11"), host,
                         [](PanelStates& s) -> std::string& { return s.panel6.Edit11; });
    jvSpinEdit4_ = MakeSpinEdit(underlay, QStringLiteral("JvSpinEdit4"), host);
    edit9_ = MakeMetresEdit(underlay, QStringLiteral("Edit9"));
    SpinButton* arrows1 =
        MakeMetresArrows(underlay, QStringLiteral("JvSpinButton1"), edit9_, host,
                         [](PanelStates& s) -> std::string& { return s.panel6.Edit9; });
    edit7_ = MakeColourEdit(underlay, QStringLiteral("Edit7"), host);
    label84_ = MakeSwatch(underlay, QStringLiteral("Label84"), kDefaultHint);
    label85_ = MakeSwatch(underlay, QStringLiteral("Label85"), kFileHint);
    label86_ = MakeSwatch(underlay, QStringLiteral("Label86"), kEditedHint);
    AddRow(*underlay, {MakeCaption(underlay, QStringLiteral("Стиль:")), style1_});
    AddRow(*underlay, {MakeCaption(underlay, QStringLiteral("Ширина:  пиксели:")), jvSpinEdit4_,
                       MakeCaption(underlay, QStringLiteral("метры:")), edit9_, arrows1});
    AddRow(*underlay, {MakeCaption(underlay, QStringLiteral("Цвет:")), edit7_,
                       MakeColourButton(underlay, 4, host), label84_, label85_, label86_});
    column->addWidget(underlay);

    QGroupBox* line = MakeGroup(this, QStringLiteral("Полилиния"));
    style2_ = MakeStyleChooser(line, QStringLiteral("ComboBox2"), QStringLiteral("Edit12"), host,
                               [](PanelStates& s) -> std::string& { return s.panel6.Edit12; });
    jvSpinEdit5_ = MakeSpinEdit(line, QStringLiteral("JvSpinEdit5"), host);
    edit10_ = MakeMetresEdit(line, QStringLiteral("Edit10"));
    SpinButton* arrows2 =
        MakeMetresArrows(line, QStringLiteral("JvSpinButton2"), edit10_, host,
                         [](PanelStates& s) -> std::string& { return s.panel6.Edit10; });
    edit8_ = MakeColourEdit(line, QStringLiteral("Edit8"), host);
    label87_ = MakeSwatch(line, QStringLiteral("Label87"), kDefaultHint);
    label88_ = MakeSwatch(line, QStringLiteral("Label88"), kFileHint);
    label89_ = MakeSwatch(line, QStringLiteral("Label89"), kEditedHint);
    AddRow(*line, {MakeCaption(line, QStringLiteral("Стиль:")), style2_});
    AddRow(*line, {MakeCaption(line, QStringLiteral("Ширина:  пиксели:")), jvSpinEdit5_,
                   MakeCaption(line, QStringLiteral("метры:")), edit10_, arrows2});
    AddRow(*line, {MakeCaption(line, QStringLiteral("Цвет:")), edit8_,
                   MakeColourButton(line, 5, host), label87_, label88_, label89_});
    column->addWidget(line);

    QGroupBox* labels = MakeGroup(this, QStringLiteral("Надписи"));
    fontSize_ =
        MakeFontSizeChooser(labels, QStringLiteral("ComboBox3"), QStringLiteral("Edit13"), host,
                            [](PanelStates& s) -> std::string& { return s.panel6.Edit13; });
    edit14_ = MakeColourEdit(labels, QStringLiteral("Edit14"), host);
    label90_ = MakeSwatch(labels, QStringLiteral("Label90"), kDefaultHint);
    label91_ = MakeSwatch(labels, QStringLiteral("Label91"), kFileHint);
    label92_ = MakeSwatch(labels, QStringLiteral("Label92"), kEditedHint);
    edit15_ = MakeColourEdit(labels, QStringLiteral("Edit15"), host);
    label93_ = MakeSwatch(labels, QStringLiteral("Label93"), kDefaultHint);
    label94_ = MakeSwatch(labels, QStringLiteral("Label94"), kFileHint);
    label95_ = MakeSwatch(labels, QStringLiteral("Label95"), kEditedHint);
    checkBox2_ = MakeCheckBox(labels, QStringLiteral("CheckBox2"),
                              QStringLiteral("Центрирование по вертикали"), host);
    AddRow(*labels, {MakeCaption(labels, QStringLiteral("Размер шрифта:")), fontSize_});
    AddRow(*labels, {MakeCaption(labels, QStringLiteral("Цвет заливки:")), edit14_,
                     MakeColourButton(labels, 6, host), label90_, label91_, label92_});
    AddRow(*labels, {MakeCaption(labels, QStringLiteral("Цвет контура:")), edit15_,
                     MakeColourButton(labels, 7, host), label93_, label94_, label95_});
    AddRow(*labels, {checkBox2_});
    column->addWidget(labels);

    edit35_ = MakeCommentEdit(this, QStringLiteral("Edit35"), host);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(edit35_);
    column->addStretch();
}

void Polyline12Panel::Write(const PanelStates& states) {
    const Panel6State& s = states.panel6;
    Put(*style1_, s.Edit11, s.ComboBox1);
    Put(*jvSpinEdit4_, s.JvSpinEdit4);
    Put(*edit9_, s.Edit9);
    Put(*edit7_, s.Edit7);
    PutSwatch(*label84_, s.Label84);
    PutSwatch(*label85_, s.Label85);
    PutSwatch(*label86_, s.Label86);
    Put(*style2_, s.Edit12, s.ComboBox2);
    Put(*jvSpinEdit5_, s.JvSpinEdit5);
    Put(*edit10_, s.Edit10);
    Put(*edit8_, s.Edit8);
    PutSwatch(*label87_, s.Label87);
    PutSwatch(*label88_, s.Label88);
    PutSwatch(*label89_, s.Label89);
    Put(*fontSize_, s.Edit13, s.ComboBox3);
    Put(*edit14_, s.Edit14);
    PutSwatch(*label90_, s.Label90);
    PutSwatch(*label91_, s.Label91);
    PutSwatch(*label92_, s.Label92);
    Put(*edit15_, s.Edit15);
    PutSwatch(*label93_, s.Label93);
    PutSwatch(*label94_, s.Label94);
    PutSwatch(*label95_, s.Label95);
    Put(*checkBox2_, s.CheckBox2);
    Put(*edit35_, s.Edit35);
}

void Polyline12Panel::Read(PanelStates& states) const {
    Panel6State& s = states.panel6;
    Take(*style1_, s.Edit11, s.ComboBox1);
    Take(*jvSpinEdit4_, s.JvSpinEdit4);
    Take(*edit9_, s.Edit9);
    Take(*edit7_, s.Edit7);
    Take(*style2_, s.Edit12, s.ComboBox2);
    Take(*jvSpinEdit5_, s.JvSpinEdit5);
    Take(*edit10_, s.Edit10);
    Take(*edit8_, s.Edit8);
    Take(*fontSize_, s.Edit13, s.ComboBox3);
    Take(*edit14_, s.Edit14);
    Take(*edit15_, s.Edit15);
    Take(*checkBox2_, s.CheckBox2);
    Take(*edit35_, s.Edit35);
}

} // namespace pelvar
