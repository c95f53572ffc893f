#include "ui/panels/colour_panel.h"

#include "ui/panel_kit/panel_kit.h"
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
    QLabel* defaultLine = MakeLineLabel(this, QStringLiteral("Label23"), Qt::black);
    QLabel* fileLine = MakeLineLabel(this, QStringLiteral("Label25"), Qt::black);
    QLabel* editedLine = MakeLineLabel(this, QStringLiteral("Label27"), Qt::black);
    QLineEdit* comment = MakeCommentEdit(this, QStringLiteral("Edit31"), host);

    QVBoxLayout* column = TightColumn(this);
    AddRow(*this, {MakeCaption(this, QStringLiteral("Цвет:")), colour.edit, colour.button});
    AddLine(*column, QStringLiteral("Дефолтная строка:"), true, defaultLine, colour.defaultSwatch);
    AddLine(*column, QStringLiteral("Строка в открытом файле:"), true, fileLine, colour.fileSwatch);
    AddLine(*column, QStringLiteral("Строка после редактирования:"), true, editedLine,
            colour.editedSwatch);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(comment);
    column->addStretch();

    using S = Panel2State;
    bindings_ = {EditText(&S::Edit2, colour.edit),
                 LineText(&S::Label23, defaultLine),
                 LineText(&S::Label25, fileLine),
                 LineText(&S::Label27, editedLine),
                 SwatchColour(&S::Label9, colour.defaultSwatch),
                 SwatchColour(&S::Label76, colour.fileSwatch),
                 SwatchColour(&S::Label77, colour.editedSwatch),
                 EditText(&S::Edit31, comment)};
}

} // namespace pelvar
