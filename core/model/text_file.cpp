#include "core/model/text_file.h"

#include "core/model/line_reader.h"
#include "core/model/system_errors.h"
#include "core/model/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pelvar {
namespace {

class Refusal {
public:
    Refusal(std::string* reason, int* error) : reason_(reason), error_(error) {}

    std::nullopt_t operator()(int error, std::string why) const {
        if (reason_)
            *reason_ = std::move(why);
        if (error_)
            *error_ = error;
        return std::nullopt;
    }
    std::nullopt_t operator()(int error) const { return (*this)(error, SystemErrorText(error)); }

private:
    std::string* reason_;
    int* error_;
};

std::string TooLargeText() {
    return std::string("файл больше ") + kFileSizeLimitText +
           ", а программа читает файлы не больше " + kFileSizeLimitText;
}

// The file at path opened for reading, with its size, once it is known to be a regular file of
// at most kFileSizeLimit bytes; nothing, refused, otherwise.
struct OpenedFile {
    UniqueFd fd;
    size_t size = 0;
};

std::optional<OpenedFile> OpenRegularFile(const std::string& path, const Refusal& refused) {
    // Opened without blocking and checked before the first read: a FIFO without a writer would
    // otherwise hang the program.
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return refused(errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return refused(errno);
    if (S_ISDIR(status.st_mode))
        return refused(EISDIR);
    if (!S_ISREG(status.st_mode))
        return refused(ENXIO, NotRegularFileText());
    if (static_cast<uint64_t>(status.st_size) > kFileSizeLimit)
        return refused(EFBIG, TooLargeText());
    return OpenedFile{std::move(file), static_cast<size_t>(status.st_size)};
}

std::optional<std::string> ReadOpenedFile(const OpenedFile& file, const Refusal& refused) {
    std::string bytes;
    // Room for the whole file at once spares the copies of a growing buffer.
    bytes.reserve(file.size);
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.fd.Get(), buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0 && errno != EINTR)
            return refused(errno);
        // A file that grows while it is read is held to the same limit.
        if (count > 0 && bytes.size() + static_cast<size_t>(count) > kFileSizeLimit)
            return refused(EFBIG, TooLargeText());
        if (count > 0)
            bytes.append(buffer, static_cast<size_t>(count));
    }
}

} // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::string* reason, int* error) {
    const Refusal refused(reason, error);
    const std::optional<OpenedFile> file = OpenRegularFile(path, refused);
    if (!file)
        return std::nullopt;
    return ReadOpenedFile(*file, refused);
}

std::optional<FileText> MapFileBytes(const std::string& path, std::string* reason, int* error) {
    const Refusal refused(reason, error);
    const std::optional<OpenedFile> file = OpenRegularFile(path, refused);
    if (!file)
        return std::nullopt;
    if (std::optional<MappedFile> mapped = MappedFile::Map(file->fd.Get(), file->size))
        return FileText(std::move(*mapped));
    std::optional<std::string> bytes = ReadOpenedFile(*file, refused);
    if (!bytes)
        return std::nullopt;
    return FileText(std::move(*bytes));
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    LineReader reader(text);
    for (std::string_view line; reader.Next(line);)
        lines.emplace_back(line);
    return lines;
}

} // namespace pelvar
