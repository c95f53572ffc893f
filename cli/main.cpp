#include "cli/program.h"
#include "cli/render_program.h"

using namespace pelvar::cli;

int main(int argc, char** argv) {
    return RunProgram(argc, argv, [argv](const Arguments&) -> int { ExecRenderProgram(argv); });
}
