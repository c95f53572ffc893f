#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar::cli_test {
namespace {

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* complaint; // part of the message before the usage text
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class WrongUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(WrongUsage, ExitsTwoWithUsageAndWritesNothing) {
    TempDir dir;
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args)
        if (arg == "OUT")
            arg = dir.File("out.skin");
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().complaint), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage: pelvar-cli"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.skin")));
}

const std::string kSkin = Fixture("v12.skin");

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongUsage,
    testing::Values(
        UsageCase{"NoArguments", {}, "no command given"},
        UsageCase{"RenderIsUnknown", {"render", kSkin, "-o", "OUT"}, "unknown command: render"},
        UsageCase{"UnknownCommand", {"print", kSkin}, "unknown command: print"},
        UsageCase{"UnknownOption", {"--verbose", "dump", kSkin}, "unknown option: --verbose"},
        UsageCase{"DumpWithoutFile", {"dump"}, "dump needs a FILE"},
        // An empty FILE is wrong usage like an empty -o (found by the command-line fuzz target).
        UsageCase{"EmptyFile", {"save", "", "-o", "OUT"}, "save needs a FILE"},
        UsageCase{"TwoFiles", {"dump", kSkin, kSkin}, "unexpected argument"},
        UsageCase{"DataWithoutDir", {"dump", kSkin, "--data"}, "--data needs a value"},
        UsageCase{"BothVariants", {"--vga", "--qvga", "dump", kSkin}, "exclude each other"},
        UsageCase{"SaveWithoutOutput", {"save", kSkin}, "save needs -o OUT"},
        UsageCase{"OutputTwice", {"save", kSkin, "-o", "OUT", "-o", "OUT"}, "-o given twice"},
        UsageCase{"DumpWithOutput", {"dump", kSkin, "-o", "OUT"}, "dump takes no -o"},
        UsageCase{"InfoWithEdit", {"info", kSkin, "--set", "LogPixel=2"}, "info takes no -o"},
        UsageCase{"ConvertWithoutTarget", {"convert", kSkin, "-o", "OUT"}, "convert needs --to"},
        UsageCase{"ConvertToUnknownVersion",
                  {"convert", kSkin, "--to", "1.4", "-o", "OUT"},
                  "--to takes 1.1, 1.2 or 1.3"},
        UsageCase{
            "SaveWithTarget", {"save", kSkin, "--to", "1.3", "-o", "OUT"}, "save takes no --to"},
        UsageCase{"SetWithoutEquals",
                  {"save", kSkin, "-o", "OUT", "--set", "LogPixel"},
                  "--set needs KEY=VALUE"},
        UsageCase{
            "SetWithoutKey", {"save", kSkin, "-o", "OUT", "--set", "=1"}, "--set needs a KEY"},
        UsageCase{"IndexZero", {"save", kSkin, "-o", "OUT", "--set", "l1[0]=x"}, "must be 1 to 30"},
        UsageCase{
            "IndexTooLarge", {"save", kSkin, "-o", "OUT", "--set", "l1[31]=x"}, "must be 1 to 30"},
        UsageCase{
            "IndexNotANumber", {"save", kSkin, "-o", "OUT", "--set", "l1[a]=x"}, "must be 1 to 30"},
        UsageCase{
            "IndexUnclosed", {"save", kSkin, "-o", "OUT", "--set", "l1[3=x"}, "must be 1 to 30"},
        UsageCase{"CommentWithIndex",
                  {"save", kSkin, "-o", "OUT", "--comment", "l1[2]=x"},
                  "--comment takes no index"},
        UsageCase{"SetWithoutValue", {"save", kSkin, "-o", "OUT", "--set"}, "--set needs a value"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST(Help, PrintsUsageOnStdoutAndExitsZero) {
    const CliResult result = RunCli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Usage: pelvar-cli"), std::string::npos);
    EXPECT_EQ(result.out.find("render"), std::string::npos) << "render is not offered yet";
    EXPECT_EQ(result.err, "");
}

} // namespace
} // namespace pelvar::cli_test
