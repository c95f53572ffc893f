#include "tests/cli/cli_runner.h"
#include "tests/cli/small_skins.h"

#include "core/model/text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace pelvar::cli_test {
namespace {

using nlohmann::json;

// What info must say, worked out from the dump of the same file.
std::string InfoFromDump(const json& model) {
    const int polygons = model["sections"]["polygons"];
    const int polylines = model["sections"]["polylines"];
    const int points = model["sections"]["points"];
    const json& items = model["items"];
    std::set<int> boundLines;
    int bound = 0;
    for (const json& entry : model["entries"])
        if (entry["line"] >= 0) {
            boundLines.insert(entry["line"].get<int>());
            ++bound;
        }
    std::string unmatched;
    int unmatchedCount = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (boundLines.contains(static_cast<int>(i)))
            continue;
        const json& parts = items[i]["parts"];
        unmatched += "  " + items[i]["key"].get<std::string>();
        if (parts[0] != "-1")
            unmatched += " " + parts[0].get<std::string>();
        unmatched += parts.size() > 1 ? " " + parts[1].get<std::string>() : "";
        unmatched += "\n";
        ++unmatchedCount;
    }
    const int version = model["version"];
    return "version: " + std::to_string(version / 10) + "." + std::to_string(version % 10) + "\n" +
           "general items: " + std::to_string(polygons) + "\n" +
           "polygon items: " + std::to_string(polylines - polygons - 1) + "\n" +
           "polyline items: " + std::to_string(points - polylines - 1) + "\n" +
           "point items: " + std::to_string(items.size() - points - 1) + "\n" +
           "bound entries: " + std::to_string(bound) + "\n" +
           "unbound entries: " + std::to_string(model["entries"].size() - bound) + "\n" +
           "lines without entry: " + std::to_string(unmatchedCount) + "\n" + unmatched;
}

class InfoOfFixture : public testing::TestWithParam<const char*> {};

TEST_P(InfoOfFixture, AgreesWithTheDump) {
    const CliResult dump = RunCli({"--qvga", "dump", Fixture(GetParam())});
    const CliResult info = RunCli({"--qvga", "info", Fixture(GetParam())});
    ASSERT_EQ(dump.status, 0) << dump.err;
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out, InfoFromDump(json::parse(dump.out)));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, InfoOfFixture,
                         testing::Values("v11.skin", "v11_single.skin", "v12.skin", "v13.skin",
                                         "v14.skin"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string fixture = info.param;
                             return fixture.substr(0, fixture.find('.'));
                         });

// The entries bound in this file: BackgroundColor, LogPixel, the three section entries, polygon
// 02 and polyline 1; NAVITEL, the version line and UnknownParam have no entry.
TEST(InfoOfSmallSkin, CountsAndUnmatchedLines) {
    TempDir dir;
    const std::string skin = dir.File("in.skin");
    WriteBytes(skin, Utf8ToCp1251(kSkin12));
    const CliResult dump = RunCli({"dump", skin});
    const CliResult info = RunCli({"info", skin});
    ASSERT_EQ(dump.status, 0) << dump.err;
    ASSERT_EQ(info.status, 0) << info.err;
    const size_t entries = json::parse(dump.out)["entries"].size();
    EXPECT_EQ(info.out, "version: 1.2\n"
                        "general items: 5\n"
                        "polygon items: 1\n"
                        "polyline items: 1\n"
                        "point items: 0\n"
                        "bound entries: 7\n"
                        "unbound entries: " +
                            std::to_string(entries - 7) +
                            "\n"
                            "lines without entry: 3\n"
                            "  NAVITEL Skin Version 1.2\n"
                            "  NAVITELSKINVERSION 1.2\n"
                            "  UnknownParam 7\n");
}

} // namespace
} // namespace pelvar::cli_test
