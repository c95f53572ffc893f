#pragma once

#include "core/model/editor_state.h"
#include "render/drawn_objects.h"

#include <QImage>
#include <QSize>

#include <vector>

namespace pelvar {

// The pages of the preview, numbered as PreviewPageNames.
enum class PreviewPage { Map = 1, Route = 2, Satellites = 3 };

// 480 x 640 for VGA, 240 x 320 for QVGA.
QSize PageSize(bool vga);

// A surface image of the page size for the state's screen variant.
QImage NewSurface(const EditorState& state);

// Each paints its page onto the whole surface from the entries' values at this moment. An object
// whose words do not read stops the drawing there (PelvarError); what was drawn before stays.
// brushImages are the polygon brush pictures in use (picture 0 the own-colour square). When drawn
// is given, the map page leaves there what each object it painted covers (the earlier objects'
// when the drawing stops); the other pages, which show no objects, leave it empty.
void DrawMapPage(const EditorState& state, const std::vector<QImage>& brushImages, QImage& surface,
                 DrawnObjects* drawn = nullptr);
void DrawRoutePage(const EditorState& state, QImage& surface);
void DrawSatellitePage(const EditorState& state, QImage& surface);

void DrawPreviewPage(const EditorState& state, PreviewPage page,
                     const std::vector<QImage>& brushImages, QImage& surface,
                     DrawnObjects* drawn = nullptr);

// Fills the area of width x height at the surface's origin with a radial gradient from the centre
// colour to the outer colour (RRGGBB texts) on a circle that encloses the whole area.
void PaintRadialGradient(QImage& surface, int width, int height, const std::string& centerColor,
                         const std::string& outerColor);

} // namespace pelvar
