/*
 * Builds the panel for Panel5State and binds its size, flag, three value lines and comment to
 * state fields; it has no Write of its own, so updates go through the base class.
 */
#include "ui/panels/size_flag_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/widgets/spin_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelvar {

SizeFlagPanel::SizeFlagPanel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 5, &PanelStates::panel5) {
    SpinEdit* size = MakeSpinEdit(this, QStringLiteral("Edit5"), host);
    QCheckBox* flag =
        MakeCheckBox(this, QStringLiteral("CheckBox1"), QStringLiteral("Выравнивание???"), host);
    flag->setLayoutDirection(Qt::RightToLeft); // caption on the left

    // Comes before the first AddRow, which is given only the panel and so relies on its layout
    // being there.
    QVBoxLayout* column = TightColumn(this);
    AddRow(*this, {MakeCaption(this, QStringLiteral("Размер:")), size});
    AddRow(*this, {flag});
    const ValueLines lines = AddColoredValueLines(
        *column, {QStringLiteral("Label36"), QStringLiteral("Label38"), QStringLiteral("Label40")});
    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit34"), host);
    // Takes the spare height, so the rows stay together at the top.
    column->addStretch();

    using S = Panel5State;
    bindings_ = {SpinText(&S::Edit5, size),
                 CheckMark(&S::CheckBox1, flag),
                 LineText(&S::Label36, lines.defaultLine),
                 LineText(&S::Label38, lines.fileLine),
                 LineText(&S::Label40, lines.editedLine),
                 EditText(&S::Edit34, comment)};
}

} // namespace pelvar
