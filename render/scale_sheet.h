#pragma once

#include "core/model/editor_state.h"

#include <QImage>
#include <QRect>

#include <vector>

namespace pelvar {

// A sheet of the map page at every scale the preview shows (1 to 29), so that an author sees at a
// glance where a 1.4 definition changes: a grid of kSheetColumns tiles a row, scale 1 at the top
// left, each tile a label strip with the scale's name above the page as the preview draws it, the
// columns kSheetGap pixels apart so that pages of one background stay apart.
inline constexpr int kSheetColumns = 6;
inline constexpr int kSheetLabelHeight = 24;
inline constexpr int kSheetGap = 4;

// The size of the whole sheet, and the place of the page and of the label strip of a scale.
QSize ScaleSheetSize(bool vga);
QRect SheetPageRect(bool vga, int scale);
QRect SheetLabelRect(bool vga, int scale);

// Draws the sheet for the state's screen variant; state.PreviewScale is back at its value when it
// returns or throws. A page whose words do not read at some scale stops the drawing with that
// page's error (PreviewValueError, which names the entry and row).
QImage DrawScaleSheet(EditorState& state, const std::vector<QImage>& brushImages);

} // namespace pelvar
