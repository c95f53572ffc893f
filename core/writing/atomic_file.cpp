#include "core/writing/atomic_file.h"

#include "core/model/errors.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace pelvar {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& path, const std::error_code& reason) {
    throw PelvarError("Не удалось сохранить файл \"" + path + "\": " + reason.message() + ".");
}

std::error_code LastError() {
    return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

// A link is replaced by writing the file it points to.
fs::path ResolvedTarget(const std::string& path) {
    std::error_code ignored;
    const fs::path target(path);
    if (fs::is_symlink(target, ignored)) {
        const fs::path real = fs::canonical(target, ignored);
        if (!real.empty())
            return real;
    }
    return target;
}

fs::path UnusedTempName(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::random_device random;
    std::error_code ignored;
    fs::path temp;
    do {
        temp = folder /
               ("." + target.filename().string() + ".pelvar-" + std::to_string(random()) + ".tmp");
    } while (fs::exists(temp, ignored));
    return temp;
}

// Writes the new file; false with the reason when it could not be written completely.
bool WriteNewFile(const fs::path& temp, std::string_view bytes, std::error_code& reason) {
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out)
        out.close();
    if (out)
        return true;
    reason = LastError();
    return false;
}

void KeepPermissions(const fs::path& target, const fs::path& temp) {
    std::error_code ignored;
    const fs::file_status status = fs::status(target, ignored);
    if (fs::is_regular_file(status))
        fs::permissions(temp, status.permissions(), ignored);
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const fs::path target = ResolvedTarget(path);
    std::error_code ignored;
    if (fs::is_directory(target, ignored))
        Fail(path, std::make_error_code(std::errc::is_a_directory));
    const fs::path temp = UnusedTempName(target);
    std::error_code reason;
    if (!WriteNewFile(temp, bytes, reason)) {
        fs::remove(temp, ignored);
        Fail(path, reason);
    }
    KeepPermissions(target, temp);
    fs::rename(temp, target, reason);
    if (reason) {
        fs::remove(temp, ignored);
        Fail(path, reason);
    }
}

} // namespace pelvar
