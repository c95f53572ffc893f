#include "cli/output_file.h"

#include "core/model/errors.h"
#include "core/model/system_errors.h"
#include "core/writing/atomic_file.h"

#include <unistd.h>

#include <cerrno>

namespace pelvar::cli {

void WriteOutput(const std::string& output, std::string_view bytes) {
    if (output != "-") {
        WriteFileAtomically(output, bytes);
        return;
    }
    errno = 0;
    if (!WriteAllBytes(STDOUT_FILENO, bytes))
        throw PelvarError("Не удалось записать результат в стандартный вывод: " +
                          SystemErrorText(errno != 0 ? errno : EIO) + ".");
}

} // namespace pelvar::cli
