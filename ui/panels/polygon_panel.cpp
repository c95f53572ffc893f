#include "ui/panels/polygon_panel.h"

#include "render/brush_patterns.h"
#include "ui/panel_kit/panel_host.h"
#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/widgets/colour_edit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

PolygonPanel::PolygonPanel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 7, &PanelStates::panel7) {
    brushPicker_ = new QComboBox(this);
    brushPicker_->setObjectName(QStringLiteral("JvImageComboBox1"));
    brushPicker_->setIconSize(QSize(kBrushImageSize, kBrushImageSize));
    connect(brushPicker_, &QComboBox::activated, this, [&host] { host.React({}); });
    const ColourRow polygonColour =
        MakeColourRow(this, host,
                      {QStringLiteral("Edit17"), 10, QStringLiteral("Label96"),
                       QStringLiteral("Label97"), QStringLiteral("Label98")});

    QVBoxLayout* column = TightColumn(this);
    column->addWidget(MakeCaption(this, QStringLiteral("Шаблон кисти заливки полигона:")));
    column->addWidget(brushPicker_);
    AddColourRow(*this, QStringLiteral("Цвет полигона:"), polygonColour);

    QGroupBox* label = MakeGroup(this, QStringLiteral("Надпись"));
    const ColourRow labelFill =
        MakeColourRow(label, host,
                      {QStringLiteral("Edit6"), 8, QStringLiteral("Label99"),
                       QStringLiteral("Label100"), QStringLiteral("Label101")});
    const ColourRow labelEdge =
        MakeColourRow(label, host,
                      {QStringLiteral("Edit16"), 9, QStringLiteral("Label102"),
                       QStringLiteral("Label103"), QStringLiteral("Label104")});
    AddColourRow(*label, QStringLiteral("Цвет заливки:"), labelFill);
    AddColourRow(*label, QStringLiteral("Цвет контура:"), labelEdge);
    column->addWidget(label);

    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit30"), host);
    column->addStretch();

    using S = Panel7State;
    bindings_ = {ListIndex(&S::JvImageComboBox1, brushPicker_),
                 EditText(&S::Edit17, polygonColour.edit),
                 SwatchColour(&S::Label96, polygonColour.defaultSwatch),
                 SwatchColour(&S::Label97, polygonColour.fileSwatch),
                 SwatchColour(&S::Label98, polygonColour.editedSwatch),
                 EditText(&S::Edit6, labelFill.edit),
                 SwatchColour(&S::Label99, labelFill.defaultSwatch),
                 SwatchColour(&S::Label100, labelFill.fileSwatch),
                 SwatchColour(&S::Label101, labelFill.editedSwatch),
                 EditText(&S::Edit16, labelEdge.edit),
                 SwatchColour(&S::Label102, labelEdge.defaultSwatch),
                 SwatchColour(&S::Label103, labelEdge.fileSwatch),
                 SwatchColour(&S::Label104, labelEdge.editedSwatch),
                 EditText(&S::Edit30, comment)};
}

} // namespace pelvar
