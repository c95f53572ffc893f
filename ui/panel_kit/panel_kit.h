#pragma once

#include "core/editing/panel_reactions.h"
#include "core/editing/panel_state.h"
#include "ui/panel_kit/panel_host.h"

#include <QString>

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

class ColorEdit;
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

// How a caption's text is set.
enum class CaptionWeight { Plain, Bold };

// Controls of the editing panels, named and wired to the host's reactions.
QLabel* MakeCaption(QWidget* parent, const QString& text,
                    CaptionWeight weight = CaptionWeight::Plain);
QLabel* MakeSwatch(QWidget* parent, const QString& name, const QString& hint);
QToolButton* MakeColorButton(QWidget* parent, int number, PanelHost& host);
SpinEdit* MakeSpinEdit(QWidget* parent, const QString& name, PanelHost& host);
QLineEdit* MakeCommentEdit(QWidget* parent, const QString& name, PanelHost& host);
OverlayChooser* MakeStyleChooser(QWidget* parent, const QString& listName, const QString& boxName,
                                 PanelHost& host, TextField box);
OverlayChooser* MakeFontSizeChooser(QWidget* parent, const QString& listName,
                                    const QString& boxName, PanelHost& host, TextField box);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, PanelHost& host);
// A "Без цвета" box: the no-colour rule on its colour edit and button, then the apply.
QCheckBox* MakeNoColorBox(QWidget* parent, const QString& name, PanelHost& host,
                          TextField colorEdit, bool& (*buttonEnabled)(PanelStates&));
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
void PutSwatch(QLabel& swatch, const std::string& colorWord);
void Take(const QLineEdit& edit, std::string& text);
void Take(const SpinEdit& spin, std::string& text);
void Take(const QCheckBox& box, bool& checked);
void Take(const OverlayChooser& chooser, std::string& box, int& index);

} // namespace pelvar
