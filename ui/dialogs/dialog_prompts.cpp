/*
 * Passes each request on to the dialogs under one parent window, converting the UTF-8 messages to
 * QString. The dialogs are held by reference, so they must outlive this object.
 */
#include "ui/dialogs/dialog_prompts.h"

#include "ui/dialogs/dialogs.h"

namespace pelvar {

void DialogPrompts::ShowError(const std::string& message) {
    dialogs_.ShowError(parent_, QString::fromStdString(message));
}

void DialogPrompts::ShowWarning(const std::string& message) {
    dialogs_.ShowWarning(parent_, QString::fromStdString(message));
}

void DialogPrompts::ShowInformation(const std::string& message) {
    dialogs_.ShowInformation(parent_, QString::fromStdString(message));
}

bool DialogPrompts::ChooseVGA(bool currentVGA) {
    return dialogs_.ChooseVGA(parent_, currentVGA);
}

} // namespace pelvar
