#pragma once

#include <QFont>
#include <QIcon>

namespace pelvar {

// Tahoma where the machine has it, else the system's sans-serif narrowed to about Tahoma's width.
QFont EditorFont(int pointSize = 8);

// The icon built into the program: a stylised road on a map sheet.
QIcon BuiltInIcon();

// Gives a list or tree a highlighted frame while it has the focus; the style alone marks only
// the current row, faintly.
void FrameFocus(QWidget& view);

} // namespace pelvar
