#include "core/model/text_file.h"

#include "core/model/line_reader.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace pelvar {

std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Reading through the stream turns a failing read (a folder, a device error) into badbit.
    std::string bytes;
    // Room for the whole file at once spares the copies of a growing buffer; a file without a
    // size (a pipe) grows as it is read.
    std::error_code noSize;
    const auto size = std::filesystem::file_size(path, noSize);
    if (!noSize)
        bytes.reserve(static_cast<size_t>(size));
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    LineReader reader(text);
    for (std::string_view line; reader.Next(line);)
        lines.emplace_back(line);
    return lines;
}

} // namespace pelvar
