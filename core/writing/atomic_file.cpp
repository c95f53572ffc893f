#include "core/writing/atomic_file.h"

#include "core/model/errors.h"
#include "core/model/system_errors.h"
#include "core/model/unique_fd.h"
#include "core/writing/file_attributes.h"
#include "core/writing/save_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>

namespace pelvar {
namespace {

constexpr int kMaxLinks = 40; // as the system follows them
const char* const kReadOnly = "файл только для чтения";

bool unnamedFiles = true;
std::function<void(const std::string&)> hiddenNameHook;

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw PelvarError(SaveFailureText(path, reason));
}

[[noreturn]] void FailWithErrno(const std::string& path) {
    Fail(path, SystemErrorText(errno != 0 ? errno : EIO));
}

// The folder part of a path with its trailing "/", empty for a bare name.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::optional<std::string> LinkText(const std::string& link) {
    std::string text(4096, '\0');
    const ssize_t length = ::readlink(link.c_str(), text.data(), text.size());
    if (length <= 0 || static_cast<size_t>(length) == text.size())
        return std::nullopt;
    text.resize(static_cast<size_t>(length));
    return text;
}

// The file a save to path replaces: a link is followed to the file it names, even one that does
// not exist yet, so the link stays a link. Nothing, with errno, when a link cannot be followed.
std::optional<std::string> FinalTarget(const std::string& path) {
    std::string target = path;
    for (int hops = 0;; ++hops) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return target;
        errno = ELOOP;
        const std::optional<std::string> text = hops < kMaxLinks ? LinkText(target) : std::nullopt;
        if (!text)
            return std::nullopt;
        target = text->front() == '/' ? *text : FolderOf(target) + *text;
    }
}

// Why the user may not replace this existing file; empty when they may. A file that no one may
// write counts as read-only also for a user whom the system would let write it anyway.
std::string ReadOnlyReason(const std::string& target, const struct stat& status) {
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return kReadOnly;
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0)
        return {};
    return errno == EACCES ? kReadOnly : SystemErrorText(errno);
}

// The existing file a save replaces, or nothing when there is none. Anything but a regular file
// the user may write is refused.
std::optional<struct stat> ExistingTarget(const std::string& path, const std::string& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        FailWithErrno(path);
    }
    if (S_ISDIR(status.st_mode))
        Fail(path, SystemErrorText(EISDIR));
    if (!S_ISREG(status.st_mode))
        Fail(path, NotRegularFileText());
    if (const std::string reason = ReadOnlyReason(target, status); !reason.empty())
        Fail(path, reason);
    return status;
}

// A named temporary file, removed when the object goes unless it was renamed into place or kept.
class NamedTemporary {
public:
    explicit NamedTemporary(std::string (*namer)(const std::string& folder) = TemporaryName)
        : namer_(namer) {}
    ~NamedTemporary() {
        if (!name_.empty())
            ::unlink(name_.c_str());
    }
    NamedTemporary(const NamedTemporary&) = delete;
    NamedTemporary& operator=(const NamedTemporary&) = delete;

