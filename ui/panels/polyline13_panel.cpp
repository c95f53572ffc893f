/*
 * Builds the form for a polyline with a fill, an outline, captions, an arrow colour and a scale
 * index, backed by Panel8State. The constructor sets up the column, then calls three builders,
 * each of which makes a group box, appends it through layout() and returns its widgets in a small
 * struct. The structs carry plain pointers that are used to fill bindings_, while the widgets
 * belong to their Qt parents. The arrow, scale index and comment rows go straight into the panel.
 */
#include "ui/panels/polyline13_panel.h"

#include "ui/panel_kit/panel_host.h"
#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/panels/polyline_groups.h"
#include "ui/widgets/click_edit.h"
#include "ui/widgets/color_edit.h"
#include "ui/widgets/overlay_chooser.h"
#include "ui/widgets/spin_button.h"
#include "ui/widgets/spin_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

namespace {

using S = Panel8State;
// Shared by the base constructor and the accessors, so that both reach panel8. As a template
// argument of StateField it must be a constant expression.
constexpr auto kState = &PanelStates::panel8;

} // namespace

Polyline13Panel::Polyline13Panel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 8, kState) {
    // Must come before the builders: they append to layout(), which is null until the panel has a
    // layout.
    QVBoxLayout* column = TightColumn(this);
    // The order of these calls is the order on screen, since each builder appends its own group.
    const FillGroup fill = BuildFill();
    const OutlineGroup outline = BuildOutline();
    const CaptionsGroup captions = BuildCaptions();

    const ColorRow arrow = MakeColorRow(this, host,
                                        {QStringLiteral("Edit23"), 15, QStringLiteral("Label117"),
                                         QStringLiteral("Label118"), QStringLiteral("Label119")},
                                        ColorUse::Arrow);
    AddColorRow(*this, QStringLiteral("Цвет стрелки:"), arrow);

    auto* scaleIndex = new ClickEdit(this);
    scaleIndex->setObjectName(QStringLiteral("Edit27"));
    scaleIndex->setFixedWidth(62);
    // A click only tells the host; the lambda changes no text itself. It holds host by reference,
    // so the host must outlive this panel.
    connect(scaleIndex, &ClickEdit::Clicked, this, [&host] { host.React({}); });
    AddRow(*this, {MakeCaption(this, QStringLiteral("Scale index:")), scaleIndex});

    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit28"), host);
    column->addStretch();

    // The outline's colour button is the one button with a binding: SpeedButton12Enabled belongs
    // to the button made with number 12 in BuildOutline.
    bindings_ = {Choice(&S::Edit20, &S::ComboBox4, fill.style),
                 SpinText(&S::JvSpinEdit6, fill.width.pixels),
                 EditText(&S::Edit19, fill.width.metres),
                 EditText(&S::Edit18, fill.color.edit),
                 SwatchPaint(&S::Label105, fill.color.defaultSwatch),
                 SwatchPaint(&S::Label106, fill.color.fileSwatch),
                 SwatchPaint(&S::Label107, fill.color.editedSwatch),
                 SpinText(&S::JvSpinEdit7, outline.width.pixels),
                 EditText(&S::Edit22, outline.width.metres),
                 EditText(&S::Edit21, outline.color.edit),
                 CheckMark(&S::CheckBox4, outline.noColor),
                 EnabledState(&S::SpeedButton12Enabled, outline.color.button),
                 SwatchPaint(&S::Label108, outline.color.defaultSwatch),
                 SwatchPaint(&S::Label109, outline.color.fileSwatch),
                 SwatchPaint(&S::Label110, outline.color.editedSwatch),
                 Choice(&S::Edit24, &S::ComboBox6, captions.fontSize),
                 EditText(&S::Edit25, captions.fill.edit),
                 SwatchPaint(&S::Label111, captions.fill.defaultSwatch),
                 SwatchPaint(&S::Label112, captions.fill.fileSwatch),
                 SwatchPaint(&S::Label113, captions.fill.editedSwatch),
                 EditText(&S::Edit26, captions.edge.edit),
                 SwatchPaint(&S::Label114, captions.edge.defaultSwatch),
                 SwatchPaint(&S::Label115, captions.edge.fileSwatch),
                 SwatchPaint(&S::Label116, captions.edge.editedSwatch),
                 CheckMark(&S::CheckBox3, captions.verticalCentring),
                 EditText(&S::Edit23, arrow.edit),
                 SwatchPaint(&S::Label117, arrow.defaultSwatch),
                 SwatchPaint(&S::Label118, arrow.fileSwatch),
                 SwatchPaint(&S::Label119, arrow.editedSwatch),
                 EditText(&S::Edit27, scaleIndex),
                 EditText(&S::Edit28, comment)};
}

