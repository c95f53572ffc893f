#pragma once

#include <string>
#include <string_view>

namespace pelvar {

// Whether a word of a value is of the kind its place asks for, as skin files write them.

// Six hexadecimal digits or a colour name of the colour table, either letter case; "none" as
// well where the place allows no colour.
bool IsColourWord(std::string_view word, bool noneAllowed);
// A decimal integer.
bool IsNumberWord(std::string_view word);
// Pixels ("3"), or pixels, "/", metres and "m" ("3/10m"), both decimal.
bool IsWidthWord(std::string_view word);
// One of the line style words, letter case ignored.
bool IsStyleWord(std::string_view word);
// "small" or "medium", letter case ignored.
bool IsFontSizeWord(std::string_view word);
// "true" or "false", letter case ignored.
bool IsFlagWord(std::string_view word);

// The pixels of a width word: the text before its first "/", all of it when it has none.
std::string WidthPixels(std::string_view word);

} // namespace pelvar
