#include "core/writing/file_attributes.h"

#include "core/writing/save_temporaries.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

namespace pelvar {
namespace {

// Runs read(buffer, size) with a buffer grown to the size it asks for; nothing when it fails.
template <class Read> std::optional<std::string> ReadSized(Read read) {
    for (;;) {
        const ssize_t wanted = read(nullptr, 0);
        if (wanted < 0)
            return std::nullopt;
        std::string buffer(static_cast<size_t>(wanted), '\0');
        const ssize_t size = read(buffer.data(), buffer.size());
        if (size >= 0) {
            buffer.resize(static_cast<size_t>(size));
            return buffer;
        }
        if (errno != ERANGE) // it grew in between
            return std::nullopt;
    }
}

std::vector<std::string> AttributeNames(const std::string& path) {
    const std::optional<std::string> list = ReadSized(
        [&path](char* buffer, size_t size) { return ::llistxattr(path.c_str(), buffer, size); });
    std::vector<std::string> names;
    if (!list)
        return names;
    for (size_t start = 0; start < list->size();) {
        const size_t end = list->find('\0', start);
        names.push_back(list->substr(start, end - start));
        start = end == std::string::npos ? list->size() : end + 1;
    }
    return names;
}

void CopyAttributes(const std::string& path, int fd) {
    for (const std::string& name : AttributeNames(path)) {
        if (IsTemporaryMark(name))
            continue;
        const std::optional<std::string> value =
            ReadSized([&path, &name](char* buffer, size_t size) {
                return ::lgetxattr(path.c_str(), name.c_str(), buffer, size);
            });
        if (value)
            ::fsetxattr(fd, name.c_str(), value->data(), value->size(), 0);
    }
}

} // namespace

void KeepFileAttributes(int fd, const std::string& path, const struct stat& old) {
    // First the owner, whose change clears the set-id bits and file capabilities; the permissions
    // come last, after an access list has set them too.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    CopyAttributes(path, fd);
    ::fchmod(fd, old.st_mode & 07777);
}

} // namespace pelvar