    // Runs make(name) with fresh names until it succeeds or fails for another reason than an
    // existing name; false with errno then.
    template <class Make> bool Create(const std::string& folder, Make make) {
        for (;;) {
            const std::string name = namer_(folder);
            if (make(name)) {
                name_ = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
    }

    const std::string& Name() const { return name_; }

    // The file stays when the object goes.
    void Keep() { name_.clear(); }

    // Renames the file over target; false with errno when that failed (the file is then removed).
    bool RenameOver(const std::string& target) {
        if (::rename(name_.c_str(), target.c_str()) != 0)
            return false;
        name_.clear();
        return true;
    }

private:
    std::string (*namer_)(const std::string& folder);
    std::string name_;
};

// The new file: unnamed (O_TMPFILE) where the file system allows it, so nothing of it remains when
// the program dies while writing; a named temporary file elsewhere.
struct NewFile {
    UniqueFd fd;
    NamedTemporary named; // empty for an unnamed file
    bool unnamed = false;
};

// Opens where with flags for writing, and locks the file at once: held until the file is closed
// or the program dies, so that no other save takes it, under its hidden name, for the leftover of
// a killed one.
UniqueFd OpenLocked(const char* where, int flags) {
    UniqueFd fd(::open(where, flags | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.IsOpen())
        ::flock(fd.Get(), LOCK_EX | LOCK_NB);
    return fd;
}

void CreateNewFile(const std::string& path, const std::string& folder, NewFile& file) {
    if (unnamedFiles) {
        file.fd = OpenLocked(folder.empty() ? "." : folder.c_str(), O_TMPFILE);
        file.unnamed = file.fd.IsOpen();
        if (file.unnamed)
            return;
        // Old kernels answer EISDIR, file systems without the flag EOPNOTSUPP.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            FailWithErrno(path);
    }
    const bool created = file.named.Create(folder, [&file](const std::string& name) {
        file.fd = OpenLocked(name.c_str(), O_CREAT | O_EXCL);
        if (file.fd.IsOpen())
            MarkTemporary(file.fd.Get(), name);
        return file.fd.IsOpen();
    });
    if (!created)
        FailWithErrno(path);
}

bool LinkUnnamed(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    // Without /proc, the privileged may still link the descriptor itself.
    return errno == ENOENT && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// Gives the written file the target's name. A new target is linked directly; an existing one is
// replaced by a rename, so at every moment the target is the old file or the new one.
void PutInPlace(const std::string& path, const std::string& target, const std::string& folder,
                NewFile& file, bool replaces) {
    if (file.unnamed) {
        if (!replaces && LinkUnnamed(file.fd.Get(), target))
            return;
        if (!file.named.Create(folder, [&file](const std::string& name) {
                MarkTemporary(file.fd.Get(), name);
                return LinkUnnamed(file.fd.Get(), name);
            }))
            FailWithErrno(path);
    }
    if (hiddenNameHook)
        hiddenNameHook(file.named.Name());
    if (!file.named.RenameOver(target))
        FailWithErrno(path);
    UnmarkTemporary(file.fd.Get());
}

// A new name reaches the disk only with its folder. The file's data is there by now, so a failure
// here is no failed save.
void SyncFolder(const std::string& folder) {
    const UniqueFd dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen())
        ::fsync(dir.Get());
}

// The whole content of the open file; nothing, with errno, when it cannot be read.
std::optional<std::string> ReadWhole(int fd) {
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count == 0 ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

// Makes bytes the whole content of the open file, on the disk; false with errno.
bool Overwrite(int fd, std::string_view bytes) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAllBytes(fd, bytes) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// A file of several names is written in place, so that every name has the new content (a new
// file would take one name only, and the others would keep the old content). Before, a full copy
// of the old content reaches the disk beside it under a hidden name: should the save be killed
// or the machine stop while the file is written, the old content is there. A write that fails
// puts the old content back. The copy goes once the file holds one content whole.
void WriteInPlace(const std::string& path, const std::string& target, const std::string& folder,
                  std::string_view bytes) {
    const UniqueFd file(
        ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0)
        FailWithErrno(path);
    if (!S_ISREG(status.st_mode))
        Fail(path, NotRegularFileText());
    const std::optional<std::string> old = ReadWhole(file.Get());
    if (!old)
        FailWithErrno(path);
    NamedTemporary copy(KeptCopyName);
    UniqueFd copyFd;
    const bool kept = copy.Create(folder, [&copyFd](const std::string& name) {
        copyFd = UniqueFd(::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600));
        return copyFd.IsOpen();
    });
    if (!kept || !WriteAllBytes(copyFd.Get(), *old) || ::fsync(copyFd.Get()) != 0)
        FailWithErrno(path);
    SyncFolder(folder);
    if (hiddenNameHook)
        hiddenNameHook(copy.Name());
    if (Overwrite(file.Get(), bytes))
        return;
    const std::string reason = SystemErrorText(errno != 0 ? errno : EIO);
    if (Overwrite(file.Get(), *old))
        Fail(path, reason);
    const std::string copyName = copy.Name();
    copy.Keep();
    Fail(path, reason + "; прежнее содержимое сохранено в файле \"" + copyName + "\"");
}

// The target gets a new file: made and written beside it, then given its name.
void ReplaceWithNewFile(const std::string& path, const std::string& target,
                        const std::string& folder, const std::optional<struct stat>& old,
                        std::string_view bytes) {
    NewFile file;
    CreateNewFile(path, folder, file);
    if (old)
        KeepFileAttributes(file.fd.Get(), target, *old);
    // The data reaches the disk before the name does: after a power loss the target is the old
    // file or the new one, never an empty or partial one.
    if (!WriteAllBytes(file.fd.Get(), bytes) || ::fsync(file.fd.Get()) != 0)
        FailWithErrno(path);
    PutInPlace(path, target, folder, file, old.has_value());
    SyncFolder(folder);
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> target = FinalTarget(path);
    if (!target)
        FailWithErrno(path);
    const std::optional<struct stat> old = ExistingTarget(path, *target);
    const std::string folder = FolderOf(*target);
    if (old && old->st_nlink > 1)
        WriteInPlace(path, *target, folder, bytes);
    else
        ReplaceWithNewFile(path, *target, folder, old, bytes);
    RemoveLeftoverTemporaries(folder);
}

std::string SaveFailureText(const std::string& path, const std::string& reason) {
    return "Не удалось сохранить файл \"" + path + "\": " + reason + ".";
}

bool WriteAllBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

void UseUnnamedFilesForTests(bool use) {
    unnamedFiles = use;
}

void SetHiddenNameHookForTests(std::function<void(const std::string& name)> hook) {
    hiddenNameHook = std::move(hook);
}

bool IsReadOnlyTarget(const std::string& path) {
    const std::optional<std::string> target = FinalTarget(path);
    struct stat status {};
    return target && ::stat(target->c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ReadOnlyReason(*target, status) == kReadOnly;
}

} // namespace pelvar
