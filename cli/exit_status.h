#pragma once

namespace pelvar::cli {

// The exit statuses of pelvar-cli.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1; // the file was refused or a step failed
constexpr int kExitUsage = 2;

} // namespace pelvar::cli
