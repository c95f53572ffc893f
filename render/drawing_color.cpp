/*
 * Turns colour texts into opaque QColor values: SurfaceColor sends a valid value through
 * ColorToHex to DrawingColor and falls back to the palette's button colour.
 */
#include "render/drawing_color.h"

#include "core/model/text.h"
#include "core/model/value_grammar.h"

#include <QGuiApplication>
#include <QPalette>

#include <string>

namespace pelvar {

namespace {

int Component(std::string_view rrggbb, size_t at) {
    // substr throws for a start beyond the end, hence the test. A lone last digit counts as a
    // number: "FF8" gives 255, 8 and 255.
    const std::string_view pair = at < rrggbb.size() ? rrggbb.substr(at, 2) : std::string_view();
    if (pair.empty())
        return 0xFF;
    const std::optional<int32_t> value = ParseInteger("$" + std::string(pair));
    return value ? *value : 0xFF;
}

} // namespace

QColor DrawingColor(std::string_view rrggbb) {
    return QColor(Component(rrggbb, 0), Component(rrggbb, 2), Component(rrggbb, 4));
}

QColor SurfaceColor(std::string_view value) {
    if (!IsValidColor(value))
        return ButtonFaceColor();
    return DrawingColor(ColorToHex(value));
}

QColor ButtonFaceColor() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
}

} // namespace pelvar
