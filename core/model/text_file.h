#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvar {

// The largest file the programs read: far beyond any skin, catalogue, tree layout or brush strip,
// and small enough that reading one and the model made from it fit in the memory of a desktop.
inline constexpr uint64_t kFileSizeLimit = uint64_t{1} << 30;
inline constexpr const char* kFileSizeLimitText = "1 ГБ";

// The bytes of the regular file at path (UTF-8), or nothing when it cannot be opened or read, is
// no regular file (a FIFO would block the program, a device or a folder holds no text) or is
// larger than kFileSizeLimit (refused before a byte is read). reason, when given, receives why,
// in Russian; error the system's error number (EFBIG for a file too large, ENXIO for one that is
// no regular file).
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* reason = nullptr,
                                         int* error = nullptr);

// Lines of a text that ends them in CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace pelvar
