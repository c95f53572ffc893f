#pragma once

#include <filesystem>
#include <string>

namespace pelvar::cli {

// The folder of the running program, where it looks for what it needs before its installed places.
std::filesystem::path ProgramDir();

// The folder of the catalogue and tree layout files when --data is not given: the program's own
// folder, else ../share/pelvar beside it (an installed program), with a trailing '/'.
std::string DefaultDataDir();

std::string WithTrailingSlash(std::string dir);

} // namespace pelvar::cli
