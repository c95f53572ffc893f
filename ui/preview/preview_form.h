#pragma once

#include "render/preview_pages.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace pelvar {

class PreviewSurface;

// The preview window: a top bar to cycle the pages ("<<", ">>") and change the map scale ("+",
// "-"), and the three page surfaces pMap, pRoute and pSatell, of which the one of the current
// page shows. It draws nothing itself: every change asks the main window to redraw
// (RedrawRequested).
class PreviewForm : public QWidget {
    Q_OBJECT
public:
    // scale is the editor's PreviewScale, which outlives the window.
    PreviewForm(QWidget* owner, bool vga, int& scale);

    pelvar::PreviewPage PreviewPage() const { return page_; }
    PreviewSurface& Surface(pelvar::PreviewPage page) const;

    void OnNextPageClicked();     // Button1 ">>"
    void OnPreviousPageClicked(); // Button2 "<<"
    void OnLargerScaleClicked();  // Button3 "+"
    void OnSmallerScaleClicked(); // Button4 "-"
    void UpdateScaleLabel();
    // Shows the window not minimised and above the others.
    void ShowRestored();

signals:
    void RedrawRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTopBar();
    void ShowPage(pelvar::PreviewPage page);
    void ChangeScale(int step);

    int& scale_;
    pelvar::PreviewPage page_ = pelvar::PreviewPage::Map;
    std::array<PreviewSurface*, 3> surfaces_{};
    QLabel* pageLabel_ = nullptr;
    QLabel* scaleLabel_ = nullptr;
    QPushButton* plus_ = nullptr;
    QPushButton* minus_ = nullptr;
};

} // namespace pelvar
