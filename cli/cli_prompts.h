#pragma once

#include "core/model/prompts.h"

#include <string>
#include <utility>

namespace pelvar::cli {

// Messages go to stderr; the screen-variant choice comes from the command line. A command of
// several files gives the file it reads, and its messages begin with "FILE: " as a compiler's do,
// so that a refusal names its file.
class CliPrompts : public Prompts {
public:
    explicit CliPrompts(bool vga, std::string file = "") : vga_(vga), file_(std::move(file)) {}

    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;
    void ShowInformation(const std::string& message) override;
    bool ChooseVGA(bool currentVGA) override;

private:
    void Print(const std::string& message) const;

    bool vga_;
    std::string file_;
};

// A message box text as terminal lines: the boxes' LF CR line breaks become plain line feeds, and
// other control characters (from words of a file) are written out (PrintableText).
std::string TerminalText(const std::string& message);

// Prints a user-facing message (UTF-8) on stderr.
void PrintMessage(const std::string& message);

} // namespace pelvar::cli
