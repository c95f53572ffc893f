#pragma once

#include "core/model/prompts.h"

class QWidget;

namespace pelvar {

class Dialogs;

// Core's messages and the screen-variant choice, shown through the main window's dialogs.
class DialogPrompts : public Prompts {
public:
    DialogPrompts(Dialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}

    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;
    void ShowInformation(const std::string& message) override;
    bool ChooseVGA(bool currentVGA) override;

private:
    Dialogs& dialogs_;
    QWidget* parent_;
};

} // namespace pelvar
