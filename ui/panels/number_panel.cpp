/*
 * Builds the form for one number, backed by Panel1State: a spin edit, three value lines without
 * swatches and a comment, all tied to their fields at the end.
 */
#include "ui/panels/number_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/widgets/spin_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelvar {

NumberPanel::NumberPanel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 1, &PanelStates::panel1) {
    SpinEdit* value = MakeSpinEdit(this, QStringLiteral("Edit1"), host);

    QVBoxLayout* column = TightColumn(this);
    AddRow(*this, {MakeCaption(this, QStringLiteral("Значение:")), value});
    const ValueLines lines = AddColoredValueLines(
        *column, {QStringLiteral("Label17"), QStringLiteral("Label19"), QStringLiteral("Label21")});
    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit29"), host);
    column->addStretch();

    using S = Panel1State;
    // Edit1 is a spin edit in spite of its name, so it is bound with SpinText and not with
    // EditText like Edit29.
    bindings_ = {SpinText(&S::Edit1, value), LineText(&S::Label17, lines.defaultLine),
                 LineText(&S::Label19, lines.fileLine), LineText(&S::Label21, lines.editedLine),
                 EditText(&S::Edit29, comment)};
}

} // namespace pelvar
