/*
 * Shows a colour word as a label's background through the palette, and a word without a colour as
 * no background.
 */
#include "ui/panel_kit/swatch.h"

#include "core/editing/swatch.h"

#include <QLabel>

namespace pelvar {

void ShowSwatch(QLabel& label, const std::string& text) {
    const std::optional<RgbColor> color = SwatchColor(text);
    if (!color) {
        ClearSwatch(label);
        return;
    }
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(color->red, color->green, color->blue));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

void ClearSwatch(QLabel& label) {
    // The palette keeps the last colour, unseen while filling is off.
    label.setAutoFillBackground(false);
}

} // namespace pelvar
