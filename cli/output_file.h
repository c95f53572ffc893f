#pragma once

#include <string>
#include <string_view>

namespace pelvar::cli {

// Writes what a command made to -o output: to standard output for "-", else through the safe
// writer, as the editor saves. Throws PelvarError naming the file (or standard output) and why.
void WriteOutput(const std::string& output, std::string_view bytes);

} // namespace pelvar::cli
