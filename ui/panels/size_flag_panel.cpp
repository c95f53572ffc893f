#include "ui/panels/size_flag_panel.h"

#include "ui/panel_kit/panel_kit.h"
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
    QLabel* defaultLine = MakeLineLabel(this, QStringLiteral("Label36"), Qt::blue);
    QLabel* fileLine = MakeLineLabel(this, QStringLiteral("Label38"), QColor(0x00, 0xFF, 0x00));
    QLabel* editedLine = MakeLineLabel(this, QStringLiteral("Label40"), QColor(0x80, 0x00, 0x80));
    QLineEdit* comment = MakeCommentEdit(this, QStringLiteral("Edit34"), host);

    QVBoxLayout* column = TightColumn(this);
    AddRow(*this, {MakeCaption(this, QStringLiteral("Размер:")), size});
    AddRow(*this, {flag});
    AddLine(*column, QStringLiteral("Дефолтная строка:"), false, defaultLine);
    AddLine(*column, QStringLiteral("Строка в открытом файле:"), false, fileLine);
    AddLine(*column, QStringLiteral("Строка после редактирования:"), false, editedLine);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(comment);
    column->addStretch();

    using S = Panel5State;
    bindings_ = {SpinText(&S::Edit5, size),          CheckMark(&S::CheckBox1, flag),
                 LineText(&S::Label36, defaultLine), LineText(&S::Label38, fileLine),
                 LineText(&S::Label40, editedLine),  EditText(&S::Edit34, comment)};
}

} // namespace pelvar
