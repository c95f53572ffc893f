/*
 * Names, marks and clears away the hidden files a save works in. A fresh name is a fixed prefix,
 * eight random hex digits and a suffix; the mark stores that name, without its folder, in an
 * extended attribute of the file. The clean-up walks a folder, sifts entries by the form of their
 * names, and only then opens a candidate to compare mark, owner, links and lock. A failed check
 * leaves the file where it is.
 */
#include "core/writing/save_temporaries.h"

#include "core/model/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>

namespace pelvar {
namespace {

constexpr std::string_view kPrefix = ".pelvar-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::string_view kKeptCopySuffix = ".bak";
constexpr size_t kDigits = 8;
// 8 + 8 + 4 = 20 characters. A kept copy's name is just as long, so its ".bak" ending alone keeps
// it out of the clean-up.
constexpr size_t kNameSize = kPrefix.size() + kDigits + kSuffix.size();
// The user namespace is the one an unprivileged program may write on its own files.
const char* const kMark = "user.pelvar.save";

bool IsTemporaryName(std::string_view name) {
    // The length test comes first, so the prefix, digits and suffix cannot overlap.
    if (name.size() != kNameSize || !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return false;
    for (const char c : name.substr(kPrefix.size(), kDigits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::string_view BaseName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The file carries the mark of this name: a copy or a renamed leftover does not.
bool CarriesMarkOf(int fd, std::string_view name) {
    char value[kNameSize + 1];
    // A missing attribute, or one longer than the buffer, gives -1 and counts as no mark.
    const ssize_t size = ::fgetxattr(fd, kMark, value, sizeof value);
    return size >= 0 && std::string_view(value, static_cast<size_t>(size)) == name;
}

// The file is ours, regular, marked for this name, has no other name, is still under that name,
// and its lock can be taken: its save is gone.
bool IsLeftover(int dir, const char* name) {
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from waiting on a FIFO
    // before its type is known.
    const UniqueFd file(
        ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat opened {};
    struct stat named {};
    // The name is looked up again after the lock is taken: a save may have renamed its file
    // between the open and the lock, and the device and inode numbers then no longer match.
    return file.IsOpen() && ::fstat(file.Get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
           opened.st_uid == ::geteuid() && opened.st_nlink == 1 &&
           CarriesMarkOf(file.Get(), name) && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 &&
           ::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

std::string FreshName(const std::string& folder, std::string_view suffix) {
    static std::mt19937 random{std::random_device{}()};
    char digits[kDigits + 1];
    // Zero padding keeps the length fixed: 255 becomes "000000ff", in the lower case
    // IsTemporaryName expects.
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
    return folder + std::string(kPrefix) + digits + std::string(suffix);
}

} // namespace

std::string TemporaryName(const std::string& folder) {
    return FreshName(folder, kSuffix);
}

std::string KeptCopyName(const std::string& folder) {
    return FreshName(folder, kKeptCopySuffix);
}

void MarkTemporary(int fd, const std::string& name) {
    const std::string_view base = BaseName(name);
    ::fsetxattr(fd, kMark, base.data(), base.size(), 0);
}

void UnmarkTemporary(int fd) {
    ::fremovexattr(fd, kMark);
}

bool IsTemporaryMark(std::string_view attribute) {
    return attribute == kMark;
}

void RemoveLeftoverTemporaries(const std::string& folder) {
    DIR* const listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr)
        return;
    // Check and removal both go through the listing's descriptor, so they act on one folder even
    // if its path changes meanwhile.
    while (const dirent* entry = ::readdir(listing))
        if (IsTemporaryName(entry->d_name) && IsLeftover(::dirfd(listing), entry->d_name))
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
    ::closedir(listing);
}

} // namespace pelvar
