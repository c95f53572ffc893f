/*
 * Gives an editing panel its raised frame and a name from its kind, 3 giving Panel3, and starts it
 * hidden.
 */
#include "ui/panel_kit/edit_panel.h"

namespace pelvar {

EditPanel::EditPanel(QWidget* parent, PanelHost& host, int kind) : QFrame(parent), host_(host) {
    setObjectName(QStringLiteral("Panel%1").arg(kind));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    hide();
}

} // namespace pelvar
