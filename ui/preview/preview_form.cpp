/*
 * Runs the preview window: three page surfaces lie at the same spot, one of them visible, under a
 * bar of page, scale and zoom controls. Page and scale changes update the widgets and then emit
 * RedrawRequested, leaving the drawing to the listener. Zoom changes go through SetZoom and end in
 * LayOut, which derives the window size, the surfaces' zoom and the state of the zoom buttons from
 * zoom_. The constructor builds the bar, then the surfaces, then the zoom controls, because each
 * step uses widgets of the ones before.
 */
#include "ui/preview/preview_form.h"

#include "core/model/tables.h"
#include "ui/preview/preview_placement.h"
#include "ui/preview/preview_surface.h"
#include "ui/widgets/look.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace pelvar {

namespace {

constexpr int kTopBarHeight = 25;
constexpr int kSideMargin = 5;
constexpr int kBottomMargin = 7;
constexpr int kMostZoom = 3;
constexpr int kScaleLabelLeft = 204;
constexpr int kButtonWidth = 25;
constexpr int kButtonHeight = 23;

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Pages count from 1 and the surfaces array from 0.
int Index(pelvar::PreviewPage page) {
    return int(page) - 1;
}

// Adding 3 keeps the sum from going negative before the remainder is taken. One step back from
// page 1 gives (0 - 1 + 3) % 3 + 1 = 3, and one step on from page 3 gives (2 + 1 + 3) % 3 + 1 = 1.
pelvar::PreviewPage PageAfter(pelvar::PreviewPage page, int step) {
    return pelvar::PreviewPage((Index(page) + step + 3) % 3 + 1);
}

} // namespace

PreviewForm::PreviewForm(QWidget* owner, bool vga, int& scale, int& zoom)
    // A tool window of the main window: a title and no buttons, and window managers that draw a
    // minimise button anyway (openbox) minimise and restore it with the main window.
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), scale_(scale),
      zoom_(zoom) {
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Просмотр"));
    setFont(EditorFont());
    pageSize_ = PageSize(vga);
    // Gives width() a value for BuildTopBar, and needs pageSize_ set first. LayOut sets the final
    // size.
    setFixedSize(WindowSize(1));
    BuildTopBar();
    const std::array<const char*, 3> names = {"pMap", "pRoute", "pSatell"};
    for (size_t k = 0; k < names.size(); ++k) {
        surfaces_[k] = new PreviewSurface(this, QString::fromLatin1(names[k]), pageSize_);
        surfaces_[k]->move(kSideMargin, kTopBarHeight);
        // The first surface starts visible to agree with the initial value of page_. The order of
        // the names has to follow the page numbers.
        surfaces_[k]->setVisible(k == 0);
    }
    connect(surfaces_[0], &PreviewSurface::ObjectClicked, this, &PreviewForm::ObjectClicked);
    BuildZoomControls();
    UpdateScaleLabel();
    // zoom_ is a reference, so falling back to 1 also changes the caller's value.
    if (!ZoomFits(zoom_))
        zoom_ = 1;
    LayOut();
}

