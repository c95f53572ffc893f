/*
 * Places each letter by the distance of its middle along the guide line, looked up in
 * GuideLine::cum, then turns and raises it there. PaintLineLabel takes the spacing once for the
 * whole caption and carries a running position and a piece index that only moves forward. Letters
 * past the end of the guide stay with its last piece.
 */
#include "render/line_label.h"

#include "render/geometry.h"

#include <cmath>
#include <numbers>

namespace pelvar {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The spacing the measured boxes of single letters lack (or have too much) against the box of
// the whole caption, widened by 1.3.
float LetterSpacing(const LetterMetrics& metrics, std::string_view caption) {
    const int len = int(caption.size());
    if (len <= 1)
        return 0;
    int sum = 0;
    for (char c : caption)
        sum += metrics.Width(static_cast<unsigned char>(c));
    // A whole width of 50 against letters summing to 62, five of them, gives -12 / 4 * 1.3 = -3.9:
    // the letters move closer.
    return float(metrics.TextWidth(caption) - sum) / float(len - 1) * 1.3f;
}

// The whole degrees of a turn to direction theta, within (-180, 180], never 0.
int TurnDegrees(float theta) {
    // A direction of 3 pi / 2 gives 270 and then -90.
    int deg = RoundHalfEven(theta * 180 / kPi);
    if (deg > 180)
        deg -= 360;
    return deg == 0 ? 1 : deg;
}

} // namespace

void PaintLineLabel(QPainter& painter, const GuideLine& guide, const LetterMetrics& metrics,
                    const LineLabel& label, Coverage* covered) {
    const int m = guide.Count();
    if (m < 2)
        return;
    const float spacing = LetterSpacing(metrics, label.caption);
    int pos = 0;
    int i = 1;
    int j = 1;
    for (char ch : label.caption) {
        const int hw = metrics.Width(static_cast<unsigned char>(ch)) / 2;
        pos += hw;
        while (i < m - 1 && float(pos) > guide.cum[size_t(i)])
            ++i;
        const float before = guide.cum[size_t(i - 1)];
        const float at = guide.cum[size_t(i)];
        // With vertices at 10 and 30 along the line, pos 15 interpolates at 0.25.
        QPoint p = float(pos) == at ? guide.v[size_t(i)]
                                    : InterpolatePoint(guide.v[size_t(i - 1)], guide.v[size_t(i)],
                                                       (float(pos) - before) / (at - before));
        const float theta = SegmentAngle(guide.v[size_t(i - 1)], guide.v[size_t(i)]);
        // p is the letter's middle on the line, but the outline starts at its top left, so p goes
        // back half a width and then up.
        if (hw > 0)
            p = OffsetPoint(p, hw, theta + kPi);
        if (label.raise > 0)
            p = OffsetPoint(p, label.raise, theta + kPi / 2);
        painter.save();
        painter.translate(p);
        painter.rotate(-TurnDegrees(theta));
        const QPainterPath& letter = TextOutline(std::string_view(&ch, 1), label.pixelSize);
        painter.drawPath(letter);
        // Mapped before restore drops this letter's translation and turn.
        if (covered)
            covered->push_back(painter.worldTransform().map(letter));
        painter.restore();
        // At spacing 1.3 the first letter adds 1 pixel and the second, with 2.6, adds 2.
        const float step = float(j) * spacing;
        pos += RoundHalfEven(step - std::trunc(step)) + int(std::trunc(spacing)) + hw;
        ++j;
    }
}

} // namespace pelvar
