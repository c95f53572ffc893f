#pragma once

#include <QImage>
#include <QWidget>

namespace pelvar {

// One page surface of the preview window. It shows the image of its last redraw and repaints
// from it, so a covered window loses nothing.
class PreviewSurface : public QWidget {
public:
    PreviewSurface(QWidget* parent, const QString& name, QSize size);

    const QImage& Image() const { return image_; }
    void SetImage(QImage image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace pelvar
