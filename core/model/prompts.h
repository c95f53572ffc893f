#pragma once

#include <string>

namespace pelvar {

// How core talks to the user: the editor answers with message boxes, the CLI with stderr and its
// flags, tests with a recorder. Messages are UTF-8.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void ShowError(const std::string& message) = 0;
    virtual void ShowWarning(const std::string& message) = 0;
    virtual void ShowInformation(const std::string& message) = 0;
    // The screen-variant chooser: offered with the previous choice, returns true for VGA.
    virtual bool ChooseVGA(bool currentVGA) = 0;
};

} // namespace pelvar
