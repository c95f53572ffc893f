/*
 * Walks the arguments from left to right until one settles the outcome: a request for help or the
 * version, or a mistake. Only a list that passes to its end yields Run, with the file name if one
 * was given. The usage text names the same options, so the two must change together.
 */
#include "ui/app/command_line.h"

namespace pelvar {

namespace {

// Starts from a fresh line, so a file read earlier is dropped: "a.skin --help" gives Help with no
// file.
CommandLine Asking(CommandLine::Action action, std::string problem = {}) {
    CommandLine line;
    line.action = action;
    line.problem = std::move(problem);
    return line;
}

CommandLine WrongUsage(std::string problem) {
    return Asking(CommandLine::Action::WrongUsage, std::move(problem));
}

bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg.front() == '-'; // "-" alone is a file name
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        // Only the first "--" is dropped; in "-- --" the second is the file name.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--help") {
            return Asking(CommandLine::Action::Help);
        } else if (!optionsEnded && arg == "--version") {
            return Asking(CommandLine::Action::Version);
        } else if (!optionsEnded && IsOption(arg)) {
            return WrongUsage("неизвестный параметр \"" + arg + "\"");
        } else if (line.file) {
            return WrongUsage("лишний параметр \"" + arg + "\": открывается один файл");
        } else {
            line.file = arg;
        }
    }
    return line;
}

std::string UsageText() {
    return "Использование: pelvar [FILE.skin]\n"
           "Редактор файлов .skin для НН; открывает FILE.skin, если он указан.\n"
           "\n"
           "  --version  показать версию программы и выйти\n"
           "  --help     показать эту справку и выйти\n"
           "\n"
           "Имя файла, которое начинается с \"-\", пишется после \"--\": pelvar -- -мой.skin\n";
}

} // namespace pelvar
