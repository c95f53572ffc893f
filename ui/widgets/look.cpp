/*
 * Supplies the shared look of the widgets: a font, a focus frame made with a style sheet, and an
 * icon painted in memory. The font lookup and the pixmap need a running QGuiApplication.
 */
#include "ui/widgets/look.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace pelvar {

QFont EditorFont(int pointSize) {
    const QString tahoma = QStringLiteral("Tahoma");
    if (QFontDatabase::families().contains(tahoma))
        return QFont(tahoma, pointSize);
    // The panels are laid out for Tahoma's narrow letters; a wider sans-serif is condensed.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(pointSize);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void FrameFocus(QWidget& view) {
    // The selector uses the view's run-time class name. Setting the sheet replaces one the view
    // already had.
    view.setStyleSheet(QStringLiteral("%1:focus { border: 1px solid palette(highlight); }")
                           .arg(QString::fromLatin1(view.metaObject()->className())));
}

QIcon BuiltInIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), 1));
    painter.setBrush(QColor(0xE8, 0xF0, 0xD8));
    // The half-pixel offset puts the 1-pixel outline on whole pixels, 1 to 2 on the left.
    painter.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
    QPainterPath road;
    road.moveTo(4, 26);
    road.cubicTo(12, 24, 10, 10, 28, 6);
    painter.setBrush(Qt::NoBrush);
    // The same curve is stroked twice, and the wide orange must come first or it would cover the
    // white dashes.
    painter.setPen(QPen(QColor(0xFF, 0x88, 0x00), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(road);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawPath(road);
    return QIcon(pixmap);
}

} // namespace pelvar
