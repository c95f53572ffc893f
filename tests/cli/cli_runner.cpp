/*
 * Runs a program in a child process and returns its exit status and output as strings, with
 * helpers for the files the tests read and write. The three public run functions go through Run,
 * which forks; Exec redirects the child's output to files and becomes the program, while the
 * parent waits and then reads them. With files instead of pipes, large output cannot block the
 * child during that wait.
 */
#include "tests/cli/cli_runner.h"

#include "core/model/text.h"

#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelvar::cli_test {

namespace fs = std::filesystem;

namespace {

// A run that blocks (on a FIFO, say) is ended by the alarm instead of hanging the tests.
constexpr unsigned kRunSeconds = 120;

// In the child: stdout and stderr into the two files (stdout closed when setup asks), as the user
// and within the address space of setup, then the program.
[[noreturn]] void Exec(const std::string& program, const std::vector<std::string>& args,
                       const RunSetup& setup, const std::string& outPath,
                       const std::string& errPath) {
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err < 0 || dup2(err, STDERR_FILENO) < 0)
        _exit(127);
    if (setup.closedStdout) {
        // Closed only after the stderr file is open, as open takes the lowest free descriptor and
        // would otherwise occupy 1 again.
        close(STDOUT_FILENO);
    } else {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || dup2(out, STDOUT_FILENO) < 0)
            _exit(127);
    }
    // Groups go first, since setgroups and a free choice of ids need the privilege that setresuid
    // gives up. The output files are already open, because mkdtemp's directory admits only its
    // owner.
    if (setup.user &&
        (setgroups(0, nullptr) != 0 || setresgid(*setup.user, *setup.user, *setup.user) != 0 ||
         setresuid(*setup.user, *setup.user, *setup.user) != 0))
        _exit(127);
    const rlimit limit{setup.addressSpace, setup.addressSpace};
    if (setup.addressSpace != RLIM_INFINITY && setrlimit(RLIMIT_AS, &limit) != 0)
        _exit(127);
    if (!setup.workingDir.empty() && chdir(setup.workingDir.c_str()) != 0)
        _exit(127);
    // A pending alarm survives execv; its SIGALRM ends a program that leaves the signal at its
    // default, and Run then reports -1.
    alarm(kRunSeconds);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
}

CliResult Run(const std::string& program, const std::vector<std::string>& args,
              const RunSetup& setup) {
    TempDir dir;
    const std::string outPath = setup.stdoutPath.empty() ? dir.File("stdout") : setup.stdoutPath;
    const std::string errPath = dir.File("stderr");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
        Exec(program, args, setup, outPath, errPath);
    int wstatus = 0;
    if (waitpid(pid, &wstatus, 0) != pid)
        throw std::runtime_error("waitpid failed");
    // Both files are read before dir's destructor removes them. With stdout closed no file was
    // created, so ReadBytes would throw.
    return {WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1,
            setup.stdoutPath.empty() && !setup.closedStdout ? ReadBytes(outPath) : std::string(),
            ReadBytes(errPath)};
}

} // namespace

CliResult RunCli(const std::vector<std::string>& args) {
    return RunProgram(PELVAR_CLI, args);
}

CliResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
    return Run(program, args, {});
}

CliResult RunCliWith(const RunSetup& setup, const std::vector<std::string>& args) {
    return Run(PELVAR_CLI, args, setup);
}

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "pelvar-cli-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code error;
    fs::remove_all(path_, error);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // An empty file sets failbit on bytes, but str() still returns an empty string.
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

std::string Fixture(const std::string& name) {
    return std::string(PELVAR_FIXTURES_DIR) + "/" + name;
}

void CopyDataFiles(const fs::path& folder) {
    fs::create_directories(folder);
    for (const fs::directory_entry& file :
         fs::directory_iterator(fs::path(PELVAR_CLI).parent_path()))
        if (file.path().extension() == ".ini" || file.path().extension() == ".cfg")
            fs::copy_file(file.path(), folder / file.path().filename());
}

std::vector<std::string> SkinFileLines(const std::string& path) {
    const std::string text = ReadBytes(path);
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\r\nb\r\n" gives "a" and "b", with start ending at 6, the size; "a\r\nb" stops at 3 and
    // gives "a" and "unterminated: b", so a missing line end shows up in comparisons.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(Cp1251ToUtf8(text.substr(start, end - start)));
    if (start != text.size())
        lines.push_back("unterminated: " + Cp1251ToUtf8(text.substr(start)));
    return lines;
}

} // namespace pelvar::cli_test
