#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelvar {

// How a message names the file it speaks of, and the line when it names one: `Файл "NAME"`,
// `Файл "NAME", строка N`; a file without a name is `Файл`, with a line `Строка N`.
std::string FilePlace(std::string_view file, std::optional<size_t> line = std::nullopt);

// The same for a file of a kind the message names: `Файл каталога параметров "NAME"` for the
// kind "каталога параметров".
std::string FilePlaceOfKind(std::string_view kind, std::string_view file);

// A sentence about a file: `Файл "NAME": what.`, or `В файле what.` when the file has no name.
std::string FileSentence(std::string_view file, std::string_view what);

} // namespace pelvar
