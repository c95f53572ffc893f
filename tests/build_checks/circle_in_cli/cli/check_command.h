/*
 * Declares RunCheck, which commands.cpp calls to get its own result.
 */
#pragma once

int RunCheck();
