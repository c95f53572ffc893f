/*
 * Finds the polyline section by scanning forward for its header, then backward for its end.
 */
#include "core/writing/polyline_window.h"

#include "core/model/text.h"

namespace pelvar {

ItemWindow PolylineWindow(const ItemList& lines) {
    ItemWindow window{0, lines.size()};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (UpperCase(lines[i].Key()) == "POLYLINES") {
            window.begin = i + 1;
            break;
        }
    }
    // Stopping at window.begin keeps begin <= end: with POINTS at 2 and POLYLINES at 5 of 9 items,
    // the window is [6, 9).
    for (size_t i = lines.size(); i > window.begin; --i) {
        if (UpperCase(lines[i - 1].Key()) == "POINTS") {
            window.end = i - 1;
            break;
        }
    }
    return window;
}

} // namespace pelvar
