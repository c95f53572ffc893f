#pragma once

#include "core/item.h"

#include <string_view>

namespace pelvar {

// Gives a converted file its new version: the first item whose key and value text, spaces
// removed, read "NAVITELSKINVERSION" + from in upper case. A "NAVITEL" header line gets the value
// text "Skin Version " + to; any other spelling of the version line keeps its own words and has
// its last digit changed, so the converted file names its version the way it was read. from and
// to are "1.1", "1.2" or "1.3".
void SetVersionLine(ItemList& lines, std::string_view from, std::string_view to);

} // namespace pelvar
