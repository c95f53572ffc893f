/*
 * Builds the editing panel for Panel9State and ties its widgets to that state. The constructor
 * stacks the scale list, three group boxes, an arrow colour row and a comment edit in one column;
 * the group builders hand back structs of widget pointers. Those pointers feed two lists:
 * scaleEditors_, which Write enables or disables as a set, and bindings_, which pairs state fields
 * with widgets. What the user does in the scale list goes to the PanelHost, while Write carries
 * the state the other way, to the widgets.
 */
#include "ui/panels/polyline14_panel.h"

#include "core/editing/scale_list.h"
#include "ui/panel_kit/panel_host.h"
#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/panel_rows.h"
#include "ui/panels/polyline_groups.h"
#include "ui/widgets/color_edit.h"
#include "ui/widgets/look.h"
#include "ui/widgets/overlay_chooser.h"
#include "ui/widgets/spin_button.h"
#include "ui/widgets/spin_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

namespace {

using S = Panel9State;
// A constexpr pointer to member, because it is passed as a template argument to StateField below
// as well as to the base constructor.
constexpr auto kState = &PanelStates::panel9;
// Only a minimum: the stretch factor given to the list lets it grow beyond this.
constexpr int kScaleListHeight = 74;

} // namespace

Polyline14Panel::Polyline14Panel(QWidget* parent, PanelHost& host)
    : BoundPanel(parent, host, 9, kState) {
    // The column has to exist before the builders run, since they add their widgets through
    // layout(). The order of the calls is the order on screen.
    QVBoxLayout* column = TightColumn(this);
    BuildScaleList();
    const FillGroup fill = BuildFill();
    const OutlineGroup outline = BuildOutline();
    const CaptionsGroup captions = BuildCaptions();
    // Kept apart from scaleEditors_ because this button depends on a second condition, which Write
    // works out for it alone.
    outlineColorButton_ = outline.color.button;

    const ColorRow arrow = MakeColorRow(this, host,
                                        {QStringLiteral("Edit45"), 16, QString(),
                                         QStringLiteral("Label124"), QStringLiteral("Label125")},
                                        ColorUse::Arrow);
    AddColorRow(*this, QStringLiteral("Цвет стрелки:"), arrow);

    QLineEdit* comment = AddCommentEdit(*column, QStringLiteral("Edit47"), host);

    // The scale list itself is left out, so rows can still be selected and checked while the
    // editors are disabled. The outline colour button is left out too, because Write sets it
    // separately. An editor added to this panel belongs here if it should follow EditorsEnabled.
    scaleEditors_ = {fill.style,
                     fill.width.pixels,
                     fill.width.metres,
                     fill.color.edit,
                     outline.width.pixels,
                     outline.width.metres,
                     outline.color.edit,
                     captions.fontSize,
                     captions.fill.edit,
                     captions.edge.edit,
                     captions.verticalCentring,
                     arrow.edit,
                     comment,
                     outline.noColor,
                     arrow.button,
                     fill.color.button,
                     captions.fill.button,
                     captions.edge.button,
                     fill.width.arrows,
                     outline.width.arrows};

    // Each field is paired with the widget whose object name the builders set to the same word,
    // for example Edit38 with fill.width.metres. Choice takes two fields for one widget, an Edit
    // and a ComboBox. A changed pairing has to be matched in the builder, which hands some of the
    // same fields to its widgets through StateField.
    bindings_ = {RowMarks(&S::CheckListBox1, scaleList_),
                 Choice(&S::Edit39, &S::ComboBox5, fill.style),
                 SpinText(&S::JvSpinEdit3, fill.width.pixels),
                 EditText(&S::Edit38, fill.width.metres),
                 EditText(&S::Edit37, fill.color.edit),
                 SwatchPaint(&S::Label131, fill.color.fileSwatch),
                 SwatchPaint(&S::Label132, fill.color.editedSwatch),
                 SpinText(&S::JvSpinEdit8, outline.width.pixels),
                 EditText(&S::Edit41, outline.width.metres),
                 EditText(&S::Edit40, outline.color.edit),
                 CheckMark(&S::CheckBox5, outline.noColor),
                 SwatchPaint(&S::Label137, outline.color.fileSwatch),
                 SwatchPaint(&S::Label138, outline.color.editedSwatch),
                 Choice(&S::Edit42, &S::ComboBox7, captions.fontSize),
                 EditText(&S::Edit43, captions.fill.edit),
                 SwatchPaint(&S::Label143, captions.fill.fileSwatch),
                 SwatchPaint(&S::Label144, captions.fill.editedSwatch),
                 EditText(&S::Edit44, captions.edge.edit),
                 SwatchPaint(&S::Label146, captions.edge.fileSwatch),
                 SwatchPaint(&S::Label147, captions.edge.editedSwatch),
                 CheckMark(&S::CheckBox6, captions.verticalCentring),
                 EditText(&S::Edit45, arrow.edit),
                 SwatchPaint(&S::Label124, arrow.fileSwatch),
                 SwatchPaint(&S::Label125, arrow.editedSwatch),
                 EditText(&S::Edit47, comment)};
}

