/*
 * Builds the form that edits one colour and ties it to Panel2State. The constructor makes the
 * widgets, stacks them in one column and last fills bindings_, where each entry joins a state
 * field to the widget for it.
 */
#include "ui/panels/color_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/widgets/color_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

ColorPanel::ColorPanel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 2, &PanelStates::panel2) {
    const ColorRow color = MakeColorRow(this, host,
                                        {QStringLiteral("Edit2"), 1, QStringLiteral("Label9"),
                                         QStringLiteral("Label76"), QStringLiteral("Label77")});

    QVBoxLayout* column = TightColumn(this);
    // AddColorRow would put the swatches right after the button; here they belong beside the value
    // lines.
    AddRow(*this, {MakeCaption(this, QStringLiteral("Цвет:")), color.edit, color.button});
    // Names and swatches pair by position: Label23 with Label9, Label25 with Label76, Label27 with
    // Label77.
    const ValueLines lines = AddValueLinesWithSwatches(
        *column, {QStringLiteral("Label23"), QStringLiteral("Label25"), QStringLiteral("Label27")},
        {color.defaultSwatch, color.fileSwatch, color.editedSwatch});
    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit31"), host);
    column->addStretch();

    using S = Panel2State;
    bindings_ = {EditText(&S::Edit2, color.edit),
                 LineText(&S::Label23, lines.defaultLine),
                 LineText(&S::Label25, lines.fileLine),
                 LineText(&S::Label27, lines.editedLine),
                 SwatchPaint(&S::Label9, color.defaultSwatch),
                 SwatchPaint(&S::Label76, color.fileSwatch),
                 SwatchPaint(&S::Label77, color.editedSwatch),
                 EditText(&S::Edit31, comment)};
}

} // namespace pelvar
