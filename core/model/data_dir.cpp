/*
 * Chooses the folder to read catalogue files from by testing which candidate holds one for at
 * least one skin version.
 */
#include "core/model/data_dir.h"

#include "core/model/catalogue.h"
#include "core/model/skin_version.h"

namespace pelvar {

namespace fs = std::filesystem;

namespace {

bool HoldsCatalogue(const fs::path& dir) {
    for (int version = kFirstSkinVersion; version <= kLastSkinVersion; ++version) {
        std::error_code error;
        // CatalogueFileName appends the version straight to the folder, hence AsDataDir first.
        // With the error argument, a path that cannot be examined counts as no file instead of
        // throwing, and the next version is tried.
        if (fs::is_regular_file(CatalogueFileName(AsDataDir(dir.string()), version), error))
            return true;
    }
    return false;
}

} // namespace

std::string AsDataDir(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string FindDataDir(const fs::path& programDir) {
    // The build hands over the installed folder's place relative to the programs' own.
    const fs::path installed = (programDir / PELVAR_DATA_FROM_PROGRAM).lexically_normal();
    const fs::path& dir =
        !HoldsCatalogue(programDir) && HoldsCatalogue(installed) ? installed : programDir;
    return AsDataDir(dir.string());
}

} // namespace pelvar
