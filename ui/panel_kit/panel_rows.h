#pragma once

#include "ui/panel_kit/panel_kit.h"

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace pelvar {

class ColorEdit;
class PanelHost;
class SpinButton;
class SpinEdit;

// The rows that several panels repeat, each made and laid out in one place.

// A colour of a value: its edit, the colour dialog's button and the swatches of the default line
// (none in kind 9, which shows no default), of the line in the file and of the edited line.
struct ColorRow {
    ColorEdit* edit = nullptr;
    QToolButton* button = nullptr;
    QLabel* defaultSwatch = nullptr;
    QLabel* fileSwatch = nullptr;
    QLabel* editedSwatch = nullptr;
};
// The documented names of a colour row's controls; a swatch without a name is left out.
struct ColorRowNames {
    QString edit;
    int button = 0;
    QString defaultSwatch;
    QString fileSwatch;
    QString editedSwatch;
};
ColorRow MakeColorRow(QWidget* parent, PanelHost& host, const ColorRowNames& names,
                      ColorUse use = ColorUse::Color);
// Lays a colour row out after its caption: edit, button, swatches, then the extra widgets.
void AddColorRow(QWidget& owner, const QString& caption, const ColorRow& row,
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
ValueLines AddColoredValueLines(QVBoxLayout& column, const ValueLineNames& names);
// In black under bold captions, each with its swatch to the right (kinds 2 to 4).
ValueLines AddValueLinesWithSwatches(QVBoxLayout& column, const ValueLineNames& names,
                                     const std::array<QLabel*, 3>& swatches);
QGroupBox* MakeGroup(QWidget* parent, const QString& title);

} // namespace pelvar
