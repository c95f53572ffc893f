/*
 * Assembles the rows that panels repeat: the comment edit, the three value lines, a colour with
 * its swatches, and a width in pixels and metres. Most functions create their widgets, place them
 * in a column that must already be installed on its widget, and return pointers to them for the
 * panel's use. A colour row takes two calls, MakeColorRow to create the widgets and AddColorRow to
 * place them. Edits and arrows report to the host, while the value lines and swatches only show.
 */
#include "ui/panel_kit/panel_rows.h"

#include "core/editing/panel_reactions.h"
#include "ui/panel_kit/panel_host.h"
#include "ui/panel_kit/swatch_hints.h"
#include "ui/widgets/color_edit.h"
#include "ui/widgets/spin_button.h"
#include "ui/widgets/spin_edit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace pelvar {

namespace {

constexpr int kColorEditWidth = 62;
constexpr int kMetresWidth = 30;

// Both kinds of value lines use these captions, so their wording stays the same.
const QString kDefaultLineCaption = QStringLiteral("Дефолтная строка:");
const QString kFileLineCaption = QStringLiteral("Строка в открытом файле:");
const QString kEditedLineCaption = QStringLiteral("Строка после редактирования:");

ColorEdit* MakeColorEdit(QWidget* parent, const QString& name, PanelHost& host, ColorUse use) {
    auto* edit = new ColorEdit(parent, use);
    edit->setObjectName(name);
    edit->setFixedWidth(kColorEditWidth);
    QObject::connect(edit, &QLineEdit::textEdited, parent, [&host] { host.React({}); });
    return edit;
}

// The metres edit is read-only: its arrows, and its Up and Down keys, step it.
QLineEdit* MakeMetresEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFixedWidth(kMetresWidth);
    return edit;
}

SpinButton* MakeMetresArrows(QWidget* parent, const QString& name, QLineEdit* edit, PanelHost& host,
                             TextField metres) {
    auto* arrows = new SpinButton(parent);
    arrows->setObjectName(name);
    arrows->TakeArrowKeysOf(edit);
    // Both arrows share this step. Each connection keeps its own copy, so it lives on after this
    // function returns; only the host is held by reference.
    const auto step = [&host, metres](StepDirection direction) {
        host.React([metres, direction](PanelStates& states) {
            // No result means there is nothing to step to: the field stays as it is, and the false
            // returned below tells the host to drop the whole reaction.
            std::optional<std::string> stepped = MetresStep(metres(states), direction);
            if (stepped)
                metres(states) = std::move(*stepped);
            return stepped.has_value();
        });
    };
    QObject::connect(arrows, &SpinButton::TopClick, parent, [step] { step(StepDirection::Up); });
    QObject::connect(arrows, &SpinButton::BottomClick, parent,
                     [step] { step(StepDirection::Down); });
    return arrows;
}

QLabel* MakeLineLabel(QWidget* parent, const QString& name, const QColor& color) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text keeps Qt from reading characters such as < in a line as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    // WindowText is the role a label draws its text with; the change is made on a copy of the
    // palette, so other widgets keep theirs.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// A captioned line label, with its swatch to the right when it has one.
void AddLine(QVBoxLayout& column, const QString& caption, CaptionWeight weight, QLabel* line,
             QLabel* swatch = nullptr) {
    // The caption gets its parent from the column, so the column must already belong to a widget.
    column.addWidget(MakeCaption(column.parentWidget(), caption, weight));
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    // The stretch of 1 gives the line all the spare width. The swatch keeps its size and stays
    // level with the top of the line when the text wraps.
    row->addWidget(line, 1);
    if (swatch)
        row->addWidget(swatch, 0, Qt::AlignTop);
    column.addLayout(row);
}

} // namespace

QLineEdit* AddCommentEdit(QVBoxLayout& column, const QString& name, PanelHost& host) {
    QWidget* panel = column.parentWidget();
    QLineEdit* comment = MakeCommentEdit(panel, name, host);
    // The order of these two calls, not the order of creation, puts the caption above the edit.
    column.addWidget(MakeCaption(panel, QStringLiteral("Комментарий:")));
    column.addWidget(comment);
    return comment;
}

