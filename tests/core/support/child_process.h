// Runs a piece of a test in a child process: for reads that might block, saves that are killed
// half-way and saves under another user.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace pelvar::testing {

// What became of a child: its exit status, or the signal that ended it (-1 when neither).
struct ChildEnd {
    int status = -1;
    int signal = 0;
};

inline ChildEnd WaitForChild(pid_t pid) {
    int raw = 0;
    if (::waitpid(pid, &raw, 0) != pid)
        return {};
    if (WIFEXITED(raw))
        return {WEXITSTATUS(raw), 0};
    return {-1, WIFSIGNALED(raw) ? WTERMSIG(raw) : 0};
}

// Forks a child that runs body and exits with its result; the child is killed (SIGALRM) when it
// takes longer than seconds. The child leaves through _exit, so it never runs the parent's
// clean-up of the test.
inline pid_t StartChild(const std::function<int()>& body, unsigned seconds) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(seconds);
        int result = 1; // an exception is a failure too
        try {
            result = body();
        } catch (...) {
            result = 1;
        }
        ::_exit(result);
    }
    return pid;
}

inline ChildEnd RunInChild(const std::function<int()>& body, unsigned seconds) {
    return WaitForChild(StartChild(body, seconds));
}

} // namespace pelvar::testing
