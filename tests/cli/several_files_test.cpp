#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pelvar::cli_test {
namespace {

using json = nlohmann::ordered_json;

// A file with an error (a colour that is none) and one with a warning only (a line no entry
// takes); the fixtures are clean.
struct Files {
    TempDir dir;
    std::string error = dir.File("error.skin");
    std::string warning = dir.File("warning.skin");
    std::string missing = dir.File("missing.skin");
    Files() {
        WriteBytes(error, "NAVITEL Skin Version 1.2\nNAVITELSKINVERSION 1.2\n"
                          "BackgroundColor FFFFFG\nPOLYGONS\nPOLYLINES\nPOINTS\n");
        WriteBytes(warning, "NAVITEL Skin Version 1.2\nNAVITELSKINVERSION 1.2\n"
                            "BackgroundColor FFFFFF\nOdd 1\nPOLYGONS\nPOLYLINES\nPOINTS\n");
    }
};

// Each file is reported in turn as it would be alone, and the exit status is the worst of them:
// findings with an error 1, warnings alone 0, a file that cannot be read 1.
TEST(CheckOfSeveralFiles, ReportsEachInTurnWithTheWorstStatus) {
    const Files files;
    const std::string clean = Fixture("v12.skin");
    const struct {
        std::vector<std::string> files;
        int status;
    } cases[] = {{{clean, files.warning}, 0},
                 {{files.warning, files.error, clean}, 1},
                 {{files.missing, clean}, 1}};
    for (const auto& c : cases) {
        std::string expected;
        for (const std::string& file : c.files)
            expected += RunCli({"check", file}).out;
        std::vector<std::string> args = {"check"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.status, c.status) << result.err;
    }
    const CliResult withMissing = RunCli({"check", files.missing, clean});
    EXPECT_EQ(withMissing.err,
              "Не удалось прочитать файл \"" + files.missing + "\": нет такого файла или папки.\n");
}

// One element a file, its findings those of the file alone, null for a file that could not be
// checked; laid out as dump(2) lays it out.
TEST(CheckOfSeveralFiles, JsonIsOneArrayOfTheFilesFindings) {
    const Files files;
    const CliResult result = RunCli({"check", "--json", files.error, files.missing, files.warning});
    EXPECT_EQ(result.status, 1) << result.err;
    const json report = json::parse(result.out);
    EXPECT_EQ(result.out, report.dump(2) + "\n");
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[0]["file"], files.error);
    EXPECT_EQ(report[0]["findings"], json::parse(RunCli({"check", "--json", files.error}).out));
    EXPECT_EQ(report[0]["findings"].size(), 1u);
    EXPECT_EQ(report[1], json::parse(R"({"file": ")" + files.missing + R"(", "findings": null})"));
    EXPECT_EQ(report[2]["file"], files.warning);
    EXPECT_EQ(report[2]["findings"], json::parse(RunCli({"check", "--json", files.warning}).out));
}

// One file alone is checked as before: the findings themselves, not an element naming the file.
TEST(CheckOfSeveralFiles, OneFileGivesTheFindingsAlone) {
    const Files files;
    const CliResult result = RunCli({"check", "--json", files.error});
    const json findings = json::parse(result.out);
    EXPECT_EQ(result.out, findings.dump(2) + "\n");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0]["line"], 3);
    const CliResult text = RunCli({"check", files.error});
    EXPECT_EQ(text.out.substr(0, files.error.size() + 3), files.error + ":3:");
}

// Each file's report under a heading naming it; a file that cannot be read leaves its heading
// alone, says why on stderr and makes the status 1, and the next file is still reported.
TEST(InfoOfSeveralFiles, HeadsEachReportWithItsFile) {
    const Files files;
    const std::string v11 = Fixture("v11.skin");
    const std::string v14 = Fixture("v14.skin");
    const CliResult result = RunCli({"info", v11, files.missing, v14});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "==> " + v11 + " <==\n" + RunCli({"info", v11}).out + "\n==> " +
                              files.missing + " <==\n\n==> " + v14 + " <==\n" +
                              RunCli({"info", v14}).out);
    EXPECT_NE(result.err.find(files.missing), std::string::npos) << result.err;
    const CliResult good = RunCli({"info", v11, v14});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out.substr(0, good.out.find('\n')), "==> " + v11 + " <==");
    EXPECT_EQ(RunCli({"info", v11}).out.substr(0, 9), "version: ");
}

// A refusal names its file when several are given; alone, the message is the editor's box text.
TEST(CheckOfSeveralFiles, ARefusalNamesItsFile) {
    TempDir dir;
    const std::string refused = dir.File("refused.skin");
    WriteBytes(refused, "NAVITELSKINVERSION 1.5\nPOLYGONS\nPOLYLINES\nPOINTS\n");
    const CliResult several = RunCli({"check", refused, Fixture("v12.skin")});
    EXPECT_EQ(several.status, 1);
    EXPECT_EQ(several.err.substr(0, several.err.find('\n')),
              refused + ": Неизвестный формат файла!");
    const CliResult alone = RunCli({"check", refused});
    EXPECT_EQ(alone.err.substr(0, alone.err.find('\n')), "Неизвестный формат файла!");
}

} // namespace
} // namespace pelvar::cli_test
