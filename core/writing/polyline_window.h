#pragma once

#include "core/model/item.h"

#include <cstddef>

namespace pelvar {

// The polyline items of a list being converted, [begin, end): from the item after the first
// "POLYLINES" header (the list's start when there is none) up to the last "POINTS" header after it
// (the list's end when there is none). Keys compared in upper case.
struct ItemWindow {
    size_t begin = 0;
    size_t end = 0;
};

ItemWindow PolylineWindow(const ItemList& lines);

} // namespace pelvar
