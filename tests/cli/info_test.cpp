#include "tests/cli/cli_runner.h"
#include "tests/cli/small_skins.h"

#include "core/model/text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace pelvar::cli_test {
namespace {

using nlohmann::json;

// The two version lines of a fixture and its points, which have no catalogue entries.
std::string Unmatched(const std::string& version) {
    return "lines without entry: 6\n"
           "  NAVITEL Skin Version " +
           version + "\n  NAVITELSKINVERSION " + version +
           "\n"
           "  2a00 0 5 000000 FFFFFF\n"
           "  2f00 0 7 000000 FFFFFF # АЗС\n"
           "  2f01 0 7 000000 FFFFFF # АЗС\n"
           "  2f02 0 7 000000 FFFFFF # АЗС\n";
}

struct InfoCase {
    const char* name;
    const char* fixture; // a file of tests/fixtures; null: kSkin12
    const char* counts;  // the version and the item counts
    int bound;           // general entries of the file, the three sections, the objects
    std::string unmatched;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const InfoCase& c, std::ostream* os) {
    *os << c.name;
}

class InfoOfSkin : public testing::TestWithParam<InfoCase> {};

// The report line by line; the entries no line binds are the rest of the catalogue, whose size
// the dump gives.
TEST_P(InfoOfSkin, CountsAndUnmatchedLines) {
    TempDir dir;
    std::string skin = dir.File("in.skin");
    if (GetParam().fixture)
        skin = Fixture(GetParam().fixture);
    else
        WriteBytes(skin, Utf8ToCp1251(kSkin12));
    const CliResult dump = RunCli({"--qvga", "dump", skin});
    const CliResult info = RunCli({"--qvga", "info", skin});
    ASSERT_EQ(dump.status, 0) << dump.err;
    ASSERT_EQ(info.status, 0) << info.err;
    const int entries = static_cast<int>(json::parse(dump.out)["entries"].size());
    EXPECT_EQ(info.out, GetParam().counts + ("bound entries: " + std::to_string(GetParam().bound)) +
                            "\nunbound entries: " + std::to_string(entries - GetParam().bound) +
                            "\n" + GetParam().unmatched);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfoOfSkin,
    testing::Values(
        InfoCase{"v11", "v11.skin",
                 "version: 1.1\ngeneral items: 24\npolygon items: 6\npolyline items: 5\n"
                 "point items: 4\n",
                 36, Unmatched("1.1")},
        InfoCase{"v11_single", "v11_single.skin",
                 "version: 1.1\ngeneral items: 19\npolygon items: 5\npolyline items: 5\n"
                 "point items: 1\n",
                 30,
                 "lines without entry: 3\n"
                 "  NAVITEL Skin Version 1.1\n"
                 "  NAVITELSKINVERSION 1.1\n"
                 "  2a00 0 5 000000 FFFFFF\n"},
        InfoCase{"v12", "v12.skin",
                 "version: 1.2\ngeneral items: 25\npolygon items: 5\npolyline items: 5\n"
                 "point items: 4\n",
                 36, Unmatched("1.2")},
        InfoCase{"v13", "v13.skin",
                 "version: 1.3\ngeneral items: 18\npolygon items: 5\npolyline items: 7\n"
                 "point items: 4\n",
                 31, Unmatched("1.3")},
        InfoCase{"v14", "v14.skin",
                 "version: 1.4\ngeneral items: 18\npolygon items: 5\npolyline items: 6\n"
                 "point items: 4\n",
                 30, Unmatched("1.4")},
        // Bound: BackgroundColor, LogPixel, the three sections, polygon 02 and polyline 1.
        InfoCase{"SmallSkin", nullptr,
                 "version: 1.2\ngeneral items: 5\npolygon items: 1\npolyline items: 1\n"
                 "point items: 0\n",
                 7,
                 "lines without entry: 3\n"
                 "  NAVITEL Skin Version 1.2\n"
                 "  NAVITELSKINVERSION 1.2\n"
                 "  UnknownParam 7\n"}),
    [](const testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pelvar::cli_test
