/*
 * Runs the command line in this process and hands rendering over to a separate drawing program.
 */
#include "cli/program.h"
#include "cli/render_program.h"

#ifdef PELVAR_OWN_HEAP
#include "cli/heap_setup.h"
#endif

using namespace pelvar::cli;

int main(int argc, char** argv) {
#ifdef PELVAR_OWN_HEAP
    SetUpHeap();
#endif
    return RunProgram(argc, argv, [argv](const Arguments&) -> int { ExecRenderProgram(argv); });
}
