/*
 * Makes up names for unfinished saves and clears a folder of files left under such names. The
 * sweep tests a name's form first and opens only entries that pass; one failed check keeps the
 * file.
 */
#include "core/writing/save_temporaries.h"

#include "core/model/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>

namespace pelvar {
namespace {

constexpr std::string_view kPrefix = ".pelvar-";
constexpr std::string_view kSuffix = ".tmp";
constexpr size_t kDigits = 8;

bool IsTemporaryName(std::string_view name) {
    // The length is 8 + 8 + 4 = 20, so the digits lie exactly between prefix and suffix.
    if (name.size() != kPrefix.size() + kDigits + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix))
        return false;
    for (const char c : name.substr(kPrefix.size(), kDigits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The file is ours, regular, still under that name, and its lock can be taken: its save is gone.
bool IsLeftover(int dir, const char* name) {
    // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps a FIFO from holding up
    // the sweep.
    const UniqueFd file(
        ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat opened {};
    struct stat named {};
    // LOCK_NB fails at once while a running save holds the lock. The name is looked up again after
    // locking, since the file may have been renamed since it was opened.
    return file.IsOpen() && ::fstat(file.Get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
           opened.st_uid == ::geteuid() && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 &&
           ::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

} // namespace

std::string TemporaryName(const std::string& folder) {
    static std::mt19937 random{std::random_device{}()};
    char digits[kDigits + 1];
    // Zero padding keeps the length IsTemporaryName expects: 255 becomes 000000ff.
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
    return folder + std::string(kPrefix) + digits + std::string(kSuffix);
}

void RemoveLeftoverTemporaries(const std::string& folder) {
    DIR* const listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = ::readdir(listing))
        if (IsTemporaryName(entry->d_name) && IsLeftover(::dirfd(listing), entry->d_name))
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
    ::closedir(listing);
}

} // namespace pelvar
