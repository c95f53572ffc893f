#include "cli/arguments.h"

#include "core/model/editor_state.h"
#include "core/model/text.h"

#include <map>
#include <optional>

namespace pelvar::cli {

namespace {

const std::map<std::string, Command> kCommands = {
    {"dump", Command::Dump},       {"info", Command::Info},   {"save", Command::Save},
    {"convert", Command::Convert}, {"check", Command::Check}, {"render", Command::Render},
};

const std::map<std::string, int> kTargetVersions = {{"1.1", 11}, {"1.2", 12}, {"1.3", 13}};

const std::map<std::string, int> kPages = {{"map", 1}, {"route", 2}, {"satellites", 3}};
constexpr int kLastScale = 29;

// Walks the arguments; options may stand before or after the command.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    Arguments Parse() {
        while (next_ < args_.size())
            Take(args_[next_++]);
        if (result_.help || result_.version)
            return result_;
        Check();
        return result_;
    }

private:
    void Take(const std::string& arg) {
        if (arg == "--help" || arg == "-h")
            result_.help = true;
        else if (arg == "--data")
            SetOnce(result_.dataDir, Value(arg), arg);
        else if (arg == "--vga" || arg == "--qvga")
            SetVariant(arg == "--vga");
        else if (arg == "--tab")
            result_.tab = true;
        else if (arg == "-o")
            SetOnce(result_.output, Value(arg), arg);
        else if (arg == "--to")
            SetTarget(Value(arg));
        else if (arg == "--set")
            result_.edits.push_back(ParseEdit(Edit::Kind::Value, Value(arg)));
        else if (arg == "--comment")
            result_.edits.push_back(ParseEdit(Edit::Kind::Comment, Value(arg)));
        else if (arg == "--version")
            result_.version = true;
        else if (arg == "--json")
            result_.json = true;
        else if (arg == "--all")
            result_.all = true;
        else if (arg == "--page")
            SetPage(Value(arg));
        else if (arg == "--scale")
            SetScale(Value(arg));
        else if (arg == "--brushes")
            SetOnce(result_.brushes, Value(arg), arg);
        else if (arg.size() > 1 && arg.front() == '-')
            throw UsageError("unknown option: " + arg);
        else
            positional_.push_back(arg);
    }

    const std::string& Value(const std::string& option) {
        if (next_ >= args_.size())
            throw UsageError(option + " needs a value");
        return args_[next_++];
    }

    static void SetOnce(std::string& field, const std::string& value, const std::string& option) {
        if (!field.empty())
            throw UsageError(option + " given twice");
        if (value.empty())
            throw UsageError(option + " needs a value");
        field = value;
    }

    void SetVariant(bool vga) {
        if (variant_ && *variant_ != vga)
            throw UsageError("--vga and --qvga exclude each other");
        variant_ = vga;
        result_.vga = vga;
    }

    void SetTarget(const std::string& value) {
        const auto found = kTargetVersions.find(value);
        if (found == kTargetVersions.end())
            throw UsageError("--to takes 1.1, 1.2 or 1.3, not " + value);
        if (result_.targetVersion != 0)
            throw UsageError("--to given twice");
        result_.targetVersion = found->second;
    }

    void SetPage(const std::string& value) {
        const auto found = kPages.find(value);
        if (found == kPages.end())
            throw UsageError("--page takes map, route or satellites, not " + value);
        if (result_.page != 0)
            throw UsageError("--page given twice");
        result_.page = found->second;
    }

    void SetScale(const std::string& value) {
        const std::optional<int32_t> scale = ParseDecimal(value);
        if (!scale || *scale < 1 || *scale > kLastScale)
            throw UsageError("--scale takes 1 to " + std::to_string(kLastScale) + ", not " + value);
        if (result_.scale != 0)
            throw UsageError("--scale given twice");
        result_.scale = *scale;
    }

    // KEY=TEXT or, for a value, KEY[k]=TEXT.
    static Edit ParseEdit(Edit::Kind kind, const std::string& argument) {
        const std::string option = kind == Edit::Kind::Value ? "--set" : "--comment";
        const size_t equals = argument.find('=');
        if (equals == std::string::npos)
            throw UsageError(option +
                             " needs KEY=" + (kind == Edit::Kind::Value ? "VALUE" : "TEXT"));
        Edit edit{kind, argument.substr(0, equals), 1, argument.substr(equals + 1)};
        const size_t bracket = edit.key.find('[');
        if (bracket != std::string::npos) {
            if (kind == Edit::Kind::Comment)
                throw UsageError("--comment takes no index: " + edit.key);
            edit.index = ParseIndex(edit.key.substr(bracket));
            edit.key.erase(bracket);
        }
        if (edit.key.empty())
            throw UsageError(option + " needs a KEY: " + argument);
        return edit;
    }

