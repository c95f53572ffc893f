/*
 * Sends a command's finished bytes to standard output when the name is exactly "-", and through
 * WriteFileAtomically otherwise.
 */
#include "cli/output_file.h"

#include "cli/standard_output.h"
#include "core/writing/atomic_file.h"

#include <unistd.h>

#include <cerrno>

namespace pelvar::cli {

void WriteOutput(const std::string& output, std::string_view bytes) {
    if (output != "-") {
        WriteFileAtomically(output, bytes);
        return;
    }
    // Cleared so that FailOutput cannot report an errno left by an earlier call; a zero is told as
    // EIO.
    errno = 0;
    if (!WriteAllBytes(STDOUT_FILENO, bytes))
        FailOutput(errno);
}

} // namespace pelvar::cli
