#pragma once

#include "core/editing/panel_reactions.h"
#include "core/editing/panel_state.h"
#include "ui/panel_kit/panel_host.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QColor;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace pelvar {

class ColourEdit;
class OverlayChooser;
class SpinButton;
class SpinEdit;

// A field of a panel's struct, for reactions that change it before the apply.
using TextField = std::string& (*)(PanelStates&);

// The way to one field of one panel's struct, for the reactions:
// StateField<&PanelStates::panel9, &Panel9State::Edit38>.
template <auto panel, auto field> auto& StateField(PanelStates& states) {
    return (states.*panel).*field;
}

// Controls of the editing panels, named and wired to the host's reactions.
QLabel* MakeCaption(QWidget* parent, const QString& text, bool bold = false);
QLabel* MakeSwatch(QWidget* parent, const QString& name, const QString& hint);
QToolButton* MakeColourButton(QWidget* parent, int number, PanelHost& host);
SpinEdit* MakeSpinEdit(QWidget* parent, const QString& name, PanelHost& host);
QLineEdit* MakeCommentEdit(QWidget* parent, const QString& name, PanelHost& host);
OverlayChooser* MakeStyleChooser(QWidget* parent, const QString& listName, const QString& boxName,
                                 PanelHost& host, TextField box);
OverlayChooser* MakeFontSizeChooser(QWidget* parent, const QString& listName,
                                    const QString& boxName, PanelHost& host, TextField box);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, PanelHost& host);
// A "Без цвета" box: the no-colour rule on its colour edit and button, then the apply.
QCheckBox* MakeNoColourBox(QWidget* parent, const QString& name, PanelHost& host,
                           TextField colourEdit, bool& (*buttonEnabled)(PanelStates&));
// The comment edit under its caption, at the foot of every panel.
QLineEdit* AddCommentEdit(QVBoxLayout& column, const QString& name, PanelHost& host);

// The three lines of kinds 1 to 5, each under its caption: the default line, the line in the
// opened file and the line after editing.
struct ValueLines {
    QLabel* defaultLine = nullptr;
    QLabel* fileLine = nullptr;
    QLabel* editedLine = nullptr;
};
struct ValueLineNames {
    QString defaultLine;
    QString fileLine;
    QString editedLine;
};
// In blue, green and purple under plain captions (kinds 1 and 5).
ValueLines AddColouredValueLines(QVBoxLayout& column, const ValueLineNames& names);
// In black under bold captions, each with its swatch to the right (kinds 2 to 4).
ValueLines AddValueLinesWithSwatches(QVBoxLayout& column, const ValueLineNames& names,
                                     const std::array<QLabel*, 3>& swatches);
QGroupBox* MakeGroup(QWidget* parent, const QString& title);

// A colour of a value: its edit, the colour dialog's button and the swatches of the default line
// (none in kind 9, which shows no default), of the line in the file and of the edited line.
struct ColourRow {
    ColourEdit* edit = nullptr;
    QToolButton* button = nullptr;
    QLabel* defaultSwatch = nullptr;
    QLabel* fileSwatch = nullptr;
    QLabel* editedSwatch = nullptr;
};
// The documented names of a colour row's controls; a swatch without a name is left out.
struct ColourRowNames {
    QString edit;
    int button = 0;
    QString defaultSwatch;
    QString fileSwatch;
    QString editedSwatch;
};
ColourRow MakeColourRow(QWidget* parent, PanelHost& host, const ColourRowNames& names,
                        ColourUse use = ColourUse::Colour);
// Lays a colour row out after its caption: edit, button, swatches, then the extra widgets.
void AddColourRow(QWidget& owner, const QString& caption, const ColourRow& row,
                  std::initializer_list<QWidget*> extra = {});

// A width: the pixels, the read-only metres and the arrows that step them.
struct WidthRow {
    SpinEdit* pixels = nullptr;
    QLineEdit* metres = nullptr;
    SpinButton* arrows = nullptr;
};
struct WidthRowNames {
    QString pixels;
    QString metres;
    QString arrows;
};
// The caption of the polylines' width rows.
inline const QString kWidthCaption = QStringLiteral("Ширина:  пиксели:");
// Makes a width row and lays it out: caption, pixels, "метры:", metres, arrows.
WidthRow AddWidthRow(QWidget& owner, PanelHost& host, const QString& caption,
                     const WidthRowNames& names, TextField metres);

// Appends a row of widgets, left-aligned and tight, to the column of a group or panel made by
// TightColumn.
void AddRow(QWidget& owner, const std::vector<QWidget*>& widgets);
// The column of a panel or a group, with tight margins.
QVBoxLayout* TightColumn(QWidget* owner);

// Copying between the structs (code page 1251) and the controls (Unicode). Writing a text that a
// control already shows leaves it alone, so typing never loses its cursor.
void Put(QLineEdit& edit, const std::string& text);
void Put(QLabel& label, const std::string& text);
void Put(SpinEdit& spin, const std::string& text);
void Put(QCheckBox& box, bool checked);
void Put(OverlayChooser& chooser, const std::string& box, int index);
void PutSwatch(QLabel& swatch, const std::string& colourWord);
void Take(const QLineEdit& edit, std::string& text);
void Take(const SpinEdit& spin, std::string& text);
void Take(const QCheckBox& box, bool& checked);
void Take(const OverlayChooser& chooser, std::string& box, int& index);

} // namespace pelvar