    // "[k]" with k = 1..30.
    static int ParseIndex(const std::string& text) {
        const std::optional<int32_t> k = text.size() > 2 && text.back() == ']'
                                             ? ParseDecimal(text.substr(1, text.size() - 2))
                                             : std::nullopt;
        if (!k || *k < 1 || *k > kValueCount)
            throw UsageError("the index in " + text + " must be 1 to " +
                             std::to_string(kValueCount));
        return *k;
    }

    void Check() {
        if (positional_.empty())
            throw UsageError("no command given");
        const auto command = kCommands.find(positional_[0]);
        if (command == kCommands.end())
            throw UsageError("unknown command: " + positional_[0]);
        result_.command = command->second;
        if (positional_.size() < 2 || positional_[1].empty())
            throw UsageError(positional_[0] + " needs a FILE");
        if (positional_.size() > 2)
            throw UsageError("unexpected argument: " + positional_[2]);
        result_.file = positional_[1];
        CheckCommandOptions();
    }

    void CheckCommandOptions() const {
        const bool renders = result_.command == Command::Render;
        const bool writes = result_.command == Command::Save || result_.command == Command::Convert;
        if ((writes || renders) && result_.output.empty())
            throw UsageError(positional_[0] + " needs -o OUT");
        if (!writes && !renders && (!result_.output.empty() || !result_.edits.empty()))
            throw UsageError(positional_[0] + " takes no -o, --set or --comment");
        if (renders && !result_.edits.empty())
            throw UsageError("render takes no --set or --comment");
        if (!renders && (result_.page != 0 || result_.scale != 0))
            throw UsageError(positional_[0] + " takes no --page or --scale");
        if (!renders && !result_.brushes.empty())
            throw UsageError(positional_[0] + " takes no --brushes");
        const bool converts = result_.command == Command::Convert;
        if (converts && result_.targetVersion == 0)
            throw UsageError("convert needs --to 1.1, 1.2 or 1.3");
        if (!converts && result_.targetVersion != 0)
            throw UsageError(positional_[0] + " takes no --to");
        if (result_.command != Command::Check && (result_.json || result_.all))
            throw UsageError(positional_[0] + " takes no --json or --all");
    }

    const std::vector<std::string>& args_;
    size_t next_ = 0;
    std::vector<std::string> positional_;
    std::optional<bool> variant_;
    Arguments result_;
};

} // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
    return Parser(args).Parse();
}

std::string UsageText() {
    return R"(Usage: pelvar-cli [--data DIR] [--vga | --qvga] [--tab] COMMAND ...

Commands:
  dump FILE                        the model after loading FILE, as JSON on stdout
  info FILE                        version, object counts, lines that match no catalogue entry
  save FILE -o OUT [EDITS]         load, apply EDITS, write OUT as the editor's save does
  convert FILE --to V -o OUT [EDITS]
                                   load, apply EDITS, write OUT as version V (1.1, 1.2 or 1.3)
  check FILE [--json] [--all]      what would go wrong: FILE:LINE: error|warning: message
                                   lines (--json: a JSON array; --all: also the parameters
                                   the file lacks); exit 1 when there is an error
  render FILE -o OUT.png [--page map|route|satellites] [--scale N] [--brushes STRIP.png]
                                   draw one page of the preview as the editor's preview window
                                   shows it (default the map page at scale 1, 5 m; N 1 to 29);
                                   --brushes: the polygon brush patterns from a PNG strip of
                                   square tiles, as the editor's options take them

Options:
  --data DIR   folder of the catalogue and tree layout files
               (default: the program's folder, then ../share/pelvar beside it)
  --vga        load for VGA screens (the default)
  --qvga       load for QVGA screens
  --tab        join the words of composed values with a TAB instead of a space
  -o -         write what save, convert or render makes to standard output
  --version    print the version of pelvar-cli

EDITS, applied in the order given:
  --set KEY=VALUE      the value of the entry whose key is KEY
  --set KEY[k]=VALUE   value k (1 to 30) of that entry; an empty VALUE empties it
  --comment KEY=TEXT   the comment of that entry
)";
}

} // namespace pelvar::cli
