#include "ui/panel_kit/panel_kit.h"

#include "core/editing/panel_reactions.h"
#include "core/model/tables.h"
#include "core/model/text.h"
#include "ui/panel_kit/swatch.h"
#include "ui/panel_kit/swatch_hints.h"
#include "ui/widgets/colour_edit.h"
#include "ui/widgets/filtered_edit.h"
#include "ui/widgets/overlay_chooser.h"
#include "ui/widgets/spin_button.h"
#include "ui/widgets/spin_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvar {

namespace {

constexpr int kSwatchSize = 14;
constexpr int kColourEditWidth = 62;
constexpr int kSpinWidth = 46;
constexpr int kMetresWidth = 30;
constexpr int kStyleWidth = 202;
constexpr int kFontSizeWidth = 153;

const QString kDefaultLineCaption = QStringLiteral("Дефолтная строка:");
const QString kFileLineCaption = QStringLiteral("Строка в открытом файле:");
const QString kEditedLineCaption = QStringLiteral("Строка после редактирования:");

QString Shown(const std::string& text) {
    return QString::fromStdString(Cp1251ToUtf8(text));
}

std::string Typed(const QString& text) {
    return Utf8ToCp1251(text.toStdString());
}

ColourEdit* MakeColourEdit(QWidget* parent, const QString& name, PanelHost& host, ColourUse use) {
    auto* edit = new ColourEdit(parent, use);
    edit->setObjectName(name);
    edit->setFixedWidth(kColourEditWidth);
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
    QObject::connect(arrows, &SpinButton::TopClick, parent, [&host, metres] {
        host.React([metres](PanelStates& states) { return MetresStep(metres(states), true); });
    });
    QObject::connect(arrows, &SpinButton::BottomClick, parent, [&host, metres] {
        host.React([metres](PanelStates& states) { return MetresStep(metres(states), false); });
    });
    return arrows;
}

QLayout* Row(const std::vector<QWidget*>& widgets) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    for (QWidget* widget : widgets)
        row->addWidget(widget, 0, Qt::AlignVCenter);
    row->addStretch();
    return row;
}

QLabel* MakeLineLabel(QWidget* parent, const QString& name, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A captioned line label, with its swatch to the right when it has one.
void AddLine(QVBoxLayout& column, const QString& caption, bool bold, QLabel* line,
             QLabel* swatch = nullptr) {
    column.addWidget(MakeCaption(column.parentWidget(), caption, bold));
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addWidget(line, 1);
    if (swatch)
        row->addWidget(swatch, 0, Qt::AlignTop);
    column.addLayout(row);
}

} // namespace

QLabel* MakeCaption(QWidget* parent, const QString& text, bool bold) {
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QLabel* MakeSwatch(QWidget* parent, const QString& name, const QString& hint) {
    auto* swatch = new QLabel(parent);
    swatch->setObjectName(name);
    swatch->setToolTip(hint);
    swatch->setFixedSize(kSwatchSize, kSwatchSize);
    // A thin box keeps light colours, white above all, visible on the light panel.
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    return swatch;
}

QToolButton* MakeColourButton(QWidget* parent, int number, PanelHost& host) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Выбрать цвет"));
    QObject::connect(button, &QToolButton::clicked, parent,
                     [&host, number] { host.PickColour(number); });
    return button;
}

SpinEdit* MakeSpinEdit(QWidget* parent, const QString& name, PanelHost& host) {
    auto* spin = new SpinEdit(parent);
    spin->setObjectName(name);
    spin->setFixedWidth(kSpinWidth);
    QObject::connect(spin, &SpinEdit::Stepped, parent, [&host] { host.React({}); });
    return spin;
}

QLineEdit* MakeCommentEdit(QWidget* parent, const QString& name, PanelHost& host) {
    auto* edit = new FilteredEdit(&CommentCharAccepted, parent);
    edit->setObjectName(name);
    QObject::connect(edit, &QLineEdit::textEdited, parent, [&host] { host.React({}); });
    return edit;
}

OverlayChooser* MakeStyleChooser(QWidget* parent, const QString& listName, const QString& boxName,
                                 PanelHost& host, TextField box) {
    auto* chooser = new OverlayChooser(parent, listName, boxName, kStyleWidth);
    for (std::string_view name : StyleNamesRu)
        chooser->List()->addItem(QString::fromUtf8(name.data(), qsizetype(name.size())));
    QObject::connect(chooser->List(), &QComboBox::activated, parent, [&host, box](int index) {
        host.React([box, index](PanelStates& states) {
            box(states) = StyleListItem(index);
            return true;
        });
    });
    return chooser;
}

OverlayChooser* MakeFontSizeChooser(QWidget* parent, const QString& listName,
                                    const QString& boxName, PanelHost& host, TextField box) {
    auto* chooser = new OverlayChooser(parent, listName, boxName, kFontSizeWidth);
    chooser->List()->addItems({QStringLiteral("small"), QStringLiteral("medium")});
    QObject::connect(chooser->List(), &QComboBox::activated, parent, [&host, box](int index) {
        host.React([box, index](PanelStates& states) {
            box(states) = FontSizeListItem(index);
            return true;
        });
    });
    return chooser;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text,
                        PanelHost& host) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    QObject::connect(box, &QCheckBox::clicked, parent, [&host] { host.React({}); });
    return box;
}

