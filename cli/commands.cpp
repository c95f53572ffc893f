#include "cli/commands.h"

#include "cli/check_command.h"
#include "cli/cli_prompts.h"
#include "cli/data_dir.h"
#include "cli/edits.h"
#include "cli/info_report.h"
#include "cli/model_json.h"
#include "cli/render_command.h"
#include "core/model/editor_state.h"
#include "core/model/errors.h"
#include "core/reading/open_skin.h"
#include "core/writing/save_as.h"
#include "core/writing/skin_writer.h"

#include <iostream>

namespace pelvar::cli {

namespace {

void SaveAs(EditorState& state, int version) {
    switch (version) {
    case 11:
        SaveAsVersion11(state);
        break;
    case 12:
        SaveAsVersion12(state);
        break;
    default:
        SaveAsVersion13(state);
        break;
    }
}

int Run(EditorState& state, const Arguments& args) {
    switch (args.command) {
    case Command::Dump:
        std::cout << ModelToJson(state).dump(2) << '\n';
        break;
    case Command::Info:
        std::cout << InfoReport(state);
        break;
    case Command::Save:
        state.SaveFileName = args.output;
        SaveSkinFile(state);
        break;
    case Command::Convert:
        state.SaveFileName = args.output;
        SaveAs(state, args.targetVersion);
        break;
    case Command::Check:
        return RunCheck(state, args);
    case Command::Render:
        RenderPreview(state, args);
        break;
    }
    return kExitDone;
}

} // namespace

int RunCommand(const Arguments& args) {
    EditorState state;
    InitEditorState(state);
    state.DataDir = args.dataDir.empty() ? DefaultDataDir() : WithTrailingSlash(args.dataDir);
    state.ParamSeparator = args.tab ? "\t" : " ";
    state.UseVGA = args.vga;
    CliPrompts prompts(args.vga);
    if (!OpenSkinFile(state, prompts, args.file))
        return kExitFailed;
    ApplyEdits(state, args.edits);
    const int status = Run(state, args);
    std::cout.flush();
    if (!std::cout)
        throw PelvarError("Не удалось вывести результат");
    return status;
}

} // namespace pelvar::cli
