/*
 * Runs pelvar-cli as a child command and checks how it answers command lines it has to refuse, a
 * request for help, arguments after "--" and a standard output it cannot write to. The refusals
 * come from one table of cases, which a parameterised test runs one at a time, expecting exit 2,
 * the complaint and the usage text on stderr, and no output file. The later tests loop over small
 * tables of their own. Exit 2 stands for a wrong command line, while exit 1 stands for a
 * well-formed one that failed at its work. The cases share one fixture skin, which they only read.
 */
#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar::cli_test {
namespace {

// One refused command line. An argument that is exactly "OUT" is a placeholder that the test turns
// into a path in its temporary directory, so a case can ask for output without knowing where that
// directory is.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string complaint; // part of the message before the usage text
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class WrongUsage : public testing::TestWithParam<UsageCase> {};

// Success here takes both halves of the message: the complaint particular to the case and the
// usage text common to them all. Both are searched for as substrings, so a case may quote only the
// part of the complaint that tells it from others.
TEST_P(WrongUsage, ExitsTwoWithUsageAndWritesNothing) {
    TempDir dir;
    // A copy, because the parameter is const and the placeholders are replaced in place.
    std::vector<std::string> args = GetParam().args;
    // Only whole arguments are compared. "OutputTwice" has two placeholders, and both become the
    // same path, so what is refused there is the repeated key and not a difference between the
    // files.
    for (std::string& arg : args)
        if (arg == "OUT")
            arg = dir.File("out.skin");
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().complaint), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Использование: pelvar-cli"), std::string::npos) << result.err;
    // The directory is new for each case, so a file found here could only come from this run.
    // Cases without a placeholder pass this check trivially.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.skin")));
}

// Initialised at namespace scope, before the tests run, so Fixture must not rely on another source
// file's dynamically initialised globals. The tests below read this path and never write to it.
const std::string kSkin = Fixture("v12.skin");

