#pragma once

#include "core/model/prompts.h"

#include <string>

namespace pelvar::cli {

// Messages go to stderr; the screen-variant choice comes from the command line.
class CliPrompts : public Prompts {
public:
    explicit CliPrompts(bool vga) : vga_(vga) {}

    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;
    void ShowInformation(const std::string& message) override;
    bool ChooseVGA(bool currentVGA) override;

private:
    bool vga_;
};

// A message box text as terminal lines: the boxes' LF CR line breaks become plain line feeds, and
// other control characters (from words of a file) are written out (PrintableText).
std::string TerminalText(const std::string& message);

// Prints a user-facing message (UTF-8) on stderr.
void PrintMessage(const std::string& message);

} // namespace pelvar::cli
