#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

namespace pelvar::cli_test {
namespace {

// The commands that write a file, before their "-o OUT".
const std::vector<std::vector<std::string>> kWriting = {
    {"save", "--set", "BackgroundColor=000000"},
    {"convert", "--to", "1.3"},
    {"render", "--page", "route"},
};

std::vector<std::string> WithOutput(std::vector<std::string> command, const std::string& out) {
    command.insert(command.begin() + 1, Fixture("v12.skin"));
    command.insert(command.begin() + 2, {"-o", out});
    return command;
}

// "-o -" gives on standard output the very bytes the command writes into a file.
TEST(StandardOutput, DashWritesTheFileToStandardOutput) {
    for (const std::vector<std::string>& command : kWriting) {
        SCOPED_TRACE(command[0]);
        TempDir dir;
        const CliResult toFile = RunCli(WithOutput(command, dir.File("out")));
        ASSERT_EQ(toFile.status, 0) << toFile.err;
        const CliResult toStdout = RunCli(WithOutput(command, "-"));
        EXPECT_EQ(toStdout.status, 0);
        EXPECT_EQ(toStdout.err, "");
        EXPECT_EQ(toStdout.out, ReadBytes(dir.File("out")));
        EXPECT_FALSE(std::filesystem::exists("-"));
    }
}

// A standard output that takes nothing ends the command with exit 1 and says why.
TEST(StandardOutput, AFullStandardOutputExitsOne) {
    for (const std::vector<std::string>& command : kWriting) {
        SCOPED_TRACE(command[0]);
        const CliResult result = RunCliWith({.stdoutPath = "/dev/full"}, WithOutput(command, "-"));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "Не удалось вывести результат: на диске нет места.\n");
    }
}

} // namespace
} // namespace pelvar::cli_test
