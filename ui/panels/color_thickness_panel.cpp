/*
 * Builds the form for a colour and a thickness in pixels, backed by Panel3State. The colour sits
 * in a plain read-only edit, so the edit and its swatches are made one by one instead of as a
 * ColorRow, whose edit is a ColorEdit. The bindings come last because they need the labels and the
 * comment edit that the layout calls return.
 */
#include "ui/panels/color_thickness_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/panel_kit/swatch_hints.h"
#include "ui/widgets/spin_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

ColorThicknessPanel::ColorThicknessPanel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 3, &PanelStates::panel3) {
    auto* color = new QLineEdit(this);
    color->setObjectName(QStringLiteral("Edit3"));
    // Read-only stops typing, but setText still works, so code can change the text.
    color->setReadOnly(true);
    color->setFixedWidth(62);
    SpinEdit* thickness = MakeSpinEdit(this, QStringLiteral("JvSpinEdit1"), host);
    QLabel* defaultSwatch = MakeSwatch(this, QStringLiteral("Label78"), kDefaultHint);
    QLabel* fileSwatch = MakeSwatch(this, QStringLiteral("Label79"), kFileHint);
    QLabel* editedSwatch = MakeSwatch(this, QStringLiteral("Label80"), kEditedHint);

    QVBoxLayout* column = TightColumn(this);
    AddRow(*this,
           {MakeCaption(this, QStringLiteral("Цвет:")), color, MakeColorButton(this, 2, host)});
    AddRow(*this, {MakeCaption(this, QStringLiteral("Толщина в пикселях:")), thickness});
    // The swatches run default, file, edited, like the names, so Label78 stands beside Label29 and
    // Label80 beside Label33.
    const ValueLines lines = AddValueLinesWithSwatches(
        *column, {QStringLiteral("Label29"), QStringLiteral("Label31"), QStringLiteral("Label33")},
        {defaultSwatch, fileSwatch, editedSwatch});
    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit32"), host);
    column->addStretch();

    using S = Panel3State;
    bindings_ = {EditText(&S::Edit3, color),
                 SpinText(&S::JvSpinEdit1, thickness),
                 LineText(&S::Label29, lines.defaultLine),
                 LineText(&S::Label31, lines.fileLine),
                 LineText(&S::Label33, lines.editedLine),
                 SwatchPaint(&S::Label78, defaultSwatch),
                 SwatchPaint(&S::Label79, fileSwatch),
                 SwatchPaint(&S::Label80, editedSwatch),
                 EditText(&S::Edit32, comment)};
}

} // namespace pelvar
