#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <string>
#include <vector>

namespace pelvar {

// How one area object is painted; colours are RRGGBB texts.
struct TPaintPolygon {
    std::string fillColor;
    std::string edgeColor;
    int brush = -1; // -2 no fill, -1 the fill colour only, 0 and up a pattern over it
    std::string labelFill;
    std::string labelEdge;
    int fontSize = 0;   // em size of the label in pixels
    std::string text;   // the label, cp1251
    QPoint labelOffset; // from the first point to the label's top left
};

// The polygon with straight edges, filled by its brush (pattern picture brush + 1 of
// brushImages), its 1-pixel outline, then its label.
void PaintPolygon(QPainter& painter, const std::vector<QPoint>& points, const TPaintPolygon& look,
                  const std::vector<QImage>& brushImages);

// The same with the closed cardinal spline through the points as its outline.
void PaintCurvedPolygon(QPainter& painter, const std::vector<QPoint>& points,
                        const TPaintPolygon& look, const std::vector<QImage>& brushImages);

} // namespace pelvar
