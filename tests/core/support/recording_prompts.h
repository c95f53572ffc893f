// What core says to the user, recorded for the tests, and the screen-variant chooser answered
// from the test.
#pragma once

#include "core/model/prompts.h"

#include <string>
#include <vector>

namespace pelvar::testing {

class RecordingPrompts : public Prompts {
public:
    explicit RecordingPrompts(bool vgaAnswer = true) : vgaAnswer(vgaAnswer) {}

    void ShowError(const std::string& message) override { errors.push_back(message); }
    void ShowWarning(const std::string& message) override { warnings.push_back(message); }
    void ShowInformation(const std::string& message) override { informations.push_back(message); }
    bool ChooseVGA(bool currentVGA) override {
        offeredVGA.push_back(currentVGA);
        return vgaAnswer;
    }

    // No message of any kind was shown.
    bool Quiet() const { return errors.empty() && warnings.empty() && informations.empty(); }

    bool vgaAnswer;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> informations;
    std::vector<bool> offeredVGA; // the choice offered at each call of the chooser
};

} // namespace pelvar::testing
