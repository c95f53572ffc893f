#pragma once

#include <string>

namespace pelvar::bench {

// What the lines of a synthetic skin repeat: Repeated holds what real files hold, most lines of a
// large one replaced by later lines of their key; Distinct gives every line a key of its own and
// no comment or empty lines, so that reading keeps every line as an item.
enum class SkinLines { Repeated, Distinct };

// A skin of version 11 to 14 of exactly lineCount lines (CR LF, code page 1251), the same text for
// the same arguments: a general part of the catalogue's parameters (names from the catalogue in
// dataDir) and of parameters no catalogue knows, then the three sections. It holds what real files
// hold, at a size no real file reaches: line-end and whole-line comments, empty lines, TABs and
// runs of spaces between words, repeated names and codes (the later line wins), code ranges,
// neighbouring codes of equal definitions, and in version 1.4 several scale lines per polyline.
// With SkinLines::Distinct the sections hold each code once (1.4 polylines each code and scale) up
// to a part of the lines, and the general part parameters of distinct names for the rest.
std::string SyntheticSkin(int version, int lineCount, const std::string& dataDir,
                          SkinLines lines = SkinLines::Repeated);

} // namespace pelvar::bench
