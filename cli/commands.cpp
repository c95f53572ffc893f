/*
 * Turns parsed arguments into the run of one command and its exit status. For a single file,
 * RunOnLoadedSkin loads the skin into the kept state, hands it to a small command function and
 * flushes what that printed. Info and check take another path when several files are given, diff
 * gets the arguments alone, and render goes to the step the caller supplied.
 */
#include "cli/commands.h"

#include "cli/check_command.h"
#include "cli/diff_command.h"
#include "cli/each_file.h"
#include "cli/info_report.h"
#include "cli/model_json.h"
#include "cli/output_file.h"
#include "cli/standard_output.h"
#include "core/writing/save_as.h"
#include "core/writing/skin_writer.h"

#include <iostream>
#include <utility>

namespace pelvar::cli {

namespace {

int PrintModel(EditorState& state, const Arguments&) {
    WriteModelJson(std::cout, state);
    return kExitDone;
}

int PrintInfo(EditorState& state, const Arguments&) {
    WriteInfoReport(std::cout, state);
    return kExitDone;
}

int Save(EditorState& state, const Arguments& args) {
    // The text is an argument, so a throw while it is made means WriteOutput is not called at all.
    WriteOutput(args.output, SkinFileText(state));
    return kExitDone;
}

int Convert(EditorState& state, const Arguments& args) {
    WriteOutput(args.output, SaveAsVersionText(state, args.targetVersion));
    return kExitDone;
}

// The check of one file, which reads it once: the load notes where the items came from.
int CheckOneFile(const Arguments& args) {
    // Shared by the load, which gets its address, and the lambda, which hands it on to the check.
    // The move makes the lambda good for one call per load.
    LineOrigins origins;
    const auto check = [&origins](EditorState& state, const Arguments& one) {
        return RunCheck(state, std::move(origins), one);
    };
    return RunOnLoadedSkin(args, check, &origins);
}

// Each file's report under a heading that names it, as head(1) heads each of several files.
FileFraming InfoFraming() {
    // Only headings after the first have a blank line above them. The end and finish steps stay
    // empty, which RunOnEachSkin tests for before it calls them.
    return {[](const std::string& file, bool first) {
                std::cout << (first ? "" : "\n") << "==> " << PrintableName(file) << " <==\n";
            },
            {},
            {}};
}

} // namespace

int RunOnLoadedSkin(const Arguments& args, const LoadedCommand& command, LineOrigins* origins) {
    EditorState& state = KeptState();
    // A load that returns false ends here, with the command not run; exceptions pass through to
    // the caller.
    if (!LoadSkin(state, args, args.file, origins))
        return kExitFailed;
    const int status = command(state, args);
    FinishOutput();
    return status;
}

int RunCommand(const Arguments& args, const RenderStep& render) {
    switch (args.command) {
    case Command::Dump:
        return RunOnLoadedSkin(args, PrintModel);
    case Command::Info:
        return args.files.size() == 1 ? RunOnLoadedSkin(args, PrintInfo)
                                      : RunOnEachSkin(args, PrintInfo, InfoFraming());
    case Command::Save:
        return RunOnLoadedSkin(args, Save);
    case Command::Convert:
        return RunOnLoadedSkin(args, Convert);
    case Command::Check:
        return args.files.size() == 1 ? CheckOneFile(args) : RunCheckOfFiles(args);
    case Command::Diff:
        return RunDiff(args);
    case Command::Render:
        // Leaves the switch for the call below it.
        break;
    }
    return render(args);
}

} // namespace pelvar::cli
