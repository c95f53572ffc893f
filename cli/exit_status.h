#pragma once

namespace pelvar::cli {

// The exit statuses of pelvar-cli.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1; // the file was refused or a step failed
constexpr int kExitUsage = 2;

// diff's, as diff(1) has them.
constexpr int kExitSame = 0;
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2; // a file could not be compared, or wrong usage

} // namespace pelvar::cli
