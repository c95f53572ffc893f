// Small editor states for the drawing tests: a catalogue of just the entries a test names, with
// their values, so every pixel of the page comes from what the test wrote.
#pragma once

#include "core/model/editor_state.h"
#include "render/brush_patterns.h"
#include "render/preview_pages.h"
#include "tests/core/support/state_builder.h"
#include "tests/render/qt_printers.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <string>
#include <vector>

namespace pelvar::render_test {

inline TRecItem Param(const std::string& key, const std::string& value) {
    TRecItem entry = testing::General(key);
    entry.Values[1] = value;
    return entry;
}

inline TRecItem PolygonEntry(const std::string& code, const std::string& value) {
    TRecItem entry = testing::Polygon(code);
    entry.Values[1] = value;
    return entry;
}

inline TRecItem PolylineEntry(const std::string& code, const std::string& value,
                              const std::string& defaultValue = "") {
    TRecItem entry = testing::Polyline(code);
    entry.Values[1] = value;
    entry.DefaultValueVGA = entry.DefaultValueQVGA = defaultValue;
    return entry;
}

inline EditorState SceneState(int version, bool vga, const std::vector<TRecItem>& entries) {
    EditorState state;
    InitEditorState(state);
    state.SkinVersion = version;
    state.UseVGA = vga;
    testing::SetCatalogue(state, entries);
    return state;
}

inline QColor Pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// How many pixels of the rectangle have exactly this colour.
inline int CountColor(const QImage& image, const QColor& color, const QRect& area) {
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

// The smallest rectangle that holds every pixel of this colour in the area; empty when none has it.
inline QRect ColorBounds(const QImage& image, const QColor& color, const QRect& area) {
    QRect bounds;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The map page as the preview shows it, with the standard brush patterns.
inline QImage MapPage(const EditorState& state) {
    QImage surface = NewSurface(state);
    DrawMapPage(state, StandardBrushImages(), surface);
    return surface;
}

} // namespace pelvar::render_test