QCheckBox* MakeNoColourBox(QWidget* parent, const QString& name, PanelHost& host,
                           TextField colourEdit, bool& (*buttonEnabled)(PanelStates&)) {
    auto* box = new QCheckBox(QStringLiteral("Без цвета"), parent);
    box->setObjectName(name);
    QObject::connect(box, &QCheckBox::clicked, parent,
                     [&host, colourEdit, buttonEnabled](bool checked) {
                         host.React([=](PanelStates& states) {
                             ApplyNoColourRule(checked, colourEdit(states), buttonEnabled(states));
                             return true;
                         });
                     });
    return box;
}

QGroupBox* MakeGroup(QWidget* parent, const QString& title) {
    auto* group = new QGroupBox(title, parent);
    TightColumn(group);
    return group;
}

QLineEdit* AddCommentEdit(QVBoxLayout& column, const QString& name, PanelHost& host) {
    QWidget* panel = column.parentWidget();
    QLineEdit* comment = MakeCommentEdit(panel, name, host);
    column.addWidget(MakeCaption(panel, QStringLiteral("Комментарий:")));
    column.addWidget(comment);
    return comment;
}

ValueLines AddColouredValueLines(QVBoxLayout& column, const ValueLineNames& names) {
    QWidget* panel = column.parentWidget();
    const ValueLines lines = {MakeLineLabel(panel, names.defaultLine, Qt::blue),
                              MakeLineLabel(panel, names.fileLine, QColor(0x00, 0xFF, 0x00)),
                              MakeLineLabel(panel, names.editedLine, QColor(0x80, 0x00, 0x80))};
    AddLine(column, kDefaultLineCaption, false, lines.defaultLine);
    AddLine(column, kFileLineCaption, false, lines.fileLine);
    AddLine(column, kEditedLineCaption, false, lines.editedLine);
    return lines;
}

ValueLines AddValueLinesWithSwatches(QVBoxLayout& column, const ValueLineNames& names,
                                     const std::array<QLabel*, 3>& swatches) {
    QWidget* panel = column.parentWidget();
    const ValueLines lines = {MakeLineLabel(panel, names.defaultLine, Qt::black),
                              MakeLineLabel(panel, names.fileLine, Qt::black),
                              MakeLineLabel(panel, names.editedLine, Qt::black)};
    AddLine(column, kDefaultLineCaption, true, lines.defaultLine, swatches[0]);
    AddLine(column, kFileLineCaption, true, lines.fileLine, swatches[1]);
    AddLine(column, kEditedLineCaption, true, lines.editedLine, swatches[2]);
    return lines;
}

ColourRow MakeColourRow(QWidget* parent, PanelHost& host, const ColourRowNames& names,
                        ColourUse use) {
    auto swatch = [parent](const QString& name, const QString& hint) {
        return name.isEmpty() ? nullptr : MakeSwatch(parent, name, hint);
    };
    return {MakeColourEdit(parent, names.edit, host, use),
            MakeColourButton(parent, names.button, host), swatch(names.defaultSwatch, kDefaultHint),
            swatch(names.fileSwatch, kFileHint), swatch(names.editedSwatch, kEditedHint)};
}

void AddColourRow(QWidget& owner, const QString& caption, const ColourRow& row,
                  std::initializer_list<QWidget*> extra) {
    std::vector<QWidget*> widgets = {MakeCaption(&owner, caption), row.edit, row.button};
    for (QLabel* swatch : {row.defaultSwatch, row.fileSwatch, row.editedSwatch})
        if (swatch)
            widgets.push_back(swatch);
    widgets.insert(widgets.end(), extra);
    AddRow(owner, widgets);
}

WidthRow AddWidthRow(QWidget& owner, PanelHost& host, const QString& caption,
                     const WidthRowNames& names, TextField metres) {
    WidthRow row;
    row.pixels = MakeSpinEdit(&owner, names.pixels, host);
    row.metres = MakeMetresEdit(&owner, names.metres);
    row.arrows = MakeMetresArrows(&owner, names.arrows, row.metres, host, metres);
    AddRow(owner, {MakeCaption(&owner, caption), row.pixels,
                   MakeCaption(&owner, QStringLiteral("метры:")), row.metres, row.arrows});
    return row;
}

void AddRow(QWidget& owner, const std::vector<QWidget*>& widgets) {
    static_cast<QBoxLayout*>(owner.layout())->addLayout(Row(widgets));
}

QVBoxLayout* TightColumn(QWidget* owner) {
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(3, 2, 3, 2);
    column->setSpacing(2);
    return column;
}

void Put(QLineEdit& edit, const std::string& text) {
    const QString shown = Shown(text);
    if (edit.text() == shown)
        return;
    edit.setText(shown);
    edit.setCursorPosition(0); // a long text (a comment) shows from its start
}

void Put(QLabel& label, const std::string& text) {
    label.setText(Shown(text));
}

void Put(SpinEdit& spin, const std::string& text) {
    const QString shown = Shown(text);
    if (spin.ValueText() != shown)
        spin.SetValueText(shown);
}

void Put(QCheckBox& box, bool checked) {
    box.setChecked(checked);
}

void Put(OverlayChooser& chooser, const std::string& box, int index) {
    Put(*chooser.Box(), box);
    chooser.List()->setCurrentIndex(index);
}

void PutSwatch(QLabel& swatch, const std::string& colourWord) {
    ShowSwatch(swatch, colourWord);
}

void Take(const QLineEdit& edit, std::string& text) {
    text = Typed(edit.text());
}

void Take(const SpinEdit& spin, std::string& text) {
    text = Typed(spin.ValueText());
}

void Take(const QCheckBox& box, bool& checked) {
    checked = box.isChecked();
}

void Take(const OverlayChooser& chooser, std::string& box, int& index) {
    Take(*chooser.Box(), box);
    index = chooser.List()->currentIndex();
}

} // namespace pelvar
