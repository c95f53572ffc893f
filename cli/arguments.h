#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace pelvar::cli {

// Wrong usage of the command line; what() says what is wrong, in UTF-8.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

enum class Command { Dump, Info, Save, Convert, Check, Render, Diff };

// One of the EDITS, as typed (UTF-8).
struct Edit {
    enum class Kind { Value, Comment };
    Kind kind = Kind::Value;
    std::string key;
    int index = 1; // Values[index] for a value edit
    std::string text;
};

struct Arguments {
    bool help = false;
    bool version = false;
    std::string dataDir; // empty: the default folder
    bool vga = true;
    bool tab = false;
    Command command = Command::Dump;
    std::string file;               // the file the command works on: the first of files
    std::vector<std::string> files; // one, or several for check and info, or two for diff
    std::string output;
    int targetVersion = 0; // 11, 12 or 13 for convert
    std::vector<Edit> edits;
    bool json = false;      // check and diff: the findings or differences as JSON
    bool all = false;       // check: also the parameters the file lacks
    int page = 0;           // render: 1 map, 2 route, 3 satellites; 0 when not given (the map)
    int scale = 0;          // render: PreviewScale 1..29; 0 when not given (1)
    bool allScales = false; // render: the map at every scale in one sheet
    // render: the PNG strip of the brush patterns; empty for the standard ones
    std::string brushes;
};

// The arguments after the program name. Throws UsageError.
Arguments ParseArguments(const std::vector<std::string>& args);

std::string UsageText();

} // namespace pelvar::cli
