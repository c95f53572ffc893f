/*
 * Runs the command-line tool with argument lists it must refuse, and checks that each run ends
 * with status 2, an empty stdout, a fitting complaint plus the usage text on stderr, and no output
 * file. The cases are a table of argument vectors and expected message parts. The parameterized
 * test copies one vector, puts a path in its own temporary directory in place of the word OUT and
 * hands the list to RunCli. A separate test covers the one accepted call, --help, where the usage
 * text goes to stdout and the status is 0.
 */
#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar::cli_test {
namespace {

struct UsageCase {
    const char* name;
    // An argument that is exactly OUT is a placeholder for the output path. The table cannot hold
    // the real path, because the temporary directory is made only when the test body runs.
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
    // A copy, since the parameter is const and shared, while the placeholder has to be replaced
    // for this run.
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args)
        if (arg == "OUT")
            arg = dir.File("out.skin");
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // Only a part of the message is looked for, so a case may quote a stretch that names another
    // option than the one it passes: InfoWithEdit gives --set and expects "info takes no -o".
    EXPECT_NE(result.err.find(GetParam().complaint), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage: pelvar-cli"), std::string::npos) << result.err;
    // This has force in the cases that pass OUT: the arguments must be refused before the output
    // file is created.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.skin")));
}

// Given wherever a case needs a FILE, so that the complaint concerns the argument under test and
// not a lacking FILE.
const std::string kSkin = Fixture("v12.skin");

// Number ranges are tested just outside both ends: 0 and 30 for a scale of 1 to 29, 0 and 31 for
// an index of 1 to 30. "5m" shows that leading digits are not enough, and "l1[3=x" that an index
// in range still needs its closing bracket. The case names become test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongUsage,
    testing::Values(
        UsageCase{"NoArguments", {}, "no command given"},
        UsageCase{"BrushesTwice",
                  {"render", kSkin, "-o", "OUT", "--brushes", "a.png", "--brushes", "b.png"},
                  "--brushes given twice"},
        UsageCase{"BrushesWithoutStrip",
                  {"render", kSkin, "-o", "OUT", "--brushes"},
                  "--brushes needs a value"},
        UsageCase{"SaveWithBrushes",
                  {"save", kSkin, "-o", "OUT", "--brushes", "strip.png"},
                  "save takes no --brushes"},
        UsageCase{"RenderWithoutOutput", {"render", kSkin}, "render needs -o OUT"},
        UsageCase{"RenderWithEdit",
                  {"render", kSkin, "-o", "OUT", "--set", "LogPixel=2"},
                  "render takes no --set or --comment"},
        UsageCase{
            "ScaleZero", {"render", kSkin, "-o", "OUT", "--scale", "0"}, "--scale takes 1 to 29"},
        UsageCase{"ScaleThirty",
                  {"render", kSkin, "-o", "OUT", "--scale", "30"},
                  "--scale takes 1 to 29"},
        UsageCase{"ScaleNotANumber",
                  {"render", kSkin, "-o", "OUT", "--scale", "5m"},
                  "--scale takes 1 to 29"},
        UsageCase{"ScaleTwice",
                  {"render", kSkin, "-o", "OUT", "--scale", "2", "--scale", "3"},
                  "--scale given twice"},
        UsageCase{"UnknownPage",
                  {"render", kSkin, "-o", "OUT", "--page", "jams"},
                  "--page takes map, route or satellites"},
        UsageCase{"SaveWithPage",
                  {"save", kSkin, "-o", "OUT", "--page", "map"},
                  "save takes no --page or --scale"},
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
        UsageCase{"SetWithoutValue", {"save", kSkin, "-o", "OUT", "--set"}, "--set needs a value"},
        UsageCase{"CheckWithoutFile", {"check", "--json"}, "check needs a FILE"},
        UsageCase{"CheckWithEdit", {"check", kSkin, "--set", "LogPixel=2"}, "check takes no -o"},
        UsageCase{"DumpWithJson", {"dump", kSkin, "--json"}, "dump takes no --json or --all"},
        UsageCase{"InfoWithAll", {"info", kSkin, "--all"}, "info takes no --json or --all"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// Asking for help is no error, so stderr must stay empty, unlike in the cases above, where the
// usage text follows a complaint there.
TEST(Help, PrintsUsageOnStdoutAndExitsZero) {
    const CliResult result = RunCli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Usage: pelvar-cli"), std::string::npos);
    EXPECT_NE(result.out.find("render FILE -o OUT.png"), std::string::npos);
    EXPECT_NE(result.out.find("[--brushes STRIP.png]"), std::string::npos);
    EXPECT_EQ(result.err, "");
}

} // namespace
} // namespace pelvar::cli_test
