/*
 * Builds the form for a polyline with an underlay, a line and labels, backed by Panel6State. The
 * constructor works through three group boxes in screen order, fills each with rows before adding
 * it to the panel's column, and ends with the comment edit. The choosers and the width rows get
 * accessors to single text fields of the state, while bindings_ ties the fields to their widgets.
 * A field reached both ways, such as Edit11, must be the same one in both places.
 */
#include "ui/panels/polyline12_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/widgets/color_edit.h"
#include "ui/widgets/overlay_chooser.h"
#include "ui/widgets/spin_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

namespace {

using S = Panel6State;
// It has to be constexpr because it is also a template argument of StateField. The base
// constructor takes the same pointer, so accessors and bindings work on the same panel6.
constexpr auto kState = &PanelStates::panel6;

} // namespace

Polyline12Panel::Polyline12Panel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 6, kState) {
    QVBoxLayout* column = TightColumn(this);

    QGroupBox* underlay = MakeGroup(this, QStringLiteral("Подложка полилинии"));
    // A chooser stands for two state fields, here Edit11 and ComboBox1. The accessor covers the
    // text in Edit11; the Choice binding below names both.
    OverlayChooser* underlayStyle =
        MakeStyleChooser(underlay, QStringLiteral("ComboBox1"), QStringLiteral("Edit11"), host,
                         &StateField<kState, &S::Edit11>);
    AddRow(*underlay, {MakeCaption(underlay, QStringLiteral("Стиль:")), underlayStyle});
    // Only the pixels and the metres of this row are bound below. The arrows are left out, as they
    // work on the metres in Edit9 through the accessor.
    const WidthRow underlayWidth = AddWidthRow(
        *underlay, host, kWidthCaption,
        {QStringLiteral("JvSpinEdit4"), QStringLiteral("Edit9"), QStringLiteral("JvSpinButton1")},
        &StateField<kState, &S::Edit9>);
    const ColorRow underlayColor =
        MakeColorRow(underlay, host,
                     {QStringLiteral("Edit7"), 4, QStringLiteral("Label84"),
                      QStringLiteral("Label85"), QStringLiteral("Label86")});
    AddColorRow(*underlay, QStringLiteral("Цвет:"), underlayColor);
    column->addWidget(underlay);

    QGroupBox* line = MakeGroup(this, QStringLiteral("Полилиния"));
    OverlayChooser* lineStyle =
        MakeStyleChooser(line, QStringLiteral("ComboBox2"), QStringLiteral("Edit12"), host,
                         &StateField<kState, &S::Edit12>);
    AddRow(*line, {MakeCaption(line, QStringLiteral("Стиль:")), lineStyle});
    // The line repeats the underlay's rows with fields of its own, Edit12 for the style and Edit10
    // for the metres. A copied row needs its accessor changed as well as its names, or its arrows
    // would step the other group's metres.
    const WidthRow lineWidth = AddWidthRow(
        *line, host, kWidthCaption,
        {QStringLiteral("JvSpinEdit5"), QStringLiteral("Edit10"), QStringLiteral("JvSpinButton2")},
        &StateField<kState, &S::Edit10>);
    const ColorRow lineColor = MakeColorRow(line, host,
                                            {QStringLiteral("Edit8"), 5, QStringLiteral("Label87"),
                                             QStringLiteral("Label88"), QStringLiteral("Label89")});
    AddColorRow(*line, QStringLiteral("Цвет:"), lineColor);
    column->addWidget(line);

    QGroupBox* labels = MakeGroup(this, QStringLiteral("Надписи"));
    OverlayChooser* fontSize =
        MakeFontSizeChooser(labels, QStringLiteral("ComboBox3"), QStringLiteral("Edit13"), host,
                            &StateField<kState, &S::Edit13>);
    // The labels' widgets are all made before the first row is added; the AddRow and AddColorRow
    // calls below set the order on screen.
    const ColorRow labelFill = MakeColorRow(labels, host,
                                            {QStringLiteral("Edit14"), 6, QStringLiteral("Label90"),
                                             QStringLiteral("Label91"), QStringLiteral("Label92")});
    const ColorRow labelEdge = MakeColorRow(labels, host,
                                            {QStringLiteral("Edit15"), 7, QStringLiteral("Label93"),
                                             QStringLiteral("Label94"), QStringLiteral("Label95")});
    QCheckBox* verticalCentring = MakeCheckBox(labels, QStringLiteral("CheckBox2"),
                                               QStringLiteral("Центрирование по вертикали"), host);
    AddRow(*labels, {MakeCaption(labels, QStringLiteral("Размер шрифта:")), fontSize});
    AddColorRow(*labels, QStringLiteral("Цвет заливки:"), labelFill);
    AddColorRow(*labels, QStringLiteral("Цвет контура:"), labelEdge);
    AddRow(*labels, {verticalCentring});
    column->addWidget(labels);

    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit35"), host);
    column->addStretch();

    // Filled last, once the widgets exist, because each binding takes its pointer here. Swatches
    // go default, file, edited: the labels' fill has Label90 to Label92 and their edge Label93 to
    // Label95.
    bindings_ = {Choice(&S::Edit11, &S::ComboBox1, underlayStyle),
                 SpinText(&S::JvSpinEdit4, underlayWidth.pixels),
                 EditText(&S::Edit9, underlayWidth.metres),
                 EditText(&S::Edit7, underlayColor.edit),
                 SwatchPaint(&S::Label84, underlayColor.defaultSwatch),
                 SwatchPaint(&S::Label85, underlayColor.fileSwatch),
                 SwatchPaint(&S::Label86, underlayColor.editedSwatch),
                 Choice(&S::Edit12, &S::ComboBox2, lineStyle),
                 SpinText(&S::JvSpinEdit5, lineWidth.pixels),
                 EditText(&S::Edit10, lineWidth.metres),
                 EditText(&S::Edit8, lineColor.edit),
                 SwatchPaint(&S::Label87, lineColor.defaultSwatch),
                 SwatchPaint(&S::Label88, lineColor.fileSwatch),
                 SwatchPaint(&S::Label89, lineColor.editedSwatch),
                 Choice(&S::Edit13, &S::ComboBox3, fontSize),
                 EditText(&S::Edit14, labelFill.edit),
                 SwatchPaint(&S::Label90, labelFill.defaultSwatch),
                 SwatchPaint(&S::Label91, labelFill.fileSwatch),
                 SwatchPaint(&S::Label92, labelFill.editedSwatch),
                 EditText(&S::Edit15, labelEdge.edit),
                 SwatchPaint(&S::Label93, labelEdge.defaultSwatch),
                 SwatchPaint(&S::Label94, labelEdge.fileSwatch),
                 SwatchPaint(&S::Label95, labelEdge.editedSwatch),
                 CheckMark(&S::CheckBox2, verticalCentring),
                 EditText(&S::Edit35, comment)};
}

} // namespace pelvar
