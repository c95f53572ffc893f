#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace pelvar {

// Where the preview window and the main window go, as the top-left corners of their frames.
struct SideBySide {
    QPoint preview;
    QPoint main;
};

// The main window 2 pixels right of the preview, its top kept; the pair shifted left where the
// screen ends, so both stay whole on the screen. A screen too narrow for both keeps the whole
// main window on it over the right part of the preview. Frames go in, as the window system
// placed them.
SideBySide PlaceSideBySide(const QRect& previewFrame, const QRect& mainFrame, const QRect& screen);

// Moves main beside preview once the window system has shown preview where it chose, and
// preview too where the pair would leave the screen. Before that, the preview's position and
// frame are only what Qt asked for.
void PlaceBesidePreview(QWidget& main, QWidget& preview);

} // namespace pelvar
