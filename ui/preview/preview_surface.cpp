#include "ui/preview/preview_surface.h"

#include "render/drawing_color.h"

#include <QPaintEvent>
#include <QPainter>

namespace pelvar {

PreviewSurface::PreviewSurface(QWidget* parent, const QString& name, QSize size)
    : QWidget(parent), image_(size, QImage::Format_RGB32) {
    setObjectName(name);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Until its first redraw a surface shows the plain panel colour.
    image_.fill(ButtonFaceColor());
}

void PreviewSurface::SetImage(QImage image) {
    image_ = std::move(image);
    update();
}

void PreviewSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

} // namespace pelvar
