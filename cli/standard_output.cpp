#include "cli/standard_output.h"

#include "core/model/errors.h"
#include "core/model/system_errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace pelvar::cli {

void ReserveClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(stream, F_GETFD) < 0 && errno == EBADF) {
            // Read-only: a write fails as on the closed stream. Open takes the lowest free number,
            // which is this one, as the lower ones are open by now.
            const int held = ::open("/dev/null", O_RDONLY);
            if (held >= 0 && held != stream) {
                ::dup2(held, stream);
                ::close(held);
            }
        }
}

void FailOutput(int error) {
    throw PelvarError("Не удалось вывести результат: " + SystemErrorText(error != 0 ? error : EIO) +
                      ".");
}

void FinishOutput() {
    std::cout.flush();
    if (!std::cout)
        FailOutput(errno);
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
