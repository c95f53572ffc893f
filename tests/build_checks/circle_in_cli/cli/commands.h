/*
 * Declares RunCommand; check_command.cpp includes this header without calling the function.
 */
#pragma once

int RunCommand();
