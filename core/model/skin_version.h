#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelvar {

// The keyword of the line that names a skin file's version ("NAVITELSKINVERSION 1.3"), as the
// line reads once its spaces are removed and its letters upper-cased.
inline constexpr std::string_view kVersionKeyword = "NAVITELSKINVERSION";
// The key of the header line that some files carry besides it ("NAVITEL Skin Version 1.3").
inline constexpr std::string_view kHeaderKeyword = "NAVITEL";

// The versions Pelvar reads and writes, 1.1 to 1.4, as the numbers 11 to 14.
inline constexpr int kFirstSkinVersion = 11;
inline constexpr int kLastSkinVersion = 14;

// A version number as files and messages write it: "1.3" for 13.
std::string VersionName(int version);

// The text, its spaces removed and upper-cased, when it holds the version keyword; none when not.
std::optional<std::string> VersionKeywordText(std::string_view text);

// The version the first line holding the version keyword spells: 11 to 14 for 1.1 to 1.4, any
// other two-digit number as well, -1 when the text has no usable version line. Throws PelvarError
// when the two characters of the version do not make an integer ("A.B"); path, when given, names
// the file in the message.
int SkinVersionOfText(std::string_view text, const std::string& path = "");

} // namespace pelvar
