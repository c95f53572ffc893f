/*
 * Paints a line object in layers along one open spline: two strokes, the caption's letters, then
 * the arrow. The spline serves twice, as a smooth path for the strokes and flattened into a
 * GuideLine whose distances place the letters and the arrow. PaintPolyline fixes the order and
 * wraps it in save and restore, since the pen and brush change on the way. Each painted layer
 * appends its shape to covered when that is given.
 */
#include "render/polyline_painter.h"

#include "render/cardinal_spline.h"
#include "render/drawing_color.h"
#include "render/guide_line.h"
#include "render/line_label.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pelvar {

namespace {

// Indexes of StyleWords. DrawLine strokes any other style above kNull as a solid line.
constexpr int kNull = 1;
constexpr int kDash = 3;
constexpr int kDot = 4;
constexpr double kFlatness = 0.25;

struct ArrowMeasures {
    double length; // L
    double shaft;  // A
    double head;   // B
};

ArrowMeasures ArrowOf(bool vga) {
    return vga ? ArrowMeasures{24, 4, 8} : ArrowMeasures{12, 2, 4};
}

// Styles 0 "none" and 1 "null" draw no line.
int DrawnWidth(int width, int style) {
    return style <= kNull ? 0 : width;
}

void DrawLine(QPainter& painter, const QPainterPath& path, int width, int style,
              const std::string& color, Coverage* covered) {
    // Qt draws a pen of width 0 as a one-pixel line, so a hidden line has to stop here.
    if (width <= 0)
        return;
    QPen pen(DrawingColor(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts dash patterns in pen widths: at width 4, {3, 1} is 12 pixels of line and 4 of gap.
    // The flat cap keeps the dashes from growing into the gaps.
    if (style == kDash)
        pen.setDashPattern({3, 1});
    else if (style == kDot)
        pen.setDashPattern({1, 1});
    painter.strokePath(path, pen);
    // The stroker takes over the pen's width and dashes, so the gaps do not count as covered.
    if (covered)
        covered->push_back(QPainterPathStroker(pen).createStroke(path));
}

// The direction from s to e clockwise on the screen, in [0, 2 pi).
double ScreenDirection(QPoint s, QPoint e) {
    const double dx = e.x() - s.x();
    const double dy = e.y() - s.y();
    // The angle to the horizontal, within [0, pi / 2]; the signs then choose the quadrant. dx -10
    // and dy 10 give pi / 4 and then 3 pi / 4, down to the left. Equal points give pi / 2,
    // straight down.
    const double a = dx == 0 ? std::numbers::pi / 2 : std::atan(std::abs(dy) / std::abs(dx));
    if (dx >= 0)
        return dy >= 0 ? a : 2 * std::numbers::pi - a;
    return dy >= 0 ? std::numbers::pi - a : std::numbers::pi + a;
}

// The base and the end of the arrow on the guide line: after the label, or at the start.
std::pair<QPoint, QPoint> ArrowBase(const GuideLine& guide, int total, double length,
                                    bool afterLabel) {
    // The guide needs at least two vertices, since k starts at 1.
    const int m = guide.Count();
    int k = 1;
    if (!afterLabel) {
        while (k < m - 1 && guide.cum[size_t(k)] < length)
            ++k;
        return {guide.v[0], guide.v[size_t(k)]};
    }
    // The base is the vertex before the label's end, not the end itself. With distances 0, 20, 40,
    // 60, 80, total 50 and length 24, k stops at 60, steps back to the base at 40, then runs on to
    // 80, the first to reach 74.
    while (k < m - 1 && float(total) > guide.cum[size_t(k)])
        ++k;
    --k;
    const QPoint s = guide.v[size_t(k)];
    while (k < m - 1 && total + length > guide.cum[size_t(k)])
        ++k;
    return {s, guide.v[size_t(k)]};
}

// A shaft of width A up to two thirds of the length L, then a head of width B up to the tip.
QPolygonF ArrowPolygon(QPoint base, double phi, const ArrowMeasures& a) {
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    const double x = base.x();
    const double y = base.y();
    // For VGA, base (0, 0) and phi 0 the neck is at 16: the upper side runs (0, -2), (16, -2),
    // (16, -4) to the tip (24, 0), and the lower side mirrors it.
    const double neck = 2 * a.length / 3;
    return QPolygonF({
        {x + a.shaft / 2 * s, y - a.shaft / 2 * c},
        {x + neck * c + a.shaft / 2 * s, y + neck * s - a.shaft / 2 * c},
        {x + neck * c + a.head / 2 * s, y + neck * s - a.head / 2 * c},
        {x + a.length * c, y + a.length * s},
        {x + neck * c - a.head / 2 * s, y + neck * s + a.head / 2 * c},
        {x + neck * c - a.shaft / 2 * s, y + neck * s + a.shaft / 2 * c},
        {x - a.shaft / 2 * s, y + a.shaft / 2 * c},
    });
}

void PaintArrow(QPainter& painter, const GuideLine& guide, int total, const TPaintPolyline& r,
                bool vga, Coverage* covered) {
    const ArrowMeasures measures = ArrowOf(vga);
    const auto [s, e] = ArrowBase(guide, total, measures.length, r.ArrowAfterLabel);
    painter.setBrush(DrawingColor(r.ArrowFill));
    painter.setPen(QPen(DrawingColor(r.ArrowEdge), 1));
    const QPolygonF arrow = ArrowPolygon(s, ScreenDirection(s, e), measures);
    painter.drawPolygon(arrow);
    if (covered) {
        QPainterPath shape;
        shape.addPolygon(arrow);
        covered->push_back(std::move(shape));
    }
}

} // namespace

void PaintPolyline(QPainter& painter, const std::vector<QPoint>& points, const TPaintPolyline& r,
                   bool vga, Coverage* covered) {
    const std::vector<CubicSegment> spline = CardinalSpline(points, SplineShape::Open);
    // Returns before save, so the painter's state stack stays balanced.
    if (spline.empty())
        return;
    const int size = r.FontSize;
    painter.save();
    const QPainterPath path = SplinePath(spline, SplineShape::Open);
    const int w1 = DrawnWidth(r.Width1, r.Style1);
    const int w2 = DrawnWidth(r.Width2, r.Style2);
    // An outline wider than its line must go first, or it would hide the line.
    if (r.SecondUnder) {
        DrawLine(painter, path, w2, r.Style2, r.Color2, covered);
        DrawLine(painter, path, w1, r.Style1, r.Color1, covered);
    } else {
        DrawLine(painter, path, w1, r.Style1, r.Color1, covered);
        DrawLine(painter, path, w2, r.Style2, r.Color2, covered);
    }
    const int h = std::max(w1, w2) / 2;

    const LetterMetrics& metrics = LetterMetrics::OfSize(size);
    const GuideLine guide(FlattenSpline(spline, kFlatness));
    const double hy = metrics.LineHeight();
    // With a line height of 30 and widths 4 and 10, a centred label is raised by 15, any other by
    // 20 + 5 = 25. Hidden lines entered h as 0.
    const int raise = r.CenterLabel ? int(0.5 * hy) : int(hy * 2 / 3) + h;
    painter.setBrush(DrawingColor(r.LabelFill));
    painter.setPen(QPen(DrawingColor(r.LabelEdge), 1));
    // The same size counts as points in metrics and as pixels for the drawn letters.
    PaintLineLabel(painter, guide, metrics, {r.Caption, size, raise}, covered);
    if (!r.ArrowFill.empty())
        PaintArrow(painter, guide, metrics.TextWidth(r.Caption), r, vga, covered);
    painter.restore();
}

} // namespace pelvar
