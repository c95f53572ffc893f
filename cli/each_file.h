#pragma once

#include "cli/arguments.h"
#include "cli/skin_loading.h"

#include <functional>
#include <string>

namespace pelvar::cli {

// What a command given several files prints around the output of each; any may be empty.
struct FileFraming {
    std::function<void(const std::string& file, bool first)> begin;
    std::function<void(bool failed)> end; // failed: refused, or a step failed
    std::function<void()> finish;         // after the last file
};

// Runs command on each file of args in turn, as on one file alone (with args.file naming it),
// framed: a file that is refused or fails is reported on stderr, and the next one follows.
// Returns the worst exit status. With origins, each load notes there where the file's items came
// from, for the command to use.
int RunOnEachSkin(const Arguments& args, const LoadedCommand& command, const FileFraming& framing,
                  LineOrigins* origins = nullptr);

} // namespace pelvar::cli