// Called from the constructor's body, when the base is already complete, so host_ can be used here
// and in the other builders.
FillGroup Polyline13Panel::BuildFill() {
    QGroupBox* group = MakeGroup(this, QStringLiteral("Заливка полилинии"));
    FillGroup fill;
    fill.style = MakeStyleChooser(group, QStringLiteral("ComboBox4"), QStringLiteral("Edit20"),
                                  host_, &StateField<kState, &S::Edit20>);
    AddRow(*group, {MakeCaption(group, QStringLiteral("Стиль:")), fill.style});
    fill.width = AddWidthRow(
        *group, host_, kWidthCaption,
        {QStringLiteral("JvSpinEdit6"), QStringLiteral("Edit19"), QStringLiteral("JvSpinButton3")},
        &StateField<kState, &S::Edit19>);
    fill.color = MakeColorRow(group, host_,
                              {QStringLiteral("Edit18"), 11, QStringLiteral("Label105"),
                               QStringLiteral("Label106"), QStringLiteral("Label107")});
    AddColorRow(*group, QStringLiteral("Цвет:"), fill.color);
    layout()->addWidget(group);
    return fill;
}

OutlineGroup Polyline13Panel::BuildOutline() {
    QGroupBox* group = MakeGroup(this, QStringLiteral("Контур полилинии"));
    OutlineGroup outline;
    outline.width = AddWidthRow(
        *group, host_, kWidthCaption,
        {QStringLiteral("JvSpinEdit7"), QStringLiteral("Edit22"), QStringLiteral("JvSpinButton4")},
        &StateField<kState, &S::Edit22>);
    // The one colour row made with ColorOrNone, to go with the no-colour box below.
    outline.color = MakeColorRow(group, host_,
                                 {QStringLiteral("Edit21"), 12, QStringLiteral("Label108"),
                                  QStringLiteral("Label109"), QStringLiteral("Label110")},
                                 ColorUse::ColorOrNone);
    // The box gets two accessors, one for the colour text in Edit21 and one for the enabled state
    // of button 12. Both fields are also bound, to the edit and to the button.
    outline.noColor =
        MakeNoColorBox(group, QStringLiteral("CheckBox4"), host_, &StateField<kState, &S::Edit21>,
                       &StateField<kState, &S::SpeedButton12Enabled>);
    QLabel* caption = MakeCaption(group, QStringLiteral("Цвет:"));
    // Laid out by hand because AddColorRow would put the swatches between the button and the box.
    AddRow(*group, {caption, outline.color.edit, outline.color.button, outline.noColor});
    auto* indent = new QWidget(group); // the swatches sit under the colour edit
    // The width comes from the caption's own size hint, so a longer caption moves the swatches
    // with it: a hint of 40 pixels gives an indent of 40.
    indent->setFixedWidth(caption->sizeHint().width());
    AddRow(*group, {indent, outline.color.defaultSwatch, outline.color.fileSwatch,
                    outline.color.editedSwatch});
    layout()->addWidget(group);
    return outline;
}

CaptionsGroup Polyline13Panel::BuildCaptions() {
    QGroupBox* group = MakeGroup(this, QStringLiteral("Подписи"));
    CaptionsGroup captions;
    captions.fontSize =
        MakeFontSizeChooser(group, QStringLiteral("ComboBox6"), QStringLiteral("Edit24"), host_,
                            &StateField<kState, &S::Edit24>);
    AddRow(*group, {MakeCaption(group, QStringLiteral("Размер шрифта:")), captions.fontSize});
    captions.fill = MakeColorRow(group, host_,
                                 {QStringLiteral("Edit25"), 13, QStringLiteral("Label111"),
                                  QStringLiteral("Label112"), QStringLiteral("Label113")});
    AddColorRow(*group, QStringLiteral("Цвет заливки:"), captions.fill);
    // The edge has button 14 and Label114 to Label116, the fill above it button 13 and Label111 to
    // Label113.
    captions.edge = MakeColorRow(group, host_,
                                 {QStringLiteral("Edit26"), 14, QStringLiteral("Label114"),
                                  QStringLiteral("Label115"), QStringLiteral("Label116")});
    AddColorRow(*group, QStringLiteral("Цвет контура:"), captions.edge);
    // The check box gets no accessor; the CheckMark binding in the constructor is what ties it to
    // CheckBox3.
    captions.verticalCentring = MakeCheckBox(group, QStringLiteral("CheckBox3"),
                                             QStringLiteral("Центрирование по вертикали"), host_);
    AddRow(*group, {captions.verticalCentring});
    layout()->addWidget(group);
    return captions;
}

} // namespace pelvar
