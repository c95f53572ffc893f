// The read-only commands of pelvar-cli (dump, info, check with and without --json and --all, and
// diff of the file with itself) run in-process on any bytes as the skin file, as the program runs
// them. Each ends with exit 0 or 1, diff with 0 and nothing to show or 2 for a file it cannot
// read, never a crash or an uncaught exception; what it prints is UTF-8, JSON where it promises
// JSON; and it never holds more heap than four times the file's size plus 64 MB a copy loaded.
//
// Input: a flags byte (bits 0-2 the command, bit 3 QVGA, bit 4 TAB separator), then the skin file.
#include "cli/commands.h"
#include "cli/program.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/heap_watch.h"

#include <nlohmann/json.hpp>

#include <array>
#include <iostream>
#include <streambuf>

namespace {

using namespace pelvar;
using fuzz::Require;

constexpr int64_t kHeapAllowance = 64 << 20;

struct CommandWords {
    std::vector<std::string> words; // the command, then its options after the file ("FILE" again)
    bool json;
    bool diff = false; // the file against itself
};

const std::array<CommandWords, 8> kCommands = {{
    {{"dump"}, true},
    {{"info"}, false},
    {{"check"}, false},
    {{"check", "--json"}, true},
    {{"check", "--all"}, false},
    {{"check", "--json", "--all"}, true},
    {{"diff", "FILE"}, false, true},
    {{"diff", "FILE", "--json"}, true, true},
}};

// Keeps what a stream is given, outside the heap the command is charged with.
class Captured : public std::streambuf {
public:
    explicit Captured(std::ostream& stream) : stream_(stream), old_(stream.rdbuf(this)) {}
    ~Captured() override { stream_.rdbuf(old_); }
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;

    const std::string& Text() const { return text_; }

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const fuzz::Unwatched unwatched;
            text_ += traits_type::to_char_type(c);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const fuzz::Unwatched unwatched;
        text_.append(s, size_t(n));
        return n;
    }

private:
    std::ostream& stream_;
    std::streambuf* old_;
    std::string text_;
};

const CommandWords& CommandOf(uint8_t flags) {
    return kCommands[(flags & 7) % kCommands.size()];
}

std::vector<std::string> CommandLine(uint8_t flags, const std::string& file) {
    const CommandWords& command = CommandOf(flags);
    std::vector<std::string> args = {"pelvar-cli", "--data", PELVAR_DATA_DIR,
                                     (flags & 8) != 0 ? "--qvga" : "--vga"};
    if ((flags & 16) != 0)
        args.emplace_back("--tab");
    args.push_back(command.words.front());
    args.push_back(file);
    for (auto word = command.words.begin() + 1; word != command.words.end(); ++word)
        args.push_back(*word == "FILE" ? file : *word);
    return args;
}

// The harness asks for no render: reaching it means the command line was not the one built.
int NoRender(const cli::Arguments&) {
    Require(false);
    return cli::kExitFailed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputReader input(data, size);
    const uint8_t flags = input.Byte();
    const std::string file = fuzz::WorkDir() + "in.skin";
    fuzz::WriteBytes(file, input.Rest());
    std::vector<std::string> args = CommandLine(flags, file);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    Captured out(std::cout);
    Captured err(std::cerr);
    const CommandWords& command = CommandOf(flags);
    const int64_t copies = command.diff ? 2 : 1;
    int status = 0;
    {
        const fuzz::HeapLimit limit(copies * (4 * int64_t(input.Rest().size()) + kHeapAllowance));
        status = cli::RunProgram(int(args.size()), argv.data(), &NoRender);
    }
    if (command.diff)
        Require((status == cli::kExitSame && (out.Text().empty() || out.Text() == "[]\n")) ||
                (status == cli::kExitTrouble && out.Text().empty()));
    else
        Require(status == cli::kExitDone || status == cli::kExitFailed);
    Require(fuzz::IsUtf8(out.Text()) && fuzz::IsUtf8(err.Text()));
    if (command.json && !out.Text().empty())
        Require(nlohmann::json::accept(out.Text()));
    return 0;
}
