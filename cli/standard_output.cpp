#include "cli/standard_output.h"

#include "core/model/errors.h"
#include "core/model/system_errors.h"

#include <cerrno>
#include <iostream>

#include <fcntl.h>

namespace pelvar::cli {

void ReserveStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            // Open for the other direction: a read of input or a write of output fails.
            open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
}

void FinishOutput() {
    std::cout.flush();
    if (!std::cout)
        throw PelvarError("Не удалось вывести результат: " + SystemErrorText(errno ? errno : EIO) +
                          ".");
}

std::string PrintableText(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(utf8.size());
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7F) {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace pelvar::cli
