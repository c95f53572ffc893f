#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar::cli_test {
namespace {

namespace fs = std::filesystem;

struct PlaceCase {
    const char* name;
    const char*
        dataFolder; // where the data files go, relative to the program's folder; null: nowhere
    std::vector<std::string> options;
    int status;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class DataFolder : public testing::TestWithParam<PlaceCase> {};

// A copy of the program in prefix/bin looks for its data beside itself, then in
// prefix/share/pelvar.
TEST_P(DataFolder, IsFoundWhereTheProgramLooks) {
    TempDir prefix;
    const fs::path bin = fs::path(prefix.File("bin"));
    fs::create_directories(bin);
    const fs::path program = bin / "pelvar-cli";
    fs::copy_file(PELVAR_CLI, program);
    if (GetParam().dataFolder)
        CopyDataFiles((bin / GetParam().dataFolder).lexically_normal());
    std::vector<std::string> args = GetParam().options;
    for (std::string& arg : args)
        if (arg.starts_with("PREFIX/"))
            arg = prefix.File(arg.substr(7));
    args.insert(args.end(), {"dump", Fixture("v12.skin")});
    const CliResult result = RunProgram(program.string(), args);
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    EXPECT_EQ(result.out.empty(), GetParam().status != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolder,
    testing::Values(PlaceCase{"BesideTheProgram", ".", {}, 0},
                    PlaceCase{"InShareBesideBin", "../share/pelvar", {}, 0},
                    PlaceCase{"NowhereToBeFound", nullptr, {}, 1},
                    PlaceCase{"GivenWithoutTrailingSlash", "../data", {"--data", "PREFIX/data"}, 0},
                    PlaceCase{"GivenFolderWins", ".", {"--data", "PREFIX/share"}, 1}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pelvar::cli_test
