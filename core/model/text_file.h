#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvar {

// The bytes of the regular file at path (UTF-8), or nothing when it cannot be opened or read or is
// no regular file: a FIFO would block the program, a device or a folder holds no text. reason,
// when given, receives why, in Russian.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* reason = nullptr);

// Lines of a text that ends them in CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace pelvar
