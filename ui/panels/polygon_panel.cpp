/*
 * Builds the form for a polygon's brush pattern, its colour and the two colours of its label,
 * backed by Panel7State. The polygon's own controls go straight into the panel's column, the
 * label's into a group box that joins the column as one widget. Each colour row is made first and
 * laid out later, and bindings_ then ties the controls to the state. The brush picker is kept in a
 * member because BrushPicker() hands it out.
 */
#include "ui/panels/polygon_panel.h"

#include "render/brush_patterns.h"
#include "ui/panel_kit/panel_host.h"
#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/widgets/color_edit.h"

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
    // activated fires when the user picks an item and not when code sets the index, so showing a
    // state in the box does not call React. The lambda holds host by reference, so the host must
    // outlive the panel.
    connect(brushPicker_, &QComboBox::activated, this, [&host] { host.React({}); });
    const ColorRow polygonColor =
        MakeColorRow(this, host,
                     {QStringLiteral("Edit17"), 10, QStringLiteral("Label96"),
                      QStringLiteral("Label97"), QStringLiteral("Label98")});

    QVBoxLayout* column = TightColumn(this);
    column->addWidget(MakeCaption(this, QStringLiteral("Шаблон кисти заливки полигона:")));
    column->addWidget(brushPicker_);
    AddColorRow(*this, QStringLiteral("Цвет полигона:"), polygonColor);

    QGroupBox* label = MakeGroup(this, QStringLiteral("Надпись"));
    // Button numbers do not follow the screen: the label's colours have 8 and 9, the polygon's
    // colour above them has 10.
    const ColorRow labelFill =
        MakeColorRow(label, host,
                     {QStringLiteral("Edit6"), 8, QStringLiteral("Label99"),
                      QStringLiteral("Label100"), QStringLiteral("Label101")});
    const ColorRow labelEdge =
        MakeColorRow(label, host,
                     {QStringLiteral("Edit16"), 9, QStringLiteral("Label102"),
                      QStringLiteral("Label103"), QStringLiteral("Label104")});
    AddColorRow(*label, QStringLiteral("Цвет заливки:"), labelFill);
    AddColorRow(*label, QStringLiteral("Цвет контура:"), labelEdge);
    column->addWidget(label);

    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit30"), host);
    // Takes up the spare height, which keeps the rows together at the top.
    column->addStretch();

    using S = Panel7State;
    bindings_ = {ListIndex(&S::JvImageComboBox1, brushPicker_),
                 EditText(&S::Edit17, polygonColor.edit),
                 SwatchPaint(&S::Label96, polygonColor.defaultSwatch),
                 SwatchPaint(&S::Label97, polygonColor.fileSwatch),
                 SwatchPaint(&S::Label98, polygonColor.editedSwatch),
                 EditText(&S::Edit6, labelFill.edit),
                 SwatchPaint(&S::Label99, labelFill.defaultSwatch),
                 SwatchPaint(&S::Label100, labelFill.fileSwatch),
                 SwatchPaint(&S::Label101, labelFill.editedSwatch),
                 EditText(&S::Edit16, labelEdge.edit),
                 SwatchPaint(&S::Label102, labelEdge.defaultSwatch),
                 SwatchPaint(&S::Label103, labelEdge.fileSwatch),
                 SwatchPaint(&S::Label104, labelEdge.editedSwatch),
                 EditText(&S::Edit30, comment)};
}

} // namespace pelvar
