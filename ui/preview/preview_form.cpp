#include "ui/preview/preview_form.h"

#include "core/model/tables.h"
#include "ui/preview/preview_surface.h"
#include "ui/widgets/look.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace pelvar {

namespace {

constexpr int kTopBarHeight = 25;
constexpr int kSideMargin = 5;
constexpr int kBottomMargin = 7;
constexpr int kLastScale = 29; // the zoom stops before row 30, "и меньше"

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

int Index(pelvar::PreviewPage page) {
    return int(page) - 1;
}

pelvar::PreviewPage PageAfter(pelvar::PreviewPage page, int step) {
    return pelvar::PreviewPage((Index(page) + step + 3) % 3 + 1);
}

} // namespace

PreviewForm::PreviewForm(QWidget* owner, bool vga, int& scale)
    // A tool window of the main window: a title and no buttons, and window managers that draw a
    // minimise button anyway (openbox) minimise and restore it with the main window.
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), scale_(scale) {
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Просмотр"));
    setFont(EditorFont());
    const QSize surfaceSize = PageSize(vga);
    setFixedSize(surfaceSize.width() + 2 * kSideMargin,
                 kTopBarHeight + surfaceSize.height() + kBottomMargin);
    BuildTopBar();
    const std::array<const char*, 3> names = {"pMap", "pRoute", "pSatell"};
    for (size_t k = 0; k < names.size(); ++k) {
        surfaces_[k] = new PreviewSurface(this, QString::fromLatin1(names[k]), surfaceSize);
        surfaces_[k]->move(kSideMargin, kTopBarHeight);
        surfaces_[k]->setVisible(k == 0);
    }
    UpdateScaleLabel();
}

void PreviewForm::BuildTopBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setGeometry(0, 0, width(), kTopBarHeight);
    QFont bold = font();
    bold.setBold(true);
    bar->setFont(bold);
    auto button = [bar](const char* name, const QString& text, QRect place) {
        auto* b = new QPushButton(text, bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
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
    scaleLabel_->move(204, 6);
    connect(forward, &QPushButton::clicked, this, &PreviewForm::OnNextPageClicked);
    connect(back, &QPushButton::clicked, this, &PreviewForm::OnPreviousPageClicked);
    connect(plus_, &QPushButton::clicked, this, &PreviewForm::OnLargerScaleClicked);
    connect(minus_, &QPushButton::clicked, this, &PreviewForm::OnSmallerScaleClicked);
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

void PreviewForm::OnLargerScaleClicked() {
    ChangeScale(-1);
}

void PreviewForm::OnSmallerScaleClicked() {
    ChangeScale(1);
}

void PreviewForm::ShowPage(pelvar::PreviewPage page) {
    Surface(page_).hide();
    Surface(page).show();
    page_ = page;
    pageLabel_->setText(Text(PreviewPageNames[size_t(page)]));
    emit RedrawRequested();
}

void PreviewForm::ChangeScale(int step) {
    scale_ = std::clamp(scale_ + step, 1, kLastScale);
    UpdateScaleLabel();
    emit RedrawRequested();
}

void PreviewForm::UpdateScaleLabel() {
    scaleLabel_->setText(Text(ScaleNames[size_t(std::clamp(scale_, 1, kLastScale))]));
    scaleLabel_->adjustSize();
    plus_->setEnabled(scale_ != 1);
    minus_->setEnabled(scale_ != kLastScale);
}

void PreviewForm::ShowRestored() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

void PreviewForm::closeEvent(QCloseEvent* event) {
    // The window lives as long as its file is open; the user cannot close it.
    if (event->spontaneous())
        event->ignore();
}

} // namespace pelvar
