// The drawing program behind `pelvar-cli render`: the same command line, with the preview's
// drawing and the Qt libraries it needs.
#include "cli/program.h"
#include "cli/render_command.h"

namespace pelvar::cli {
namespace {

int Render(EditorState& state, const Arguments& args) {
    RenderPreview(state, args);
    return kExitDone;
}

} // namespace
} // namespace pelvar::cli

int main(int argc, char** argv) {
    using namespace pelvar::cli;
    return RunProgram(argc, argv,
                      [](const Arguments& args) { return RunOnLoadedSkin(args, Render); });
}