void Polyline14Panel::BuildScaleList() {
    scaleList_ = new QListWidget(this);
    scaleList_->setObjectName(QStringLiteral("CheckListBox1"));
    scaleList_->setMinimumHeight(kScaleListHeight);
    FrameFocus(*scaleList_);
    // The position in ScaleRowNames becomes the list row, and that row is the number the host
    // receives. The size is passed along because a string_view need not end in a zero.
    for (std::string_view name : ScaleRowNames) {
        auto* row =
            new QListWidgetItem(QString::fromUtf8(name.data(), qsizetype(name.size())), scaleList_);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Without an initial check state Qt draws no check box, even though the item is flagged as
        // checkable.
        row->setCheckState(Qt::Unchecked);
    }
    // Connected only after the rows are filled: setCheckState on an item already in the list emits
    // itemChanged, which would reach the host during construction. The row is -1 when no item is
    // current, and that is not passed on.
    connect(scaleList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            host_.ScaleRowSelected(row);
    });
    // Passes the resulting check state rather than a flip, so a repeated signal for the same row
    // tells the host the same thing again.
    connect(scaleList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* row) {
        host_.ScaleRowToggled(scaleList_->row(row), row->checkState() == Qt::Checked);
    });
    // The list takes the room a taller window gives the panel: it shows more rows.
    static_cast<QVBoxLayout*>(layout())->addWidget(scaleList_, 1);
}

// The struct is returned by value and carries only pointers to the widgets, which live on in the
// group box after the constructor drops the struct.
FillGroup Polyline14Panel::BuildFill() {
    QGroupBox* group = MakeGroup(this, QStringLiteral("Заливка полилинии"));
    FillGroup fill;
    // Edit39 is also the first field of this widget's Choice binding in the constructor, so the
    // two places have to change together. The width rows do the same with Edit38 and Edit41.
    fill.style = MakeStyleChooser(group, QStringLiteral("ComboBox5"), QStringLiteral("Edit39"),
                                  host_, &StateField<kState, &S::Edit39>);
    AddRow(*group, {MakeCaption(group, QStringLiteral("Стиль:")), fill.style});
    fill.width = AddWidthRow(
        *group, host_, kWidthCaption,
        {QStringLiteral("JvSpinEdit3"), QStringLiteral("Edit38"), QStringLiteral("JvSpinButton6")},
        &StateField<kState, &S::Edit38>);
    fill.color = MakeColorRow(group, host_,
                              {QStringLiteral("Edit37"), 17, QString(), QStringLiteral("Label131"),
                               QStringLiteral("Label132")});
    AddColorRow(*group, QStringLiteral("Цвет:"), fill.color);
    layout()->addWidget(group);
    return fill;
}

OutlineGroup Polyline14Panel::BuildOutline() {
    QGroupBox* group = MakeGroup(this, QStringLiteral("Контур полилинии"));
    OutlineGroup outline;
    outline.width = AddWidthRow(
        *group, host_, kWidthCaption,
        {QStringLiteral("JvSpinEdit8"), QStringLiteral("Edit41"), QStringLiteral("JvSpinButton7")},
        &StateField<kState, &S::Edit41>);
    outline.color = MakeColorRow(group, host_,
                                 {QStringLiteral("Edit40"), 18, QString(),
                                  QStringLiteral("Label137"), QStringLiteral("Label138")},
                                 ColorUse::ColorOrNone);
    // The box is handed two fields: Edit40, the text that the outline colour edit is bound to, and
    // SpeedButton18Enabled, which Write reads to decide whether the outline colour button is
    // usable.
    outline.noColor =
        MakeNoColorBox(group, QStringLiteral("CheckBox5"), host_, &StateField<kState, &S::Edit40>,
                       &StateField<kState, &S::SpeedButton18Enabled>);
    AddColorRow(*group, QStringLiteral("Цвет:"), outline.color, {outline.noColor});
    layout()->addWidget(group);
    return outline;
}

CaptionsGroup Polyline14Panel::BuildCaptions() {
    QGroupBox* group = MakeGroup(this, QStringLiteral("Подписи"));
    CaptionsGroup captions;
    captions.fontSize =
        MakeFontSizeChooser(group, QStringLiteral("ComboBox7"), QStringLiteral("Edit42"), host_,
                            &StateField<kState, &S::Edit42>);
    AddRow(*group, {MakeCaption(group, QStringLiteral("Размер шрифта:")), captions.fontSize});
    captions.fill = MakeColorRow(group, host_,
                                 {QStringLiteral("Edit43"), 19, QString(),
                                  QStringLiteral("Label143"), QStringLiteral("Label144")});
    AddColorRow(*group, QStringLiteral("Цвет заливки:"), captions.fill);
    captions.edge = MakeColorRow(group, host_,
                                 {QStringLiteral("Edit44"), 20, QString(),
                                  QStringLiteral("Label146"), QStringLiteral("Label147")});
    AddColorRow(*group, QStringLiteral("Цвет контура:"), captions.edge);
    // No StateField is passed here, so in this file the CheckMark binding is what links the box to
    // its field, CheckBox6.
    captions.verticalCentring = MakeCheckBox(group, QStringLiteral("CheckBox6"),
                                             QStringLiteral("Центрирование по вертикали"), host_);
    AddRow(*group, {captions.verticalCentring});
    layout()->addWidget(group);
    return captions;
}

// Overrides the base version to add the current row and the enabled states, then calls it to have
// the bindings applied. Without that last call the bound fields would not reach the widgets.
void Polyline14Panel::Write(const PanelStates& states) {
    const Panel9State& s = states.panel9;
    // A row outside the list leaves no current item; the handler connected in BuildScaleList then
    // gets -1 and skips it.
    scaleList_->setCurrentRow(s.CurrentScaleRow);
    for (QWidget* editor : scaleEditors_)
        editor->setEnabled(s.EditorsEnabled);
    // Both conditions must hold: with EditorsEnabled true and SpeedButton18Enabled false, the
    // outline's edits are usable but this button is not.
    outlineColorButton_->setEnabled(s.EditorsEnabled && s.SpeedButton18Enabled);
    BoundPanel::Write(states);
}

} // namespace pelvar
