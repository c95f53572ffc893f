#pragma once

namespace pelvar::cli {

// Replaces this process with the drawing program, given the same command line: drawing needs
// QtGui and its many libraries, which every other command would otherwise load at start. The
// program sits beside this one in a build and in PREFIX/libexec when installed (this one in
// PREFIX/bin); only this program's own location leads to it. Returns only by throwing
// PelvarError when the drawing program does not start.
[[noreturn]] void ExecRenderProgram(char** argv);

} // namespace pelvar::cli
