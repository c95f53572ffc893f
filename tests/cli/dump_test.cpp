/*
 * Runs the dump command on the skin fixtures and checks the JSON it prints. One table of fixtures
 * feeds two parameterized suites: the first checks rules that hold between the parts of a dump,
 * the second compares the dump with a stored file where the table names one. Both get their model
 * from a helper that passes --qvga and --tab, so the stored files must hold what those two options
 * give. A last test runs the command with and without --qvga and compares defaults.
 */
#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace pelvar::cli_test {
namespace {

using nlohmann::json;

struct VersionCase {
    // Also gives the test its name through CaseName, so the part before the first dot must be
    // unique.
    const char* fixture;
    // Compared with the number in the dump, where 12 means version 1.2.
    int version;
    const char* expected; // file in tests/cli/expected, or null
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.fixture;
}

// A null file name keeps v11_single.skin out of DumpMatchesExpected; its dump is checked for shape
// alone.
const VersionCase kFixtures[] = {
    {"v11.skin", 11, "v11.json"}, {"v11_single.skin", 11, nullptr}, {"v12.skin", 12, "v12.json"},
    {"v13.skin", 13, "v13.json"}, {"v14.skin", 14, "v14.json"},
};

// The checks are not fatal because GoogleTest allows ASSERT only in functions returning void. If
// the command printed no JSON, parse throws and the test fails there.
json Dump(const std::string& fixture) {
    const CliResult result = RunCli({"--qvga", "--tab", "dump", Fixture(fixture)});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return json::parse(result.out);
}

class DumpEveryVersion : public testing::TestWithParam<VersionCase> {};

// The shape every dump has, whatever the fixture holds.
TEST_P(DumpEveryVersion, PrintsTheLoadedModel) {
    const json model = Dump(GetParam().fixture);
    EXPECT_EQ(model["version"], GetParam().version);
    EXPECT_EQ(model["vga"], false);

    const json& items = model["items"];
    ASSERT_FALSE(items.empty());
    // The sections object holds positions in items, so each must lead to the line that opens its
    // section.
    EXPECT_EQ(items[model["sections"]["polygons"].get<int>()]["key"], "POLYGONS");
    EXPECT_EQ(items[model["sections"]["polylines"].get<int>()]["key"], "POLYLINES");
    EXPECT_EQ(items[model["sections"]["points"].get<int>()]["key"], "POINTS");

    const json& entries = model["entries"];
    ASSERT_FALSE(entries.empty());
    for (size_t i = 0; i < entries.size(); ++i) {
        const json& entry = entries[i];
        SCOPED_TRACE(entry["key"].get<std::string>());
        // The index counts from 1: entries[0] carries 1.
        EXPECT_EQ(entry["index"], i + 1);
        // Fatal, because values[0] is read further down.
        ASSERT_EQ(entry["values"].size(), 30u);
        ASSERT_EQ(entry["rowComments"].size(), 30u);
        const int line = entry["line"];
        EXPECT_LT(line, static_cast<int>(items.size()));
        // Polygon values are composed from four words with the separator, a TAB here.
        if (entry["polygon"] == true) {
            // Four words joined by a separator hold three of them; without --tab in Dump this
            // would count 0.
            EXPECT_EQ(std::ranges::count(entry["values"][0].get<std::string>(), '\t'), 3);
        }
    }

    ASSERT_FALSE(model["tree"].empty());
    for (const json& node : model["tree"]) {
        // Nodes refer to entries by the index that counts from 1, so the size itself is a valid
        // reference, and 0 matches no entry.
        EXPECT_GE(node["entry"], 0);
        EXPECT_LE(node["entry"], entries.size());
    }
}

// "v11_single.skin" names its case "v11_single".
std::string CaseName(const testing::TestParamInfo<VersionCase>& info) {
    // GoogleTest accepts only letters, digits and underscores in these names, so the dot has to
    // go.
    const std::string fixture = info.param.fixture;
    return fixture.substr(0, fixture.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DumpEveryVersion, testing::ValuesIn(kFixtures), CaseName);

class DumpMatchesExpected : public testing::TestWithParam<VersionCase> {};

TEST_P(DumpMatchesExpected, EqualsTheCheckedDump) {
    // The file name cannot be null here, because WithExpectedFile passes on only cases that have
    // one.
    const json expected =
        json::parse(ReadBytes(std::string(PELVAR_EXPECTED_DIR) + "/" + GetParam().expected));
    const json model = Dump(GetParam().fixture);
    EXPECT_EQ(model, expected) << json::diff(expected, model).dump(2);
}

std::vector<VersionCase> WithExpectedFile() {
    std::vector<VersionCase> cases;
    for (const VersionCase& c : kFixtures)
        if (c.expected)
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DumpMatchesExpected, testing::ValuesIn(WithExpectedFile()),
                         CaseName);

// The screen-variant choice decides which catalogue default every entry shows.
TEST(DumpVariant, VgaIsTheDefaultAndChangesTheDefaults) {
    const CliResult vga = RunCli({"dump", Fixture("v12.skin")});
    const CliResult qvga = RunCli({"--qvga", "dump", Fixture("v12.skin")});
    ASSERT_EQ(vga.status, 0) << vga.err;
    ASSERT_EQ(qvga.status, 0) << qvga.err;
    const json vgaModel = json::parse(vga.out);
    const json qvgaModel = json::parse(qvga.out);
    EXPECT_EQ(vgaModel["vga"], true);
    EXPECT_EQ(qvgaModel["vga"], false);
    // A missing key yields a text that no default equals, so the comparison fails and names the
    // key.
    const auto defaultOf = [](const json& model, const std::string& key) {
        for (const json& entry : model["entries"])
            if (entry["key"] == key)
                return entry["default"].get<std::string>();
        return std::string("no entry ") + key;
    };
    EXPECT_EQ(defaultOf(vgaModel, "LogPixel"), "2");
    EXPECT_EQ(defaultOf(qvgaModel, "LogPixel"), "1");
}

} // namespace
} // namespace pelvar::cli_test
