#include "cli/heap_setup.h"
#include "cli/program.h"
#include "cli/render_program.h"

using namespace pelvar::cli;

int main(int argc, char** argv) {
    SetUpHeap();
    return RunProgram(argc, argv, [argv](const Arguments&) -> int { ExecRenderProgram(argv); });
}
