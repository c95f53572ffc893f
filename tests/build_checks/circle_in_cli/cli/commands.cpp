/*
 * Hands the call on to RunCheck and returns its result unchanged.
 */
#include "cli/commands.h"

#include "cli/check_command.h"

int RunCommand() {
    return RunCheck();
}
