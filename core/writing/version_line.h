#pragma once

#include "core/model/item.h"

#include <string_view>

namespace pelvar {

// Gives a converted file its new version: every item whose key and value text, spaces removed,
// read "NAVITELSKINVERSION" + from in upper case (files often carry both a "NAVITEL" header and a
// "NAVITELSKINVERSION" line, and neither may go on naming the old version). A "NAVITEL" header
// gets the value text "Skin Version " + to; any other spelling keeps its own words and has its last
// digit changed, so that it still reads as a version line. from and to are "1.1", "1.2" or "1.3".
void SetVersionLine(ItemList& lines, std::string_view from, std::string_view to);

} // namespace pelvar
