/*
 * Answers the prompts without a user: messages go to standard error, after the file's name when
 * there is one, which leaves standard output to the results.
 */
#include "cli/cli_prompts.h"

#include "cli/standard_output.h"

#include <iostream>

namespace pelvar::cli {

std::string TerminalText(const std::string& message) {
    std::string text;
    text.reserve(message.size());
    // A CR right after an LF is dropped, so "a\n\rb" becomes "a\nb"; other CRs are left to
    // PrintableText.
    for (size_t i = 0; i < message.size(); ++i) {
        text += message[i];
        if (message[i] == '\n' && i + 1 < message.size() && message[i + 1] == '\r')
            ++i;
    }
    return PrintableText(text);
}

void PrintMessage(const std::string& message) {
    std::cerr << TerminalText(message) << std::endl;
}

void CliPrompts::Print(const std::string& message) const {
    PrintMessage(file_.empty() ? message : file_ + ": " + message);
}

void CliPrompts::ShowError(const std::string& message) {
    Print(message);
}

void CliPrompts::ShowWarning(const std::string& message) {
    Print(message);
}

void CliPrompts::ShowInformation(const std::string& message) {
    Print(message);
}

// The offered variant is ignored; vga_ decides.
bool CliPrompts::ChooseVGA(bool) {
    return vga_;
}

} // namespace pelvar::cli
