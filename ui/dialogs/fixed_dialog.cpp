/*
 * Gives a dialog its fixed look and place in one call.
 */
#include "ui/dialogs/fixed_dialog.h"

#include "ui/widgets/look.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace pelvar {

void MakeFixedDialog(QDialog& dialog, const QString& title, QSize clientSize) {
    dialog.setWindowTitle(title);
    dialog.setFont(EditorFont());
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setFixedSize(clientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // In an available area of 1920 by 1040 at the origin, a 324 by 212 dialog goes to 798,
        // 414.
        QRect frame(QPoint(0, 0), clientSize);
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
}

} // namespace pelvar