void PreviewForm::BuildTopBar() {
    auto* bar = new QWidget(this);
    bar_ = bar;
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setGeometry(0, 0, width(), kTopBarHeight);
    QFont bold = font();
    bold.setBold(true);
    bar->setFont(bold);
    auto button = [bar](const char* name, const QString& text, QRect place) {
        auto* b = new QPushButton(text, bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        // Keeps a click from moving the keyboard focus to the button.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto* back = button("Button2", QStringLiteral("<<"), QRect(8, 1, 33, 23));
    pageLabel_ = new QLabel(Text(PreviewPageNames[1]), bar);
    pageLabel_->setObjectName(QStringLiteral("Label1"));
    pageLabel_->setGeometry(41, 6, 61, 13);
    pageLabel_->setAlignment(Qt::AlignCenter);
    auto* forward = button("Button1", QStringLiteral(">>"), QRect(103, 1, 33, 23));
    plus_ = button("Button3", QStringLiteral("+"), QRect(148, 1, 25, 23));
    minus_ = button("Button4", QStringLiteral("-"), QRect(174, 1, 25, 23));
    scaleLabel_ = new QLabel(bar);
    scaleLabel_->setObjectName(QStringLiteral("Label2"));
    scaleLabel_->move(kScaleLabelLeft, 6);
    connect(forward, &QPushButton::clicked, this, &PreviewForm::OnNextPageClicked);
    connect(back, &QPushButton::clicked, this, &PreviewForm::OnPreviousPageClicked);
    connect(plus_, &QPushButton::clicked, this, &PreviewForm::OnLargerScaleClicked);
    connect(minus_, &QPushButton::clicked, this, &PreviewForm::OnSmallerScaleClicked);
}

void PreviewForm::BuildZoomControls() {
    auto* saveAction = new QAction(QStringLiteral("Сохранить изображение…"), this);
    saveAction->setObjectName(QStringLiteral("SaveImageAction"));
    connect(saveAction, &QAction::triggered, this, &PreviewForm::SaveImageRequested);
    // The menu entry's text becomes the save button's tooltip, so the two stay alike.
    BuildZoomButtons(saveAction->text());
    for (int zoom = 1; zoom <= kMostZoom; ++zoom) {
        auto* action = new QAction(QStringLiteral("Масштаб ×%1").arg(zoom), this);
        action->setObjectName(QStringLiteral("ZoomAction%1").arg(zoom));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, zoom] { SetZoom(zoom); });
        zoomActions_[size_t(zoom - 1)] = action;
    }
    // The keys work wherever the window has the focus, the menu on every page.
    auto* in = new QAction(QStringLiteral("Крупнее"), this);
    in->setObjectName(QStringLiteral("ZoomIn"));
    // On many keyboards plus is the shifted equals key; the second shortcut lets Ctrl work there
    // without Shift.
    in->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(in, &QAction::triggered, this, [this] { StepZoom(1); });
    auto* out = new QAction(QStringLiteral("Мельче"), this);
    out->setObjectName(QStringLiteral("ZoomOut"));
    out->setShortcuts({QKeySequence::ZoomOut});
    connect(out, &QAction::triggered, this, [this] { StepZoom(-1); });
    addActions({in, out});
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    for (PreviewSurface* surface : surfaces_) {
        surface->setContextMenuPolicy(Qt::ActionsContextMenu);
        // The surfaces share the same action objects, so the check marks and enabled states set in
        // LayOut show in the menu of each page.
        surface->addActions({zoomActions_.begin(), zoomActions_.end()});
        surface->addActions({separator, saveAction});
    }
}

void PreviewForm::BuildZoomButtons(const QString& saveText) {
    zoomBox_ = new QWidget(bar_);
    zoomBox_->setObjectName(QStringLiteral("ZoomBox"));
    auto button = [this](const QString& name, QRect place) {
        auto* b = new QPushButton(zoomBox_);
        b->setObjectName(name);
        b->setGeometry(place);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    for (int zoom = 1; zoom <= kMostZoom; ++zoom) {
        // With a width of 25 and a gap of 1 the zoom buttons start at 0, 26 and 52, and the save
        // button at 3 * 26 + 3 = 81.
        QPushButton* b = button(QStringLiteral("Zoom%1").arg(zoom),
                                {(zoom - 1) * (kButtonWidth + 1), 0, kButtonWidth, kButtonHeight});
        b->setText(QStringLiteral("×%1").arg(zoom));
        b->setToolTip(QStringLiteral("Масштаб ×%1").arg(zoom));
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, [this, zoom] { SetZoom(zoom); });
        zoomButtons_[size_t(zoom - 1)] = b;
    }
    QPushButton* save = button(QStringLiteral("SaveImage"), {kMostZoom * (kButtonWidth + 1) + 3, 0,
                                                             kButtonWidth, kButtonHeight});
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    save->setToolTip(saveText);
    connect(save, &QPushButton::clicked, this, &PreviewForm::SaveImageRequested);
    // QRect::right() is the last pixel inside, hence the + 1: 81 + 25 - 1 + 1 = 106.
    zoomBox_->setFixedSize(save->geometry().right() + 1, kButtonHeight);
}

// The margins and the bar do not grow with the zoom. A page of 240 by 320 at zoom 2 would need 490
// by 672.
QSize PreviewForm::WindowSize(int zoom) const {
    return {pageSize_.width() * zoom + 2 * kSideMargin,
            kTopBarHeight + pageSize_.height() * zoom + kBottomMargin};
}

bool PreviewForm::ZoomFits(int zoom) const {
    if (zoom < 1 || zoom > kMostZoom)
        return false;
    // Zoom 1 is accepted whatever the screen size, so there is a zoom to fall back to. With no
    // screen known, the others in range pass too.
    if (zoom == 1 || !screen())
        return true;
    // The room taken by the title bar and borders, which is zero while the window has no frame
    // yet.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize available = screen()->availableGeometry().size();
    const QSize needed = WindowSize(zoom) + frame;
    return needed.width() <= available.width() && needed.height() <= available.height();
}

