#pragma once

#include <string>

namespace pelvar::bench {

// A skin of version 11 to 14 of exactly lineCount lines (CR LF, code page 1251), the same text for
// the same arguments: a general part of the catalogue's parameters (names from the catalogue in
// dataDir) and of parameters no catalogue knows, then the three sections. It holds what real files
// hold, at a size no real file reaches: line-end and whole-line comments, empty lines, TABs and
// runs of spaces between words, repeated names and codes (the later line wins), code ranges,
// neighbouring codes of equal definitions, and in version 1.4 several scale lines per polyline.
std::string SyntheticSkin(int version, int lineCount, const std::string& dataDir);

} // namespace pelvar::bench
