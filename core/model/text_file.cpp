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

std::optional<std::string> Refused(std::string* reason, std::string why) {
    if (reason)
        *reason = std::move(why);
    return std::nullopt;
}

// Why a file of this type cannot be read as text; empty for a regular file.
std::string TypeReason(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    return S_ISDIR(mode) ? SystemErrorText(EISDIR) : NotRegularFileText();
}

} // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::string* reason) {
    // Opened without blocking and checked before the first read: a FIFO without a writer would
    // otherwise hang the program.
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return Refused(reason, SystemErrorText(errno));
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return Refused(reason, SystemErrorText(errno));
    if (std::string why = TypeReason(status.st_mode); !why.empty())
        return Refused(reason, std::move(why));
    std::string bytes;
    // Room for the whole file at once spares the copies of a growing buffer.
    bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0 && errno != EINTR)
            return Refused(reason, SystemErrorText(errno));
        if (count > 0)
            bytes.append(buffer, static_cast<size_t>(count));
    }
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    LineReader reader(text);
    for (std::string_view line; reader.Next(line);)
        lines.emplace_back(line);
    return lines;
}

} // namespace pelvar
