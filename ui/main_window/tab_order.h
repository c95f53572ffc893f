#pragma once

#include <vector>

class QWidget;

namespace pelvar {

// The controls of owner that Tab stops at, in the order its layouts show them: top to bottom,
// left to right, group boxes entered. A control that hands its focus to another (the style and
// font-size choosers) stands for that one.
std::vector<QWidget*> TabStopsAsLaid(QWidget& owner);

// The stop after (next) or before the one that holds focus, among those that are visible and
// enabled, going round; the first or last such stop when none holds it; null when none is usable.
QWidget* NextTabStop(const std::vector<QWidget*>& stops, const QWidget* focus, bool next);

} // namespace pelvar
