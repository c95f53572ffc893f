/*
 * Lists the widgets Tab should stop at in the order the layouts hold them, and finds the next or
 * previous usable one. Hidden and disabled stops are listed too and skipped only when moving, so a
 * list stays valid when they change state.
 */
#include "ui/main_window/tab_order.h"

#include <QLayout>
#include <QWidget>

namespace pelvar {

namespace {

void CollectStops(const QLayout& layout, std::vector<QWidget*>& stops) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (const QLayout* inner = item->layout()) {
            CollectStops(*inner, stops);
            continue;
        }
        QWidget* widget = item->widget();
        if (!widget)
            continue;
        // A proxy stands in for its widget. A widget with a layout gives its parts, not itself.
        if (widget->focusProxy())
            stops.push_back(widget->focusProxy());
        else if (widget->layout())
            CollectStops(*widget->layout(), stops);
        else if (widget->focusPolicy() & Qt::TabFocus)
            stops.push_back(widget);
    }
}

bool Usable(const QWidget* stop) {
    return stop->isVisible() && stop->isEnabled();
}

// A stop holds the focus itself or through a part of it (a spin box's line edit).
bool Holds(const QWidget* stop, const QWidget* focus) {
    return focus && (stop == focus || stop->isAncestorOf(focus));
}

} // namespace

std::vector<QWidget*> TabStopsAsLaid(QWidget& owner) {
    std::vector<QWidget*> stops;
    if (owner.layout())
        CollectStops(*owner.layout(), stops);
    return stops;
}

QWidget* NextTabStop(const std::vector<QWidget*>& stops, const QWidget* focus, bool next) {
    const int count = static_cast<int>(stops.size());
    int current = -1;
    for (int i = 0; i < count; ++i)
        if (Holds(stops[size_t(i)], focus))
            current = i;
    const int step = next ? 1 : -1;
    // With the focus outside the stops, the search begins just off either end: forward tries 0
    // first, back tries count - 1.
    int at = current >= 0 ? current : (next ? -1 : count);
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the index from going negative: of 3 stops, back from 0 gives 2. The
        // last try is the current stop itself.
        at = (at + step + count) % count;
        if (Usable(stops[size_t(at)]))
            return stops[size_t(at)];
    }
    return nullptr;
}

} // namespace pelvar
