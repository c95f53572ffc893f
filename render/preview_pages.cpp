/*
 * Sizes and paints the preview's pages. DrawPreviewPage empties the record of drawn objects and
 * hands the surface to the painter of the chosen page; only the map painter receives that record.
 * The route page is one flat colour, the satellite page a radial gradient over a flat fill.
 * Colours are looked up in the state at each call, so a redraw shows the current values.
 */
#include "render/preview_pages.h"

#include "core/model/value_grammar.h"
#include "core/preview/general_parameters.h"
#include "core/preview/preview_values.h"
#include "render/drawing_color.h"
#include "render/geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace pelvar {

QSize PageSize(bool vga) {
    return vga ? QSize(480, 640) : QSize(240, 320);
}

// Qt leaves the pixels of such an image uninitialised, so a page must be painted before the image
// is shown.
QImage NewSurface(const EditorState& state) {
    return QImage(PageSize(state.UseVGA), QImage::Format_RGB32);
}

void DrawRoutePage(const EditorState& state, QImage& surface) {
    surface.fill(SurfaceColor(GeneralValue(state, GeneralParameter::BackgroundColor)));
}

void DrawSatellitePage(const EditorState& state, QImage& surface) {
    const std::string& center = GeneralValue(state, GeneralParameter::DialogCenterColor);
    surface.fill(SurfaceColor(center));
    PaintRadialGradient(surface, surface.width(), surface.height(), ColorToHex(center),
                        ColorToHex(GeneralValue(state, GeneralParameter::DialogOuterColor)));
}

void DrawPreviewPage(const EditorState& state, PreviewPage page,
                     const std::vector<QImage>& brushImages, QImage& surface, DrawnObjects* drawn) {
    // Cleared before the switch, so the route and satellite pages leave no objects of an earlier
    // map page behind.
    if (drawn)
        drawn->clear();
    switch (page) {
    case PreviewPage::Map:
        DrawMapPage(state, brushImages, surface, drawn);
        break;
    case PreviewPage::Route:
        DrawRoutePage(state, surface);
        break;
    case PreviewPage::Satellites:
        DrawSatellitePage(state, surface);
        break;
    }
}

void PaintRadialGradient(QImage& surface, int width, int height, const std::string& centerColor,
                         const std::string& outerColor) {
    const int cx = width / 2;
    const int cy = height / 2;
    // Half the diagonal plus one pixel, so the corners lie inside the circle: for 240 x 320,
    // sqrt(120² + 160²) = 200 gives r = 201.
    const int r = RoundHalfEven(std::sqrt(double(cx) * cx + double(cy) * cy)) + 1;
    QPainterPath circle;
    circle.addEllipse(QRectF(cx - r, cy - r, 2 * r, 2 * r));
    // Pixels are sampled at their centres: the pixel (cx, cy) takes the centre colour itself.
    QRadialGradient gradient(QPointF(cx + 0.5, cy + 0.5), r);
    gradient.setColorAt(0, DrawingColor(centerColor));
    gradient.setColorAt(1, DrawingColor(outerColor));
    QPainter painter(&surface);
    // The circle is larger than the area; without the clip it would paint over the rest of a
    // larger surface.
    painter.setClipRect(0, 0, width, height);
    painter.fillPath(circle, gradient);
}

} // namespace pelvar
