/*
 * Edits a colour and a width in pixels and metres, with three value lines and their swatches
 * below. The constructor makes the widgets, keeps those that Write and Read need in members and
 * then lays them out. Write puts Panel4State into the widgets, and Read takes the inputs back into
 * the same fields.
 */
#include "ui/panels/colour_width_panel.h"

#include "ui/panel_kit/panel_kit.h"
#include "ui/panel_kit/swatch_hints.h"
#include "ui/widgets/colour_edit.h"
#include "ui/widgets/spin_button.h"
#include "ui/widgets/spin_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

ColourWidthPanel::ColourWidthPanel(QWidget* parent, PanelHost& host) : EditPanel(parent, host, 4) {
    edit4_ = MakeColourEdit(this, QStringLiteral("Edit4"), host);
    jvSpinEdit2_ = MakeSpinEdit(this, QStringLiteral("JvSpinEdit2"), host);
    edit36_ = MakeMetresEdit(this, QStringLiteral("Edit36"));
    // The lambda must spell out its return type: a deduced one would be std::string, a copy, and
    // not the field itself. The arrows stay local because Write and Read do not use them.
    SpinButton* arrows =
        MakeMetresArrows(this, QStringLiteral("JvSpinButton5"), edit36_, host,
                         [](PanelStates& states) -> std::string& { return states.panel4.Edit36; });
    label11_ = MakeLineLabel(this, QStringLiteral("Label11"), Qt::black);
    label13_ = MakeLineLabel(this, QStringLiteral("Label13"), Qt::black);
    label15_ = MakeLineLabel(this, QStringLiteral("Label15"), Qt::black);
    // The numbers fall from default to edited: 83, 82, 81. AddLine below pairs them in that order.
    label83_ = MakeSwatch(this, QStringLiteral("Label83"), kDefaultHint);
    label82_ = MakeSwatch(this, QStringLiteral("Label82"), kFileHint);
    label81_ = MakeSwatch(this, QStringLiteral("Label81"), kEditedHint);
    edit33_ = MakeCommentEdit(this, QStringLiteral("Edit33"), host);

    QVBoxLayout* column = TightColumn(this);
    AddRow(*this,
           {MakeCaption(this, QStringLiteral("Цвет:")), edit4_, MakeColourButton(this, 3, host)});
    AddRow(*this, {MakeCaption(this, QStringLiteral("Толщина: пиксели:")), jvSpinEdit2_,
                   MakeCaption(this, QStringLiteral("метры:")), edit36_, arrows});
    AddLine(*column, QStringLiteral("Дефолтная строка:"), true, label11_, label83_);
    AddLine(*column, QStringLiteral("Строка в открытом файле:"), true, label13_, label82_);
    AddLine(*column, QStringLiteral("Строка после редактирования:"), true, label15_, label81_);
    column->addWidget(MakeCaption(this, QStringLiteral("Комментарий:")));
    column->addWidget(edit33_);
    column->addStretch();
}

void ColourWidthPanel::Write(const PanelStates& states) {
    const Panel4State& s = states.panel4;
    Put(*edit4_, s.Edit4);
    Put(*jvSpinEdit2_, s.JvSpinEdit2);
    Put(*edit36_, s.Edit36);
    Put(*label11_, s.Label11);
    Put(*label13_, s.Label13);
    Put(*label15_, s.Label15);
    PutSwatch(*label83_, s.Label83);
    PutSwatch(*label82_, s.Label82);
    PutSwatch(*label81_, s.Label81);
    Put(*edit33_, s.Edit33);
}

// Takes back four fields: Edit4, JvSpinEdit2, Edit36 and Edit33. The fields of the lines and
// swatches stay as they were, since those labels only show values.
void ColourWidthPanel::Read(PanelStates& states) const {
    Panel4State& s = states.panel4;
    Take(*edit4_, s.Edit4);
    Take(*jvSpinEdit2_, s.JvSpinEdit2);
    Take(*edit36_, s.Edit36);
    Take(*edit33_, s.Edit33);
}

} // namespace pelvar
