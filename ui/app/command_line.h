#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelvar {

// What the editor's command line asks for.
struct CommandLine {
    enum class Action { Run, Help, Version, WrongUsage };
    Action action = Action::Run;
    std::optional<std::string> file; // Run: the file to open at start
    std::string problem;             // WrongUsage: what is wrong, for the message
};

// The arguments after the program name: at most one file, "--version" or "--help"; after "--"
// every argument is a file name, also one that begins with "-".
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage "--help" prints.
std::string UsageText();

} // namespace pelvar
