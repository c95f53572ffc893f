#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>

#include <array>
#include <string_view>

namespace pelvar {

// Tahoma where the machine has it, else the system's sans-serif.
QString LabelFontFamily();

// The letter outlines of a cp1251 text in bold type of this em size in pixels, the top left of its
// box at the origin. Built once per text and size: the glyph outlines take the most time of a
// redraw.
const QPainterPath& TextOutline(std::string_view cp1251, int pixelSize);

// What the label layout measures with the regular font of an em size in points: the width of the
// box measured around each single character and around a whole text, and the height of "Yy".
// A measured box holds the text's advance and a sixth of the em on either side.
class LetterMetrics {
public:
    // Measuring every character takes longer than a whole redraw: one table per size.
    static const LetterMetrics& OfSize(int pointSize);

    explicit LetterMetrics(int pointSize);

    // W[c]: the rounded width of the box of the single character c; 0 below code 32.
    int Width(unsigned char c) const { return widths_[c]; }
    // The rounded width of the box of the whole text; 0 for an empty text.
    int TextWidth(std::string_view cp1251) const;
    double LineHeight() const { return lineHeight_; }

private:
    QFont font_;
    double padding_ = 0;
    double lineHeight_ = 0;
    std::array<int, 256> widths_{};
};

} // namespace pelvar
