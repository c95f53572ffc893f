#include "cli/program.h"

#include "cli/cli_prompts.h"
#include "core/model/system_errors.h"

#include <exception>
#include <iostream>

namespace pelvar::cli {

int RunProgram(int argc, char** argv, const RenderStep& render) {
    Arguments args;
    try {
        args = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "pelvar-cli: " << error.what() << "\n\n" << UsageText();
        return kExitUsage;
    }
    if (args.help) {
        std::cout << UsageText();
        return kExitDone;
    }
    if (args.version) {
        std::cout << "pelvar-cli " << PELVAR_VERSION << '\n';
        return kExitDone;
    }
    try {
        return RunCommand(args, render);
    } catch (const std::exception& error) {
        PrintMessage(IsOutOfMemory(error) ? OutOfMemoryText(args.file) : error.what());
        return kExitFailed;
    }
}

} // namespace pelvar::cli
