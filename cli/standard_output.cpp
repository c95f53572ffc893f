/*
 * Guards the standard streams, reports failed output, and makes text printable. Both printable
 * forms share AppendEscaped and differ only in whether a line feed is kept or escaped.
 */
#include "cli/standard_output.h"

#include "cli/plain_bytes.h"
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

// An error of 0 means no cause was recorded; EIO then gives the message a reason.
void FailOutput(int error) {
    throw PelvarError("Не удалось вывести результат: " + SystemErrorText(error != 0 ? error : EIO) +
                      ".");
}

void FinishOutput() {
    std::cout.flush();
    // A stream's failure state stays set, so this also catches a write that failed before the
    // flush.
    if (!std::cout)
        FailOutput(errno);
}

std::string PrintableText(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    AppendPrintable(text, utf8);
    return text;
}

namespace {

enum class LineFeeds { Keep, Escape };

// Copies plain runs whole and replaces each control byte by \x and two hex digits. For "a", tab,
// "b": the tab is found at i = 1, "a" is copied, \x09 is added, from becomes 2, and the tail adds
// "b". Bytes from 0x80 up pass unchanged, so UTF-8 letters stay whole.
void AppendEscaped(std::string& text, std::string_view utf8, LineFeeds lineFeeds) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    size_t from = 0;
    // NextSpecialByte finds bytes below 0x20 by itself; 0x7F is the one extra byte wanted here, so
    // it fills both places.
    for (size_t i = NextSpecialByte(utf8, 0, 0x7F, 0x7F); i < utf8.size();
         i = NextSpecialByte(utf8, i + 1, 0x7F, 0x7F)) {
        // Leaving from where it is keeps the line feed in the pending run, copied with the next
        // append.
        if (utf8[i] == '\n' && lineFeeds == LineFeeds::Keep)
            continue;
        const auto byte = static_cast<unsigned char>(utf8[i]);
        text.append(utf8, from, i - from);
        const char escaped[] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        text.append(escaped, sizeof escaped);
        from = i + 1;
    }
    text.append(utf8, from);
}

} // namespace

void AppendPrintable(std::string& text, std::string_view utf8) {
    AppendEscaped(text, utf8, LineFeeds::Keep);
}

std::string PrintableName(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    AppendPrintableName(text, utf8);
    return text;
}

void AppendPrintableName(std::string& text, std::string_view utf8) {
    AppendEscaped(text, utf8, LineFeeds::Escape);
}

} // namespace pelvar::cli
