#include "ui/panels/polygon_panel.h"

#include "render/brush_patterns.h"
#include "ui/panel_kit/panel_host.h"
#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/swatch_hints.h"
#include "ui/widgets/colour_edit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

PolygonPanel::PolygonPanel(QWidget* parent, PanelHost& host) : EditPanel(parent, host, 7) {
    jvImageComboBox1_ = new QComboBox(this);
    jvImageComboBox1_->setObjectName(QStringLiteral("JvImageComboBox1"));
    jvImageComboBox1_->setIconSize(QSize(kBrushImageSize, kBrushImageSize));
    connect(jvImageComboBox1_, &QComboBox::activated, this, [&host] { host.React({}); });
    edit17_ = MakeColourEdit(this, QStringLiteral("Edit17"), host);
    label96_ = MakeSwatch(this, QStringLiteral("Label96"), kDefaultHint);
    label97_ = MakeSwatch(this, QStringLiteral("Label97"), kFileHint);
    label98_ = MakeSwatch(this, QStringLiteral("Label98"), kEditedHint);

    QVBoxLayout* column = TightColumn(this);
    column->addWidget(MakeCaption(this, QStringLiteral("Шаблон кисти заливки полигона:")));
    column->addWidget(jvImageComboBox1_);
    AddRow(*this, {MakeCaption(this, QStringLiteral("Цвет полигона:")), edit17_,
                   MakeColourButton(this, 10, host), label96_, label97_, label98_});

    QGroupBox* label = MakeGroup(this, QStringLiteral("Надпись"));
    edit6_ = MakeColourEdit(label, QStringLiteral("Edit6"), host);
    label99_ = MakeSwatch(label, QStringLiteral("Label99"), kDefaultHint);
    label100_ = MakeSwatch(label, QStringLiteral("Label100"), kFileHint);
    label101_ = MakeSwatch(label, QStringLiteral("Label101"), kEditedHint);
    edit16_ = MakeColourEdit(label, QStringLiteral("Edit16"), host);
    label102_ = MakeSwatch(label, QStringLiteral("Label102"), kDefaultHint);
    label103_ = MakeSwatch(label, QStringLiteral("Label103"), kFileHint);
    label104_ = MakeSwatch(label, QStringLiteral("Label104"), kEditedHint);
    AddRow(*label, {MakeCaption(label, QStringLiteral("Цвет заливки:")), edit6_,
                    MakeColourButton(label, 8, host), label99_, label100_, label101_});
    AddRow(*label, {MakeCaption(label, QStringLiteral("Цвет контура:")), edit16_,
                    MakeColourButton(label, 9, host), label102_, label103_, label104_});
    column->addWidget(label);

    edit30_ = MakeCommentEdit(this, QStringLiteral("Edit30"), host);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(edit30_);
    column->addStretch();
}

void PolygonPanel::Write(const PanelStates& states) {
    const Panel7State& s = states.panel7;
    jvImageComboBox1_->setCurrentIndex(s.JvImageComboBox1);
    Put(*edit17_, s.Edit17);
    PutSwatch(*label96_, s.Label96);
    PutSwatch(*label97_, s.Label97);
    PutSwatch(*label98_, s.Label98);
    Put(*edit6_, s.Edit6);
    PutSwatch(*label99_, s.Label99);
    PutSwatch(*label100_, s.Label100);
    PutSwatch(*label101_, s.Label101);
    Put(*edit16_, s.Edit16);
    PutSwatch(*label102_, s.Label102);
    PutSwatch(*label103_, s.Label103);
    PutSwatch(*label104_, s.Label104);
    Put(*edit30_, s.Edit30);
}

void PolygonPanel::Read(PanelStates& states) const {
    Panel7State& s = states.panel7;
    s.JvImageComboBox1 = jvImageComboBox1_->currentIndex();
    Take(*edit17_, s.Edit17);
    Take(*edit6_, s.Edit6);
    Take(*edit16_, s.Edit16);
    Take(*edit30_, s.Edit30);
}

} // namespace pelvar
