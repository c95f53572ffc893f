#include "ui/preview/preview_surface.h"

#include "render/drawing_color.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace pelvar {

namespace {

// How far from a thin line, in pixels of the page, the mouse still points at it.
constexpr double kReach = 2;

} // namespace

PreviewSurface::PreviewSurface(QWidget* parent, const QString& name, QSize size)
    : QWidget(parent), image_(size, QImage::Format_RGB32) {
    setObjectName(name);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // a shown tooltip follows the mouse from object to object
    // Until its first redraw a surface shows the plain panel colour.
    image_.fill(ButtonFaceColor());
}

void PreviewSurface::SetImage(QImage image) {
    image_ = std::move(image);
    update();
}

void PreviewSurface::SetObjects(DrawnObjects drawn, std::vector<PageObject> objects) {
    drawn_ = std::move(drawn);
    objects_ = std::move(objects);
}

void PreviewSurface::SetZoom(int zoom) {
    zoom_ = zoom;
    setFixedSize(image_.size() * zoom);
    update();
}

const PageObject* PreviewSurface::ObjectAt(QPoint point) const {
    // The middle of the page pixel under the point.
    const QPointF onPage((point.x() / zoom_) + 0.5, (point.y() / zoom_) + 0.5);
    const DrawnObject* seen = pelvar::ObjectAt(drawn_, onPage, kReach);
    if (!seen)
        return nullptr;
    const size_t k = size_t(seen - drawn_.data());
    return k < objects_.size() ? &objects_[k] : nullptr;
}

void PreviewSurface::ShowTipAt(QPoint point, QPoint globalPoint) {
    if (const PageObject* object = ObjectAt(point))
        QToolTip::showText(globalPoint, object->tip, this);
    else
        QToolTip::hideText();
}

bool PreviewSurface::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto& help = static_cast<const QHelpEvent&>(*event);
        ShowTipAt(help.pos(), help.globalPos());
        return true;
    }
    return QWidget::event(event);
}

void PreviewSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Whole pixels of the page, each drawn as a square: what the navigator would show, larger.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(event->rect());
    painter.scale(zoom_, zoom_);
    painter.drawImage(0, 0, image_);
}

void PreviewSurface::mouseMoveEvent(QMouseEvent* event) {
    if (QToolTip::isVisible())
        ShowTipAt(event->position().toPoint(), event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void PreviewSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        if (const PageObject* object = ObjectAt(event->position().toPoint()))
            emit ObjectClicked(object->entry);
    QWidget::mousePressEvent(event);
}

} // namespace pelvar
