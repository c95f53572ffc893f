// Test failures name Qt values as a reader writes them, not as their bytes.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <ostream>

inline void PrintTo(const QColor& color, std::ostream* os) {
    *os << color.name().toStdString();
}

inline void PrintTo(const QPoint& point, std::ostream* os) {
    *os << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "(" << rect.left() << ", " << rect.top() << ") to (" << rect.right() << ", "
        << rect.bottom() << ")";
}