// The first field becomes the end of the test's name through the lambda at the bottom, so it must
// be unique in this table and hold only letters, digits and underscores. Ranges are probed just
// outside their ends: scales 0 and 30 around 1 to 29, indices 0 and 31 around 1 to 30. A new case
// needs a complaint specific enough that another refusal could not satisfy it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongUsage,
    testing::Values(
        UsageCase{"NoArguments", {}, "не задана команда"},
        UsageCase{"BrushesTwice",
                  {"render", kSkin, "-o", "OUT", "--brushes", "a.png", "--brushes", "b.png"},
                  "ключ --brushes задан дважды"},
        UsageCase{"BrushesWithoutStrip",
                  {"render", kSkin, "-o", "OUT", "--brushes"},
                  "ключу --brushes нужно значение"},
        UsageCase{"SaveWithBrushes",
                  {"save", kSkin, "-o", "OUT", "--brushes", "strip.png"},
                  "команда save не принимает --brushes"},
        UsageCase{"RenderWithoutOutput", {"render", kSkin}, "команде render нужен -o OUT"},
        UsageCase{"RenderWithEdit",
                  {"render", kSkin, "-o", "OUT", "--set", "LogPixel=2"},
                  "команда render не принимает --set и --comment"},
        UsageCase{"ScaleZero",
                  {"render", kSkin, "-o", "OUT", "--scale", "0"},
                  "ключ --scale принимает числа от 1 до 29"},
        UsageCase{"ScaleThirty",
                  {"render", kSkin, "-o", "OUT", "--scale", "30"},
                  "ключ --scale принимает числа от 1 до 29"},
        UsageCase{"ScaleNotANumber",
                  {"render", kSkin, "-o", "OUT", "--scale", "5m"},
                  "ключ --scale принимает числа от 1 до 29"},
        UsageCase{"ScaleTwice",
                  {"render", kSkin, "-o", "OUT", "--scale", "2", "--scale", "3"},
                  "ключ --scale задан дважды"},
        UsageCase{"UnknownPage",
                  {"render", kSkin, "-o", "OUT", "--page", "jams"},
                  "ключ --page принимает map, route или satellites"},
        UsageCase{"SaveWithPage",
                  {"save", kSkin, "-o", "OUT", "--page", "map"},
                  "команда save не принимает --page и --scale"},
        UsageCase{"CheckWithAllScales",
                  {"check", kSkin, "--all-scales"},
                  "команда check не принимает --all-scales"},
        UsageCase{"AllScalesWithScale",
                  {"render", kSkin, "-o", "OUT", "--all-scales", "--scale", "3"},
                  "ключ --all-scales рисует карту во всех масштабах"},
        UsageCase{"AllScalesOfTheRoutePage",
                  {"render", kSkin, "--page", "route", "-o", "OUT", "--all-scales"},
                  "ключ --all-scales рисует карту во всех масштабах"},
        UsageCase{"UnknownCommand", {"print", kSkin}, "неизвестная команда: print"},
        UsageCase{"UnknownOption", {"--verbose", "dump", kSkin}, "неизвестный ключ: --verbose"},
        UsageCase{"DumpWithoutFile", {"dump"}, "команде dump нужен FILE"},
        // An empty FILE is wrong usage like an empty -o (found by the command-line fuzz target).
        UsageCase{"EmptyFile", {"save", "", "-o", "OUT"}, "команде save нужен FILE"},
        UsageCase{"TwoFiles", {"dump", kSkin, kSkin}, "лишний аргумент"},
        // Only check and info take several files, and diff two.
        UsageCase{"SaveTwoFiles",
                  {"save", kSkin, kSkin, "-o", "OUT"},
                  "лишний аргумент: " + kSkin + " (команда save работает с одним файлом)"},
        UsageCase{"ConvertTwoFiles",
                  {"convert", kSkin, kSkin, "--to", "1.3", "-o", "OUT"},
                  "(команда convert работает с одним файлом)"},
        UsageCase{"RenderTwoFiles",
                  {"render", kSkin, kSkin, "-o", "OUT"},
                  "(команда render работает с одним файлом)"},
        UsageCase{"CheckEmptySecondFile", {"check", kSkin, ""}, "команде check нужен FILE"},
        UsageCase{"DiffOneFile", {"diff", kSkin}, "команде diff нужны два файла: A B"},
        UsageCase{"DiffThreeFiles", {"diff", kSkin, kSkin, kSkin}, "команде diff нужны два файла"},
        UsageCase{"DiffEmptyFile", {"diff", kSkin, ""}, "команде diff нужны два файла"},
        UsageCase{
            "DiffWithAll", {"diff", kSkin, kSkin, "--all"}, "команда diff не принимает --all"},
        UsageCase{"DiffWithEdit",
                  {"diff", kSkin, kSkin, "--set", "LogPixel=2"},
                  "команда diff не принимает -o, --set и --comment"},
        UsageCase{"DiffWithOutput",
                  {"diff", kSkin, kSkin, "-o", "OUT"},
                  "команда diff не принимает -o, --set и --comment"},
        UsageCase{"DataWithoutDir", {"dump", kSkin, "--data"}, "ключу --data нужно значение"},
        UsageCase{"BothVariants", {"--vga", "--qvga", "dump", kSkin}, "исключают друг друга"},
        UsageCase{"SaveWithoutOutput", {"save", kSkin}, "команде save нужен -o OUT"},
        UsageCase{"OutputTwice", {"save", kSkin, "-o", "OUT", "-o", "OUT"}, "ключ -o задан дважды"},
        UsageCase{"DumpWithOutput", {"dump", kSkin, "-o", "OUT"}, "команда dump не принимает -o"},
        UsageCase{
            "InfoWithEdit", {"info", kSkin, "--set", "LogPixel=2"}, "команда info не принимает -o"},
        UsageCase{
            "ConvertWithoutTarget", {"convert", kSkin, "-o", "OUT"}, "команде convert нужен --to"},
        UsageCase{"ConvertToUnknownVersion",
                  {"convert", kSkin, "--to", "1.4", "-o", "OUT"},
                  "ключ --to принимает 1.1, 1.2 или 1.3"},
        UsageCase{"SaveWithTarget",
                  {"save", kSkin, "--to", "1.3", "-o", "OUT"},
                  "команда save не принимает --to"},
        UsageCase{"SetWithoutEquals",
                  {"save", kSkin, "-o", "OUT", "--set", "LogPixel"},
                  "ключу --set нужно KEY=VALUE"},
        UsageCase{
            "SetWithoutKey", {"save", kSkin, "-o", "OUT", "--set", "=1"}, "ключу --set нужен KEY"},
        UsageCase{"IndexZero",
                  {"save", kSkin, "-o", "OUT", "--set", "l1[0]=x"},
                  "должен быть от 1 до 30"},
        UsageCase{"IndexTooLarge",
                  {"save", kSkin, "-o", "OUT", "--set", "l1[31]=x"},
                  "должен быть от 1 до 30"},
        UsageCase{"IndexNotANumber",
                  {"save", kSkin, "-o", "OUT", "--set", "l1[a]=x"},
                  "должен быть от 1 до 30"},
        UsageCase{"IndexUnclosed",
                  {"save", kSkin, "-o", "OUT", "--set", "l1[3=x"},
                  "должен быть от 1 до 30"},
        UsageCase{"CommentWithIndex",
                  {"save", kSkin, "-o", "OUT", "--comment", "l1[2]=x"},
                  "ключ --comment не принимает индекса"},
        UsageCase{
            "SetWithoutValue", {"save", kSkin, "-o", "OUT", "--set"}, "ключу --set нужно значение"},
        UsageCase{"CheckWithoutFile", {"check", "--json"}, "команде check нужен FILE"},
        UsageCase{"CheckWithEdit",
                  {"check", kSkin, "--set", "LogPixel=2"},
                  "команда check не принимает -o"},
        UsageCase{
            "DumpWithJson", {"dump", kSkin, "--json"}, "команда dump не принимает --json и --all"},
        UsageCase{
            "InfoWithAll", {"info", kSkin, "--all"}, "команда info не принимает --json и --all"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// Help that was asked for is a result, so it goes to stdout with exit 0 and leaves stderr empty;
// the refusals above print the same usage heading on stderr with exit 2.
TEST(Help, PrintsUsageOnStdoutAndExitsZero) {
    const CliResult result = RunCli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Использование: pelvar-cli"), std::string::npos);
    EXPECT_NE(result.out.find("render FILE -o OUT.png"), std::string::npos);
    EXPECT_NE(result.out.find("[--brushes STRIP.png]"), std::string::npos);
    EXPECT_EQ(result.err, "");
}

// After "--" an argument that starts with "-" is a file, as getopt's tools read it; the options
// before it still count.
TEST(Usage, ADoubleDashEndsTheOptions) {
    TempDir dir;
    // The copy has the same bytes as the fixture, which is why diff against it exits 0 and info
    // reports version 1.2.
    WriteBytes(dir.File("-x"), ReadBytes(kSkin));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out; // the start of standard output
        std::string err; // part of standard error; empty: it says nothing
    };
    // The last two rows show the difference. After "--", "--tab" is taken as a file name; no such
    // file exists, so info still reports "-x" first and then exits 1 with the name on stderr.
    // Without "--", "-x" is an unknown option and the exit is 2.
    const std::vector<Case> cases = {
        {{"diff", "--", "-x", kSkin}, 0, "", ""},
        {{"--", "info", "-x"}, 0, "version: 1.2\n", ""},
        {{"check", "--json", "--", "-x"}, 0, "[", ""},
        {{"info", "--", "-x", "--tab"}, 1, "==> -x <==\nversion: 1.2\n", "\"--tab\""},
        {{"info", "-x"}, 2, "", "неизвестный ключ: -x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // The bare name "-x" is found only if the command runs inside the temporary directory; a
        // path such as "./-x" would not start with a dash and would test nothing. The fixture's
        // path must resolve from there as well, since the diff row uses both.
        const CliResult result = RunCliWith({.workingDir = dir.File("")}, c.args);
        EXPECT_EQ(result.status, c.status) << result.err;
        // Only a prefix is compared, so an empty expected text accepts whatever was printed.
        // Output shorter than the prefix fails the comparison instead of throwing, as substr
        // starts at 0.
        EXPECT_EQ(result.out.substr(0, c.out.size()), c.out);
        if (c.err.empty())
            EXPECT_EQ(result.err, "");
        else
            EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    }
}

// Output that cannot be written fails with its reason, --help and --version as every command;
// render's drawing libraries, which open descriptors of their own, take none in place of a closed
// standard output.
TEST(Output, AClosedOrFullStandardOutputExitsOneWithTheReason) {
    // Info appears with one file and with two because several files are printed with headings.
    // Render needs "-o -" to write to standard output at all.
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},      {"--version"},          {"dump", kSkin},
        {"info", kSkin}, {"info", kSkin, kSkin}, {"render", kSkin, "-o", "-"}};
    // An empty path stands for a closed standard output. /dev/full can be opened but fails each
    // write with "no space left", so the two rows give different reasons.
    const std::vector<std::pair<std::string, std::string>> outputs = {
        {"", "файл закрыт или открыт не для этой операции"}, {"/dev/full", "на диске нет места"}};
    for (const std::vector<std::string>& args : commands)
        for (const auto& [output, reason] : outputs) {
            // closedStdout is derived from the path: "" closes the descriptor, "/dev/full" leaves
            // it open and redirected.
            const CliResult result =
                RunCliWith({.stdoutPath = output, .closedStdout = output.empty()}, args);
            EXPECT_EQ(result.status, 1) << args[0] << " to " << output;
            // The whole of stderr is compared, so the failure must be reported once, with no
            // second message and no usage text.
            EXPECT_EQ(result.err, "Не удалось вывести результат: " + reason + ".\n") << args[0];
        }
}

} // namespace
} // namespace pelvar::cli_test
