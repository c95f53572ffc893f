#include "cli/commands.h"

#include "cli/check_command.h"
#include "cli/cli_prompts.h"
#include "cli/data_dir.h"
#include "cli/edits.h"
#include "cli/info_report.h"
#include "cli/model_json.h"
#include "cli/output_file.h"
#include "cli/standard_output.h"
#include "core/model/data_dir.h"
#include "core/model/errors.h"
#include "core/reading/open_skin.h"
#include "core/writing/save_as.h"
#include "core/writing/skin_writer.h"

#include <iostream>

namespace pelvar::cli {

namespace {

// The loaded file stays until the process ends: destroying its many items, strings and shared
// parts would cost milliseconds after the output is complete, and the system takes the memory
// back at once. The static keeps it reachable, so the leak checker does not count it, and a
// plain return from main still flushes and closes everything else.
EditorState& KeptState() {
    static EditorState* const state = new EditorState;
    return *state;
}

int PrintModel(EditorState& state, const Arguments&) {
    WriteModelJson(std::cout, state);
    return kExitDone;
}

int PrintInfo(EditorState& state, const Arguments&) {
    WriteInfoReport(std::cout, state);
    return kExitDone;
}

int Save(EditorState& state, const Arguments& args) {
    WriteOutput(args.output, SkinFileText(state));
    return kExitDone;
}

int Convert(EditorState& state, const Arguments& args) {
    WriteOutput(args.output, SaveAsVersionText(state, args.targetVersion));
    return kExitDone;
}

} // namespace

int RunOnLoadedSkin(const Arguments& args, const LoadedCommand& command) {
    EditorState& state = KeptState();
    InitEditorState(state);
    state.DataDir = args.dataDir.empty() ? DefaultDataDir() : AsDataDir(args.dataDir);
    state.ParamSeparator = args.tab ? "\t" : " ";
    state.UseVGA = args.vga;
    CliPrompts prompts(args.vga);
    if (!OpenSkinFile(state, prompts, args.file))
        return kExitFailed;
    ApplyEdits(state, args.edits);
    const int status = command(state, args);
    FinishOutput();
    return status;
}

int RunCommand(const Arguments& args, const RenderStep& render) {
    switch (args.command) {
    case Command::Dump:
        return RunOnLoadedSkin(args, PrintModel);
    case Command::Info:
        return RunOnLoadedSkin(args, PrintInfo);
    case Command::Save:
        return RunOnLoadedSkin(args, Save);
    case Command::Convert:
        return RunOnLoadedSkin(args, Convert);
    case Command::Check:
        return RunOnLoadedSkin(args, RunCheck);
    case Command::Render:
        break;
    }
    return render(args);
}

} // namespace pelvar::cli
