/*
 * Finds the folder of the catalogue files from where the program itself lies, not from the working
 * directory.
 */
#include "cli/data_dir.h"

#include <filesystem>

namespace pelvar::cli {

namespace fs = std::filesystem;

namespace {

bool HoldsCatalogue(const fs::path& dir) {
    for (const char* name : {"11.ini", "12.ini", "13.ini", "14.ini"}) {
        // With an error_code, a missing or unreadable path counts as "no" instead of throwing.
        std::error_code error;
        if (fs::is_regular_file(dir / name, error))
            return true;
    }
    return false;
}

} // namespace

std::string WithTrailingSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

fs::path ProgramDir() {
    // On Linux this link names the running executable; read_symlink throws filesystem_error when
    // it fails.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string DefaultDataDir() {
    const fs::path programDir = ProgramDir();
    const fs::path installed = (programDir / ".." / "share" / "pelvar").lexically_normal();
    // The program's own folder also wins when neither holds a catalogue. For a program in
    // /usr/bin, installed is /usr/share/pelvar.
    const fs::path& dir =
        !HoldsCatalogue(programDir) && HoldsCatalogue(installed) ? installed : programDir;
    return WithTrailingSlash(dir.string());
}

} // namespace pelvar::cli
