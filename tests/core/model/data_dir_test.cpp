#include "core/model/data_dir.h"

#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <vector>

namespace pelvar {
namespace {

namespace fs = std::filesystem;

struct PlaceCase {
    const char* name;
    std::vector<std::string> files; // below the prefix; a name ending in '/' is a folder
    const char* expected;           // the folder chosen, relative to the prefix
};
// Test listings and failures name the case, not its files.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class FindDataDirTest : public ::testing::TestWithParam<PlaceCase> {};

// A program in prefix/bin: its own folder first, then prefix/share/pelvar, and a folder counts
// only when it holds a catalogue file of some version.
TEST_P(FindDataDirTest, ChoosesTheProgramsFolderThenTheInstalledOne) {
    testing::TempDir prefix;
    const fs::path root = prefix.Dir();
    fs::create_directories(root / "bin");
    for (const std::string& file : GetParam().files) {
        if (file.ends_with('/')) {
            fs::create_directories(root / file);
            continue;
        }
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "[p]\n";
    }
    EXPECT_EQ(FindDataDir(root / "bin"), (root / GetParam().expected).string() + "/");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindDataDirTest,
    ::testing::Values(
        PlaceCase{"BesideTheProgram", {"bin/12.ini", "bin/tv12.cfg"}, "bin"},
        PlaceCase{"InstalledInShare", {"share/pelvar/11.ini"}, "share/pelvar"},
        PlaceCase{"AnyVersionsCatalogueCounts", {"share/pelvar/14.ini"}, "share/pelvar"},
        PlaceCase{"TheProgramsFolderWins", {"bin/13.ini", "share/pelvar/11.ini"}, "bin"},
        PlaceCase{"ATreeLayoutAloneIsNoCatalogue",
                  {"bin/tv11.cfg", "share/pelvar/11.ini"},
                  "share/pelvar"},
        PlaceCase{"AFolderNamedLikeACatalogueIsNone",
                  {"bin/11.ini/", "share/pelvar/12.ini"},
                  "share/pelvar"},
        PlaceCase{
            "OtherVersionsAreNoCatalogues", {"share/pelvar/15.ini", "share/pelvar/10.ini"}, "bin"},
        PlaceCase{"NowhereIsTheProgramsFolder", {}, "bin"}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(AsDataDir, EndsInOneSlash) {
    EXPECT_EQ(AsDataDir("/usr/share/pelvar"), "/usr/share/pelvar/");
    EXPECT_EQ(AsDataDir("data/"), "data/");
}

} // namespace
} // namespace pelvar
