#include "cli/each_file.h"

#include "cli/cli_prompts.h"
#include "cli/exit_status.h"
#include "cli/standard_output.h"
#include "core/model/system_errors.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace pelvar::cli {

namespace {

// The command's exit status on the file; none when the file was refused or a step failed.
std::optional<int> RunOnFile(const Arguments& args, const LoadedCommand& command,
                             LineOrigins* origins) {
    try {
        EditorState& state = KeptState();
        if (LoadSkin(state, args, args.file, origins))
            return command(state, args);
    } catch (const std::exception& error) {
        PrintMessage(IsOutOfMemory(error) ? OutOfMemoryText(args.file) : error.what());
    }
    return std::nullopt;
}

} // namespace

int RunOnEachSkin(const Arguments& args, const LoadedCommand& command, const FileFraming& framing,
                  LineOrigins* origins) {
    int worst = kExitDone;
    Arguments one = args;
    for (size_t i = 0; i < args.files.size(); ++i) {
        one.file = args.files[i];
        if (framing.begin)
            framing.begin(one.file, i == 0);
        const std::optional<int> status = RunOnFile(one, command, origins);
        if (framing.end)
            framing.end(!status);
        // What a file printed is out before the next one's messages, and an output that fails
        // ends the whole command.
        FinishOutput();
        worst = std::max(worst, status.value_or(kExitFailed));
    }
    if (framing.finish)
        framing.finish();
    FinishOutput();
    return worst;
}

} // namespace pelvar::cli
