/*
 * Works out where the preview and main windows go side by side and moves them there.
 * PlaceBesidePreview does this at once when the preview is already exposed; otherwise it leaves an
 * event filter on the preview's window that does it at the first expose. Both ways end in Place,
 * which reads the frames as they are at that moment and passes them to PlaceSideBySide, plain
 * arithmetic on rectangles.
 */
#include "ui/preview/preview_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace pelvar {

namespace {

constexpr int kGap = 2;

// start moved so that [start, start + length) lies within [low, end); low wins when it cannot.
int KeepWithin(int start, int length, int low, int end) {
    return std::max(low, std::min(start, end - length));
}

void Place(QWidget& main, QWidget& preview) {
    const QScreen* screen = preview.screen();
    if (!screen)
        return;
    const SideBySide place =
        PlaceSideBySide(preview.frameGeometry(), main.frameGeometry(), screen->availableGeometry());
    if (place.preview != preview.pos())
        preview.move(place.preview);
    main.move(place.main);
}

// Places the pair at the first expose of the preview's window, then goes; it goes with the
// preview too when that is destroyed first.
class PlaceWhenExposed : public QObject {
public:
    PlaceWhenExposed(QWidget& main, QWidget& preview)
        : QObject(&preview), main_(main), preview_(preview) {
        preview.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // An Expose event also comes when a window stops being visible, hence the second test.
        if (event->type() == QEvent::Expose && preview_.windowHandle()->isExposed()) {
            // Removed before the windows move, so an expose caused by the move cannot place them
            // again.
            watched->removeEventFilter(this);
            Place(main_, preview_);
            // Deferred, because this object is still running its own event filter.
            deleteLater();
        }
        return false;
    }

private:
    QWidget& main_;
    QWidget& preview_;
};

} // namespace

SideBySide PlaceSideBySide(const QRect& previewFrame, const QRect& mainFrame, const QRect& screen) {
    // QRect::right() is left + width - 1, so the exclusive end is built from the width.
    const int screenEnd = screen.left() + screen.width();
    const int screenBottom = screen.top() + screen.height();
    const int pairWidth = previewFrame.width() + kGap + mainFrame.width();
    // On a screen from 0 to 1000, a preview 300 wide at 600 and a main window 500 wide need 802,
    // so the preview goes to 198 and the main window to 500.
    const int previewLeft = KeepWithin(previewFrame.left(), pairWidth, screen.left(), screenEnd);
    const int mainLeft = KeepWithin(previewLeft + previewFrame.width() + kGap, mainFrame.width(),
                                    screen.left(), screenEnd);
    return {
        {previewLeft,
         KeepWithin(previewFrame.top(), previewFrame.height(), screen.top(), screenBottom)},
        {mainLeft, KeepWithin(mainFrame.top(), mainFrame.height(), screen.top(), screenBottom)}};
}

void PlaceBesidePreview(QWidget& main, QWidget& preview) {
    if (!preview.windowHandle())
        return; // not shown
    if (preview.windowHandle()->isExposed())
        Place(main, preview);
    else
        new PlaceWhenExposed(main, preview);
}

} // namespace pelvar
