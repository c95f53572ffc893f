/*
 * Builds the form for a colour and a width, backed by Panel4State. The width has two bound texts,
 * pixels and metres, and arrows that are not bound but reach the metres through an accessor. The
 * bindings come last, since they take pointers from the earlier steps.
 */
#include "ui/panels/color_width_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/widgets/color_edit.h"
#include "ui/widgets/spin_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

ColorWidthPanel::ColorWidthPanel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 4, &PanelStates::panel4) {
    QVBoxLayout* column = TightColumn(this);
    // The swatch numbers run backwards here: default is Label83, file Label82 and edited Label81.
    // The bindings below keep to that.
    const ColorRow color = MakeColorRow(this, host,
                                        {QStringLiteral("Edit4"), 3, QStringLiteral("Label83"),
                                         QStringLiteral("Label82"), QStringLiteral("Label81")});
    AddRow(*this, {MakeCaption(this, QStringLiteral("Цвет:")), color.edit, color.button});
    // The accessor must name the field bound to the metres edit, Edit36; otherwise the arrows
    // would work on a text that this edit does not show.
    const WidthRow width = AddWidthRow(
        *this, host, QStringLiteral("Толщина: пиксели:"),
        {QStringLiteral("JvSpinEdit2"), QStringLiteral("Edit36"), QStringLiteral("JvSpinButton5")},
        &StateField<&PanelStates::panel4, &Panel4State::Edit36>);

    const ValueLines lines = AddValueLinesWithSwatches(
        *column, {QStringLiteral("Label11"), QStringLiteral("Label13"), QStringLiteral("Label15")},
        {color.defaultSwatch, color.fileSwatch, color.editedSwatch});
    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit33"), host);
    column->addStretch();

    using S = Panel4State;
    bindings_ = {EditText(&S::Edit4, color.edit),
                 SpinText(&S::JvSpinEdit2, width.pixels),
                 EditText(&S::Edit36, width.metres),
                 LineText(&S::Label11, lines.defaultLine),
                 LineText(&S::Label13, lines.fileLine),
                 LineText(&S::Label15, lines.editedLine),
                 SwatchPaint(&S::Label83, color.defaultSwatch),
                 SwatchPaint(&S::Label82, color.fileSwatch),
                 SwatchPaint(&S::Label81, color.editedSwatch),
                 EditText(&S::Edit33, comment)};
}

} // namespace pelvar
