// Runs the saves of a test with or without unnamed new files, so that the named way, which file
// systems without unnamed files take, is tested where unnamed files work.
#pragma once

#include "core/writing/atomic_file.h"

namespace pelvar::testing {

class UnnamedFiles {
public:
    explicit UnnamedFiles(bool use) { UseUnnamedFilesForTests(use); }
    ~UnnamedFiles() { UseUnnamedFilesForTests(true); }
    UnnamedFiles(const UnnamedFiles&) = delete;
    UnnamedFiles& operator=(const UnnamedFiles&) = delete;
};

} // namespace pelvar::testing
