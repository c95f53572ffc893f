#pragma once

#include "core/model/errors.h"
#include "core/model/letter_case.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelvar {

// UpperChar (letter_case.h) for a whole text, and texts equal but for letter case.
std::string UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// Conversions at the edges: the model keeps cp1251 bytes, the user sees UTF-8.
// Characters code page 1251 lacks become '?'.
std::string Cp1251ToUtf8(std::string_view text);
// Cp1251ToUtf8 onto the end of out, for texts made by the million.
void AppendCp1251ToUtf8(std::string& out, std::string_view text);
std::string Utf8ToCp1251(const std::string& text);

// An optional sign and decimal digits, within 32 bits.
std::optional<int32_t> ParseDecimal(std::string_view text);
// As ParseDecimal, or "$" and up to eight hexadecimal digits (a 32-bit pattern: "$FFFFFFFF" is -1).
std::optional<int32_t> ParseInteger(std::string_view text);
// "true" or "false" in any letter case, or an integer as ParseInteger reads it (0 is false).
std::optional<bool> ParseBoolean(std::string_view text);
// Lower-case hexadecimal digits of the 32-bit pattern of code, without leading zeros, as codes
// are written.
std::string LowerHex(uint32_t code);
// What the conversion error says of a word that is no integer, after the word in quotes.
inline constexpr std::string_view kNotAnInteger = "не является целым числом";
// As ParseInteger, throwing the conversion error that ends a command.
int32_t ToInteger(std::string_view text);

} // namespace pelvar
