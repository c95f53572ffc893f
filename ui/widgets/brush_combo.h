#pragma once

#include <QImage>

#include <vector>

class QComboBox;

namespace pelvar {

// Rebuilds the brush picker from the pictures in use: item v + 2 stands for brush value v
// (-2 no fill, -1 the polygon's colour, 0 and up a pattern).
void FillBrushCombo(QComboBox& combo, const std::vector<QImage>& images);

} // namespace pelvar
