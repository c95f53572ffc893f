/*
 * Finds the running program's folder through Linux's /proc/self/exe link and starts the data
 * search there.
 */
#include "cli/data_dir.h"

#include "core/model/data_dir.h"

namespace pelvar::cli {

std::filesystem::path ProgramDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string DefaultDataDir() {
    return FindDataDir(ProgramDir());
}

} // namespace pelvar::cli
