/*
 * Builds the controls of the editing panels and carries values between them and the panels'
 * structs. The Make functions connect a control's user signal to the host: React gets an empty
 * step when the control's own new value is the whole change, or a step that first alters the
 * struct. Put and Take are the two directions of copying, and convert between Unicode and code
 * page 1251 on the way. The connections hold the host by reference, so it has to outlive the
 * controls' signals.
 */
#include "ui/panel_kit/panel_kit.h"

#include "core/editing/panel_reactions.h"
#include "core/model/tables.h"
#include "core/model/text.h"
#include "ui/panel_kit/swatch.h"
#include "ui/widgets/filtered_edit.h"
#include "ui/widgets/overlay_chooser.h"
#include "ui/widgets/spin_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace pelvar {

namespace {

constexpr int kSwatchSize = 14;
constexpr int kSpinWidth = 46;
constexpr int kStyleWidth = 202;
constexpr int kFontSizeWidth = 153;

QString Shown(const std::string& text) {
    return QString::fromStdString(Cp1251ToUtf8(text));
}

std::string Typed(const QString& text) {
    return Utf8ToCp1251(text.toStdString());
}

// The row has no parent yet; the layout it is added to takes ownership. The stretch at its end
// takes the spare width, which keeps the widgets at the left.
QLayout* Row(const std::vector<QWidget*>& widgets) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    for (QWidget* widget : widgets)
        row->addWidget(widget, 0, Qt::AlignVCenter);
    row->addStretch();
    return row;
}

} // namespace

QLabel* MakeCaption(QWidget* parent, const QString& text, CaptionWeight weight) {
    auto* label = new QLabel(text, parent);
    if (weight == CaptionWeight::Bold) {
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

QToolButton* MakeColorButton(QWidget* parent, int number, PanelHost& host) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Выбрать цвет"));
    // The parent is the connection's context, so the connection ends with it as well as with the
    // button.
    QObject::connect(button, &QToolButton::clicked, parent,
                     [&host, number] { host.PickButtonColor(number); });
    return button;
}

SpinEdit* MakeSpinEdit(QWidget* parent, const QString& name, PanelHost& host) {
    auto* spin = new SpinEdit(parent);
    spin->setObjectName(name);
    spin->setFixedWidth(kSpinWidth);
    // No step is needed: the new value reaches the struct when the host copies the controls into
    // it.
    QObject::connect(spin, &SpinEdit::Stepped, parent, [&host] { host.React({}); });
    return spin;
}

QLineEdit* MakeCommentEdit(QWidget* parent, const QString& name, PanelHost& host) {
    auto* edit = new FilteredEdit(&CommentCharAccepted, parent);
    edit->setObjectName(name);
    // textEdited comes from the user's editing and not from setText, so filling the edit through
    // Put starts no reaction.
    QObject::connect(edit, &QLineEdit::textEdited, parent, [&host] { host.React({}); });
    return edit;
}

OverlayChooser* MakeStyleChooser(QWidget* parent, const QString& listName, const QString& boxName,
                                 PanelHost& host, TextField box) {
    auto* chooser = new OverlayChooser(parent, listName, boxName, kStyleWidth);
    // A string_view need not end in a zero byte, so the length is passed along. These names are
    // UTF-8, unlike the texts in the structs.
    for (std::string_view name : StyleNamesRu)
        chooser->List()->addItem(QString::fromUtf8(name.data(), qsizetype(name.size())));
    // activated comes from the user's choice, even of the item already current, and not from the
    // setCurrentIndex call in Put.
    QObject::connect(chooser->List(), &QComboBox::activated, parent, [&host, box](int index) {
        // Choosing from the list leaves the text box as it was. The step therefore writes the
        // chosen word into the struct, after the host has copied the controls there; done earlier,
        // the box's old text would overwrite it.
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
    // The order matters: the position of an item is the index handed to FontSizeListItem.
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
    // clicked comes from the user, not from setChecked, so filling the box starts no reaction.
    QObject::connect(box, &QCheckBox::clicked, parent, [&host] { host.React({}); });
    return box;
}

QCheckBox* MakeNoColorBox(QWidget* parent, const QString& name, PanelHost& host,
                          TextField colorEdit, bool& (*buttonEnabled)(PanelStates&)) {
    auto* box = new QCheckBox(QStringLiteral("Без цвета"), parent);
    box->setObjectName(name);
    QObject::connect(box, &QCheckBox::clicked, parent,
                     [&host, colorEdit, buttonEnabled](bool checked) {
                         // The rule takes the new check state and the present colour text, and
                         // gives back both the text and whether the button is enabled. Both go
                         // into the struct, and reach the controls when the host copies it back.
                         host.React([=](PanelStates& states) {
                             NoColorControls controls = NoColorRule(checked, colorEdit(states));
                             colorEdit(states) = std::move(controls.colorEdit);
                             buttonEnabled(states) = controls.buttonEnabled;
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

void AddRow(QWidget& owner, const std::vector<QWidget*>& widgets) {
    // The owner must already have a box layout, since the static_cast doesn't check it.
    static_cast<QBoxLayout*>(owner.layout())->addLayout(Row(widgets));
}

QVBoxLayout* TightColumn(QWidget* owner) {
    // Constructing the layout with the owner also installs it there, which is what lets AddRow
    // find it through layout().
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(3, 2, 3, 2);
    column->setSpacing(2);
    return column;
}

void Put(QLineEdit& edit, const std::string& text) {
    const QString shown = Shown(text);
    // The comparison is made after conversion, in the form the edit holds. Without this return,
    // each refresh during typing would send the cursor to the start.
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

// The word and the index are set separately because the word may be none of the items; index -1
// leaves the list with no current item.
void Put(OverlayChooser& chooser, const std::string& box, int index) {
    Put(*chooser.Box(), box);
    chooser.List()->setCurrentIndex(index);
}

void PutSwatch(QLabel& swatch, const std::string& colorWord) {
    ShowSwatch(swatch, colorWord);
}

// The text goes back to code page 1251, the reverse of what Put does.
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
    // This is -1 when the list has no current item, so readers of the field must allow for it.
    index = chooser.List()->currentIndex();
}

} // namespace pelvar
