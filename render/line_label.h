#pragma once

#include "render/drawn_objects.h"
#include "render/guide_line.h"
#include "render/label_font.h"

#include <QPainter>

#include <string_view>

namespace pelvar {

struct LineLabel {
    std::string_view caption; // cp1251
    int pixelSize = 0;        // em size of the drawn letters
    int raise = 0;            // distance of the letters' tops above the line
};

// Writes the caption letter by letter along the guide line, each letter turned to the direction
// of the piece of line under its middle, spaced by the letter widths of metrics. The painter's
// brush and pen fill and outline the letters. When covered is given, each letter's outline goes
// there as it stands on the surface.
void PaintLineLabel(QPainter& painter, const GuideLine& guide, const LetterMetrics& metrics,
                    const LineLabel& label, Coverage* covered = nullptr);

} // namespace pelvar
