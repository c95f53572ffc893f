/*
 * Finds the drawing program from this program's own folder and replaces the current process with
 * it.
 */
#include "cli/render_program.h"

#include "cli/data_dir.h"
#include "core/model/errors.h"
#include "core/model/system_errors.h"

#include <cerrno>
#include <filesystem>

#include <unistd.h>

namespace pelvar::cli {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRenderProgram = "pelvar-cli-render";

// A copy beside this program wins. The error_code form of exists does not throw: a failed lookup
// counts as absent and leads to the installed path, which is returned unchecked, so a missing
// program shows up only when execv fails.
fs::path RenderProgramPath() {
    const fs::path programDir = ProgramDir();
    const fs::path beside = programDir / kRenderProgram;
    std::error_code error;
    if (fs::exists(beside, error))
        return beside;
    // The build hands over the installed folder's place relative to this program's own.
    return (programDir / PELVAR_LIBEXEC_FROM_PROGRAM / kRenderProgram).lexically_normal();
}

} // namespace

void ExecRenderProgram(char** argv) {
    const fs::path program = RenderProgramPath();
    // On success execv does not return, so reaching the next line already means failure.
    execv(program.c_str(), argv);
    throw PelvarError("Не удалось запустить программу рисования \"" + program.string() +
                      "\": " + SystemErrorText(errno) + ".");
}

} // namespace pelvar::cli