bool PreviewForm::SetZoom(int zoom) {
    if (!ZoomFits(zoom)) {
        LayOut(); // a button clicked stays as it was
        return false;
    }
    zoom_ = zoom;
    // Needed even when the zoom is unchanged: clicking the checked button of the current zoom has
    // unchecked it, and LayOut checks it again.
    LayOut();
    if (isVisible() && parentWidget())
        PlaceBesidePreview(*parentWidget(), *this);
    return true;
}

// A refused zoom is stepped over, so from 1 upwards it tries 2 and then 3. If none is accepted, or
// the end is already reached, zoom_ stays as it was.
void PreviewForm::StepZoom(int step) {
    for (int zoom = zoom_ + step; zoom >= 1 && zoom <= kMostZoom; zoom += step)
        if (SetZoom(zoom))
            return;
}

void PreviewForm::LayOut() {
    // Comes first because the bar and the zoom box are placed from width().
    setFixedSize(WindowSize(zoom_));
    bar_->setGeometry(0, 0, width(), kTopBarHeight);
    for (PreviewSurface* surface : surfaces_)
        surface->SetZoom(zoom_);
    // The zoom buttons stand right of the widest scale name, where the bar has room for them.
    int widest = 0;
    const QFontMetrics metrics(bar_->font());
    // Measures the widest name rather than the current one, so the zoom box does not come and go
    // as the scale changes.
    for (size_t k = 1; k <= size_t(kLastPreviewScale); ++k)
        widest = std::max(widest, metrics.horizontalAdvance(Text(ScaleNames[k])));
    const int left = width() - kSideMargin - zoomBox_->width();
    zoomBox_->move(left, 1);
    // With a box 106 wide, left is width - 111 and must reach 204 + widest + 5, so the box shows
    // once the window is at least 320 + widest wide. The menu and the keys work without it.
    zoomBox_->setVisible(left >= kScaleLabelLeft + widest + kSideMargin);
    for (int zoom = 1; zoom <= kMostZoom; ++zoom) {
        // The current zoom stays enabled even if it no longer fits, for instance after a move to a
        // smaller screen.
        const bool fits = zoom == zoom_ || ZoomFits(zoom);
        zoomButtons_[size_t(zoom - 1)]->setChecked(zoom == zoom_);
        zoomButtons_[size_t(zoom - 1)]->setEnabled(fits);
        zoomActions_[size_t(zoom - 1)]->setChecked(zoom == zoom_);
        zoomActions_[size_t(zoom - 1)]->setEnabled(fits);
    }
}

PreviewSurface& PreviewForm::Surface(pelvar::PreviewPage page) const {
    return *surfaces_[size_t(Index(page))];
}

void PreviewForm::OnNextPageClicked() {
    ShowPage(PageAfter(page_, 1));
}

void PreviewForm::OnPreviousPageClicked() {
    ShowPage(PageAfter(page_, -1));
}

// The scale index falls as the map is enlarged, so "+" steps down towards 1 and "-" steps up.
void PreviewForm::OnLargerScaleClicked() {
    ChangeScale(-1);
}

void PreviewForm::OnSmallerScaleClicked() {
    ChangeScale(1);
}

void PreviewForm::ShowPage(pelvar::PreviewPage page) {
    // Runs while page_ still names the old page. Hiding before showing leaves the surface visible
    // even if the same page is passed again.
    Surface(page_).hide();
    Surface(page).show();
    page_ = page;
    pageLabel_->setText(Text(PreviewPageNames[size_t(page)]));
    emit RedrawRequested();
}

void PreviewForm::ChangeScale(int step) {
    // Writes through the reference, so the editor's own scale changes before the redraw is
    // requested.
    scale_ = std::clamp(scale_ + step, 1, kLastPreviewScale);
    UpdateScaleLabel();
    emit RedrawRequested();
}

// The window is not told when the referenced scale is changed elsewhere; calling this brings the
// label and buttons up to date. The clamp guards only the table lookup and leaves scale_ alone.
void PreviewForm::UpdateScaleLabel() {
    scaleLabel_->setText(Text(ScaleNames[size_t(std::clamp(scale_, 1, kLastPreviewScale))]));
    scaleLabel_->adjustSize();
    plus_->setEnabled(scale_ != 1);
    minus_->setEnabled(scale_ != kLastPreviewScale);
}

void PreviewForm::ShowRestored() {
    // Clears just the minimised bit and keeps the other window states.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

// Spontaneous events come from the window system. A close() made by the program is not
// spontaneous, so it goes through.
void PreviewForm::closeEvent(QCloseEvent* event) {
    // The window lives as long as its file is open; the user cannot close it.
    if (event->spontaneous())
        event->ignore();
}

} // namespace pelvar
