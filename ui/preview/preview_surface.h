#pragma once

#include "render/drawn_objects.h"

#include <QImage>
#include <QWidget>

#include <vector>

namespace pelvar {

// What the preview tells of an object of its page: the tooltip that names it and its catalogue
// entry.
struct PageObject {
    QString tip;
    int entry = 0;
};

// One page surface of the preview window. It shows the image of its last redraw and repaints
// from it, so a covered window loses nothing; zoomed, each pixel of the image becomes a square
// of zoom x zoom screen pixels, never smoothed. Under the mouse it names the object of the page
// there, and a click on one tells which (ObjectClicked).
class PreviewSurface : public QWidget {
    Q_OBJECT
public:
    PreviewSurface(QWidget* parent, const QString& name, QSize size);

    const QImage& Image() const { return image_; }
    void SetImage(QImage image);
    // What the last redraw painted, with what to tell of each (objects[k] of drawn[k]).
    void SetObjects(DrawnObjects drawn, std::vector<PageObject> objects);
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }

    // The object seen at a point of the widget, or null.
    const PageObject* ObjectAt(QPoint point) const;

signals:
    void ObjectClicked(int entry);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowTipAt(QPoint point, QPoint globalPoint);

    QImage image_;
    int zoom_ = 1;
    DrawnObjects drawn_;
    std::vector<PageObject> objects_;
};

} // namespace pelvar
