#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelvar::cli_test {

struct CliResult {
    int status = -1; // exit status, -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs the built pelvar-cli with these arguments and collects what it printed. A run that takes
// minutes is ended (status -1).
CliResult RunCli(const std::vector<std::string>& args);
// The same for a copy of the program elsewhere.
CliResult RunProgram(const std::string& program, const std::vector<std::string>& args);

// How RunCliWith runs the program.
struct RunSetup {
    std::optional<uid_t> user; // as this user, in the group of the same number, without others
    std::string stdoutPath;    // standard output goes there instead of into CliResult::out
    bool closedStdout = false; // the program starts with standard output closed
    rlim_t addressSpace = RLIM_INFINITY; // the limit of its address space (RLIMIT_AS), in bytes
    std::string workingDir;              // the program runs there; empty: where the tests run
};
CliResult RunCliWith(const RunSetup& setup, const std::vector<std::string>& args);

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string Fixture(const std::string& name);

// Copies the catalogues and tree layouts beside the built pelvar-cli into folder, creating it.
void CopyDataFiles(const std::filesystem::path& folder);

// The lines of a written skin file (CR LF ends every line), converted from cp1251 to UTF-8.
std::vector<std::string> SkinFileLines(const std::string& path);

} // namespace pelvar::cli_test
