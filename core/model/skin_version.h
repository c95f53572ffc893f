#pragma once

#include <string_view>

namespace pelvar {

// The keyword of the line that names a skin file's version ("NAVITELSKINVERSION 1.3"), as the
// line reads once its spaces are removed and its letters upper-cased.
inline constexpr std::string_view kVersionKeyword = "NAVITELSKINVERSION";

// The versions Pelvar reads and writes, 1.1 to 1.4, as the numbers 11 to 14.
inline constexpr int kFirstSkinVersion = 11;
inline constexpr int kLastSkinVersion = 14;

} // namespace pelvar