ValueLines AddColoredValueLines(QVBoxLayout& column, const ValueLineNames& names) {
    QWidget* panel = column.parentWidget();
    // The colours tell the lines apart: blue for the default, green for the file's line, purple
    // for the edited one.
    const ValueLines lines = {MakeLineLabel(panel, names.defaultLine, Qt::blue),
                              MakeLineLabel(panel, names.fileLine, QColor(0x00, 0xFF, 0x00)),
                              MakeLineLabel(panel, names.editedLine, QColor(0x80, 0x00, 0x80))};
    AddLine(column, kDefaultLineCaption, CaptionWeight::Plain, lines.defaultLine);
    AddLine(column, kFileLineCaption, CaptionWeight::Plain, lines.fileLine);
    AddLine(column, kEditedLineCaption, CaptionWeight::Plain, lines.editedLine);
    return lines;
}

// The swatches come in the order default, file, edited. A null entry leaves its line without a
// swatch.
ValueLines AddValueLinesWithSwatches(QVBoxLayout& column, const ValueLineNames& names,
                                     const std::array<QLabel*, 3>& swatches) {
    QWidget* panel = column.parentWidget();
    const ValueLines lines = {MakeLineLabel(panel, names.defaultLine, Qt::black),
                              MakeLineLabel(panel, names.fileLine, Qt::black),
                              MakeLineLabel(panel, names.editedLine, Qt::black)};
    AddLine(column, kDefaultLineCaption, CaptionWeight::Bold, lines.defaultLine, swatches[0]);
    AddLine(column, kFileLineCaption, CaptionWeight::Bold, lines.fileLine, swatches[1]);
    AddLine(column, kEditedLineCaption, CaptionWeight::Bold, lines.editedLine, swatches[2]);
    return lines;
}

ColorRow MakeColorRow(QWidget* parent, PanelHost& host, const ColorRowNames& names, ColorUse use) {
    // An empty name means the row has no such swatch, and its pointer is null; code using the row
    // has to check for that, as AddColorRow does.
    auto swatch = [parent](const QString& name, const QString& hint) {
        return name.isEmpty() ? nullptr : MakeSwatch(parent, name, hint);
    };
    return {MakeColorEdit(parent, names.edit, host, use),
            MakeColorButton(parent, names.button, host), swatch(names.defaultSwatch, kDefaultHint),
            swatch(names.fileSwatch, kFileHint), swatch(names.editedSwatch, kEditedHint)};
}

// The widgets stand in the order caption, edit, button, existing swatches, extras. A row with two
// swatches and one extra thus holds 3 + 2 + 1 = 6 widgets.
void AddColorRow(QWidget& owner, const QString& caption, const ColorRow& row,
                 std::initializer_list<QWidget*> extra) {
    std::vector<QWidget*> widgets = {MakeCaption(&owner, caption), row.edit, row.button};
    for (QLabel* swatch : {row.defaultSwatch, row.fileSwatch, row.editedSwatch})
        if (swatch)
            widgets.push_back(swatch);
    widgets.insert(widgets.end(), extra);
    AddRow(owner, widgets);
}

// The pixels edit reacts with its own typed value, while the metres change only through the
// arrows' step. The metres accessor must therefore lead to the field that the panel shows in
// row.metres, or a step would not appear there.
WidthRow AddWidthRow(QWidget& owner, PanelHost& host, const QString& caption,
                     const WidthRowNames& names, TextField metres) {
    WidthRow row;
    row.pixels = MakeSpinEdit(&owner, names.pixels, host);
    row.metres = MakeMetresEdit(&owner, names.metres);
    // The metres edit has to exist before the arrows, which take over its Up and Down keys.
    row.arrows = MakeMetresArrows(&owner, names.arrows, row.metres, host, metres);
    AddRow(owner, {MakeCaption(&owner, caption), row.pixels,
                   MakeCaption(&owner, QStringLiteral("метры:")), row.metres, row.arrows});
    return row;
}

} // namespace pelvar
