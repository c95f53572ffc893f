/*
 * Gives the fuzz targets an aborting check, file helpers, ready editor states and a splitter for
 * the input. Opened takes its state from NewState and runs the open command on it with
 * SilentPrompts; OpenedSample keeps the results of four such runs. The work folder and the samples
 * are function-local statics, made on first use and shared by every later input of the process.
 */
#include "fuzz/fuzz_support.h"

#include "core/model/errors.h"
#include "core/reading/open_skin.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pelvar::fuzz {

namespace fs = std::filesystem;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Each round decodes one sequence: the lead byte gives its length, every further byte adds six
// bits. For E2 82 AC the length is 3, the mask 0x7F >> 3 leaves 2 of E2, and the code grows to
// 0x82, then 0x20AC.
bool IsUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = uint8_t(text[at]);
        const size_t length = lead < 0x80       ? 1
                              : lead >> 5 == 6  ? 2
                              : lead >> 4 == 14 ? 3
                              : lead >> 3 == 30 ? 4
                                                : 0;
        // Length 0 marks a byte that cannot lead, such as 0x80. A sequence cut off by the end of
        // the text fails here too, before its missing bytes are read.
        if (length == 0 || text.size() - at < length)
            return false;
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = uint8_t(text[at + k]);
            if (next >> 6 != 2)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by the length: C0 80 decodes to 0,
        // below 0x80, and is refused.
        constexpr std::array<uint32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

namespace {

// Removed with everything in it when the process ends normally; an aborted run leaves it, with
// the files of the failing input, for a look.
class WorkFolder {
public:
    WorkFolder() {
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // The process id keeps fuzzers running side by side out of each other's files.
        path_ = base / ("pelvar-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path_);
        name_ = path_.string() + "/";
    }
    ~WorkFolder() {
        // Given an error code, remove_all reports a file system failure there and does not throw
        // it out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::string& Name() const { return name_; }

private:
    fs::path path_;
    std::string name_;
};

} // namespace

const std::string& WorkDir() {
    static const WorkFolder folder;
    return folder.Name();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(out));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

EditorState NewState(bool vga, bool tab) {
    EditorState state;
    InitEditorState(state);
    state.DataDir = PELVAR_DATA_DIR;
    state.UseVGA = vga;
    state.ParamSeparator = tab ? "\t" : " ";
    return state;
}

std::optional<EditorState> Opened(const std::string& path, bool vga, bool tab) {
    EditorState state = NewState(vga, tab);
    SilentPrompts prompts(vga);
    // Only a PelvarError counts as a refusal; any other exception goes on to the caller.
    try {
        if (OpenSkinFile(state, prompts, path))
            return state;
    } catch (const PelvarError&) {
    }
    return std::nullopt;
}

const EditorState& OpenedSample(uint8_t choice) {
    static const std::array<EditorState, 4> samples = [] {
        std::array<EditorState, 4> opened;
        const std::array<const char*, 4> names = {"v11.skin", "v12.skin", "v13.skin", "v14.skin"};
        for (size_t i = 0; i < names.size(); ++i) {
            std::optional<EditorState> state =
                Opened(std::string(PELVAR_FIXTURES_DIR) + names[i], true, false);
            Require(state.has_value());
            opened[i] = std::move(*state);
        }
        return opened;
    }();
    // Choice 6 gives index 2, v13.skin. A target that edits the state needs its own copy, since
    // later inputs get the same object.
    return samples[choice % samples.size()];
}

uint8_t InputReader::Byte() {
    if (rest_.empty())
        return 0;
    const auto byte = static_cast<uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
}

std::string InputReader::Text() {
    const size_t length = std::min<size_t>(Byte(), rest_.size());
    std::string text(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return text;
}

} // namespace pelvar::fuzz
