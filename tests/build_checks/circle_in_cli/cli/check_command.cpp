/*
 * RunCheck does no work and returns 0, which RunCommand passes on.
 */
#include "cli/check_command.h"

#include "cli/commands.h"

int RunCheck() {
    return 0;
}
