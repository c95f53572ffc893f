/*
 * Feeds the command-line program skin files it cannot accept and checks that it gives up cleanly:
 * status 1, nothing on standard output, a telling message on the error stream and no output file.
 * One parameterised test writes a case's text to a temporary folder and runs four commands on it
 * in turn. The last test takes a fixture skin instead and points the program at an empty data
 * folder.
 */
#include "tests/cli/cli_runner.h"

#include "core/model/text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar::cli_test {
namespace {

// Matched as one piece, line breaks included, so the program must break the text at the same
// places.
const char* const kUnknownFormat = "Неизвестный формат файла!\n\nВ настоящее время программа\n"
                                   "поддерживает версии 1.1, 1.2, 1.3 и 1.4";

struct RefusalCase {
    const char* name;
    const char* skin; // UTF-8 text of the file, written in cp1251; null: no file at all
    // A fragment sought anywhere in the error output; a bare section name is enough.
    const char* message;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedFile : public testing::TestWithParam<RefusalCase> {};

// Every command refuses the file the same way, and save and convert leave no file behind.
TEST_P(RefusedFile, ExitsOneWithTheMessage) {
    TempDir dir;
    const std::string skin = dir.File("in.skin");
    const std::string out = dir.File("out.skin");
    if (GetParam().skin)
        WriteBytes(skin, Utf8ToCp1251(GetParam().skin));
    // save and convert share one output path, so the check after each command also notices a file
    // left by an earlier one.
    const std::vector<std::vector<std::string>> commands = {
        {"dump", skin},
        {"info", skin},
        {"save", skin, "-o", out, "--set", "BackgroundColor=000000"},
        {"convert", skin, "--to", "1.3", "-o", out},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[0]);
        const CliResult result = RunCli(command);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// The first three cases fail on the version: 1.10 begins like 1.1, so comparing only the start
// would let it through. The next two have a known version but lack a section header, which the
// message must name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    testing::Values(
        RefusalCase{
            "Version15",
            "NAVITEL Skin Version 1.5\nNAVITELSKINVERSION 1.5\nPOLYGONS\nPOLYLINES\nPOINTS\n",
            kUnknownFormat},
        RefusalCase{"NoVersionLine",
                    "NAVITEL\nBackgroundColor FFFFFF\nPOLYGONS\nPOLYLINES\nPOINTS\n",
                    kUnknownFormat},
        RefusalCase{"VersionTextTooLong",
                    "NAVITEL\nNAVITELSKINVERSION 1.10\nPOLYGONS\nPOLYLINES\nPOINTS\n",
                    kUnknownFormat},
        RefusalCase{"NoPointsHeader",
                    "NAVITEL Skin Version 1.2\nNAVITELSKINVERSION 1.2\nBackgroundColor FFFFFF\n"
                    "POLYGONS\n01 0 -1 FFFFFF black white\nPOLYLINES\n",
                    "POINTS"},
        RefusalCase{"NoPolygonsHeader",
                    "NAVITEL Skin Version 1.3\nNAVITELSKINVERSION 1.3\nPOLYLINES\nPOINTS\n",
                    "POLYGONS"},
        RefusalCase{"MissingFile", nullptr, "in.skin"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Without its tree layout file the load cannot finish.
TEST(RefusedData, FolderWithoutDataFilesExitsOne) {
    TempDir dir;
    const CliResult result = RunCli({"--data", dir.File(""), "dump", Fixture("v12.skin")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Не удалось открыть файл дерева параметров \"" + dir.File("") +
                              "tv12.cfg\": нет такого файла или папки."),
              std::string::npos)
        << result.err;
}

} // namespace
} // namespace pelvar::cli_test
