#pragma once

#include <filesystem>
#include <string>

namespace pelvar::cli {

// The folder of the running program, where it looks for what it needs before its installed places.
std::filesystem::path ProgramDir();

// The folder of the catalogue and tree layout files when --data is not given, found from the
// program's folder as the editor finds it (FindDataDir).
std::string DefaultDataDir();

} // namespace pelvar::cli
