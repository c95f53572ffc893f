#pragma once

#include "render/preview_pages.h"

#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QPushButton;

namespace pelvar {

class PreviewSurface;

// The preview window: a top bar to cycle the pages ("<<", ">>") and change the map scale ("+",
// "-"), and the three page surfaces pMap, pRoute and pSatell, of which the one of the current
// page shows. It draws nothing itself: every change asks the main window to redraw
// (RedrawRequested). The pages zoom x1, x2 and x3 (buttons Zoom1 to Zoom3 at the bar's right
// end where it has room, the page's context menu, Ctrl+plus and Ctrl+minus), the window growing
// with them; x1 is the navigator's own size. "Сохранить изображение…" (SaveImage) asks the main
// window to save the page showing (SaveImageRequested).
class PreviewForm : public QWidget {
    Q_OBJECT
public:
    // scale is the editor's PreviewScale and zoom the editor's zoom of the pages, which outlive
    // the window; a zoom the screen cannot hold for this window's pages starts it at x1.
    PreviewForm(QWidget* owner, bool vga, int& scale, int& zoom);

    pelvar::PreviewPage PreviewPage() const { return page_; }
    PreviewSurface& Surface(pelvar::PreviewPage page) const;

    void OnNextPageClicked();     // Button1 ">>"
    void OnPreviousPageClicked(); // Button2 "<<"
    void OnLargerScaleClicked();  // Button3 "+"
    void OnSmallerScaleClicked(); // Button4 "-"
    void UpdateScaleLabel();
    // Shows the window not minimised and above the others.
    void ShowRestored();

    int Zoom() const { return zoom_; }
    // Zooms the pages to 1, 2 or 3 where the window then still fits the screen; false when not.
    bool SetZoom(int zoom);
    bool ZoomFits(int zoom) const;

signals:
    void RedrawRequested();
    void SaveImageRequested();
    // A click on an object of the map page.
    void ObjectClicked(int entry);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTopBar();
    void BuildZoomControls();
    // Zoom1 to Zoom3 and SaveImage, in the box at the bar's right end.
    void BuildZoomButtons(const QString& saveText);
    void ShowPage(pelvar::PreviewPage page);
    void ChangeScale(int step);
    // The next zoom in that direction that fits the screen.
    void StepZoom(int step);
    QSize WindowSize(int zoom) const;
    void LayOut();

    int& scale_;
    int& zoom_;
    QSize pageSize_;
    pelvar::PreviewPage page_ = pelvar::PreviewPage::Map;
    std::array<PreviewSurface*, 3> surfaces_{};
    QLabel* pageLabel_ = nullptr;
    QLabel* scaleLabel_ = nullptr;
    QPushButton* plus_ = nullptr;
    QPushButton* minus_ = nullptr;
    QWidget* bar_ = nullptr;
    QWidget* zoomBox_ = nullptr; // Zoom1 to Zoom3 and SaveImage
    std::array<QPushButton*, 3> zoomButtons_{};
    std::array<QAction*, 3> zoomActions_{};
};

} // namespace pelvar
