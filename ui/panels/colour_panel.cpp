/*
 * Makes the widgets for one colour, lines them up in a single column and ties them to the fields
 * of Panel2State. Control runs straight through the constructor: the calls for the colour row, the
 * value lines and the comment hand back widget pointers, and bindings_ collects them at the end.
 */
#include "ui/panels/colour_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/widgets/colour_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

ColourPanel::ColourPanel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 2, &PanelStates::panel2) {
    const ColourRow colour = MakeColourRow(this, host,
                                           {QStringLiteral("Edit2"), 1, QStringLiteral("Label9"),
                                            QStringLiteral("Label76"), QStringLiteral("Label77")});

    QVBoxLayout* column = TightColumn(this);
    // Only the edit and the button go in this row; the swatches wait for the value lines.
    AddRow(*this, {MakeCaption(this, QStringLiteral("Цвет:")), colour.edit, colour.button});
    const ValueLines lines = AddValueLinesWithSwatches(
        *column, {QStringLiteral("Label23"), QStringLiteral("Label25"), QStringLiteral("Label27")},
        {colour.defaultSwatch, colour.fileSwatch, colour.editedSwatch});
    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit31"), host);
    column->addStretch();

    using S = Panel2State;
    // The widget named Label76 is bound to S::Label76, and so on, so a renumbered widget needs its
    // binding changed too.
    bindings_ = {EditText(&S::Edit2, colour.edit),
                 LineText(&S::Label23, lines.defaultLine),
                 LineText(&S::Label25, lines.fileLine),
                 LineText(&S::Label27, lines.editedLine),
                 SwatchColour(&S::Label9, colour.defaultSwatch),
                 SwatchColour(&S::Label76, colour.fileSwatch),
                 SwatchColour(&S::Label77, colour.editedSwatch),
                 EditText(&S::Edit31, comment)};
}

} // namespace pelvar
