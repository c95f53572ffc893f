#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvar {

// The bytes of a file, or nothing when it cannot be opened or read. path is UTF-8.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Lines of a text that ends them in CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace pelvar
