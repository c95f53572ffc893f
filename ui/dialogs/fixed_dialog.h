#pragma once

#include <QSize>
#include <QString>

class QDialog;

namespace pelvar {

// A dialog with a fixed frame, a title and no title-bar buttons, in the editor's font, centred on
// the screen.
void MakeFixedDialog(QDialog& dialog, const QString& title, QSize clientSize);

} // namespace pelvar
