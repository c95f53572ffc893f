#include "ui/panel_kit/swatch.h"

#include "core/editing/swatch.h"

#include <QLabel>

namespace pelvar {

void ShowSwatch(QLabel& label, const std::string& text) {
    const std::optional<RgbColor> colour = SwatchColor(text);
    if (!colour) {
        ClearSwatch(label);
        return;
    }
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(colour->red, colour->green, colour->blue));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

void ClearSwatch(QLabel& label) {
    label.setAutoFillBackground(false);
}

} // namespace pelvar
