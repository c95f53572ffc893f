#include "ui/panels/number_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/widgets/spin_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelvar {

NumberPanel::NumberPanel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 1, &PanelStates::panel1) {
    SpinEdit* value = MakeSpinEdit(this, QStringLiteral("Edit1"), host);
    QLabel* defaultLine = MakeLineLabel(this, QStringLiteral("Label17"), Qt::blue);
    QLabel* fileLine = MakeLineLabel(this, QStringLiteral("Label19"), QColor(0x00, 0xFF, 0x00));
    QLabel* editedLine = MakeLineLabel(this, QStringLiteral("Label21"), QColor(0x80, 0x00, 0x80));
    QLineEdit* comment = MakeCommentEdit(this, QStringLiteral("Edit29"), host);

    QVBoxLayout* column = TightColumn(this);
    AddRow(*this, {MakeCaption(this, QStringLiteral("Значение:")), value});
    AddLine(*column, QStringLiteral("Дефолтная строка:"), false, defaultLine);
    AddLine(*column, QStringLiteral("Строка в открытом файле:"), false, fileLine);
    AddLine(*column, QStringLiteral("Строка после редактирования:"), false, editedLine);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(comment);
    column->addStretch();

    using S = Panel1State;
    bindings_ = {SpinText(&S::Edit1, value), LineText(&S::Label17, defaultLine),
                 LineText(&S::Label19, fileLine), LineText(&S::Label21, editedLine),
                 EditText(&S::Edit29, comment)};
}

} // namespace pelvar
