/*
 * Runs one command line from arguments to exit status: reserve the standard streams, parse, then
 * answer help or version, or hand over to RunCommand. Wrong usage and failed commands get
 * different statuses.
 */
#include "cli/program.h"

#include "cli/cli_prompts.h"
#include "cli/standard_output.h"
#include "core/model/system_errors.h"

#include <exception>
#include <iostream>

namespace pelvar::cli {

int RunProgram(int argc, char** argv, const RenderStep& render) {
    // Comes first, so that no file opened later can receive descriptor 0, 1 or 2.
    ReserveClosedStandardStreams();
    Arguments args;
    try {
        args = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "pelvar-cli: " << error.what() << "\n\n" << UsageText();
        return kExitUsage;
    }
    try {
        // With both flags given, the usage text wins.
        if (args.help || args.version) {
            std::cout << (args.help ? UsageText() : "pelvar-cli " PELVAR_VERSION "\n");
            FinishOutput();
            return kExitDone;
        }
        return RunCommand(args, render);
    } catch (const std::exception& error) {
        // Running out of memory is told with the file's name instead of the exception's own text.
        PrintMessage(IsOutOfMemory(error) ? OutOfMemoryText(args.file) : error.what());
        return kExitFailed;
    }
}

} // namespace pelvar::cli
