// What the fuzz targets share: a failed check, a UTF-8 check, a folder of their own for the files
// they write, the open command without a user, and a reader that takes the input apart.
#pragma once

#include "core/model/editor_state.h"
#include "core/model/prompts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelvar::fuzz {

// A broken promise of the code under test: libFuzzer keeps the input that got here.
void Require(bool condition);

// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

// A folder of this process below /dev/shm (the system's temporary folder where there is none),
// removed when the process ends; with a trailing "/".
const std::string& WorkDir();

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

// Answers the screen-variant chooser with its choice and forgets every message.
class SilentPrompts : public Prompts {
public:
    explicit SilentPrompts(bool vga) : vga_(vga) {}
    void ShowError(const std::string&) override {}
    void ShowWarning(const std::string&) override {}
    void ShowInformation(const std::string&) override {}
    bool ChooseVGA(bool) override { return vga_; }

private:
    bool vga_;
};

// A fresh editor state over the delivered data files.
EditorState NewState(bool vga, bool tab);

// The open command on the file at path; nothing when the file was refused (a message or a
// PelvarError).
std::optional<EditorState> Opened(const std::string& path, bool vga, bool tab);

// The sample files of versions 1.1 to 1.4 opened once (VGA, words joined by a space); choice picks
// one of them.
const EditorState& OpenedSample(uint8_t choice);

// Takes the fuzz input apart from its start; an exhausted input gives zeros and empty texts.
class InputReader {
public:
    InputReader(const uint8_t* data, size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    uint8_t Byte();
    // A text whose length is the next byte, at most what is left.
    std::string Text();
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

} // namespace pelvar::fuzz
