#include "tests/cli/cli_runner.h"

#include "core/model/text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <tuple>

namespace pelvar::cli_test {
namespace {

using nlohmann::json;

std::string WriteSkin(const TempDir& dir, const std::string& name, const std::string& utf8) {
    const std::string path = dir.File(name);
    WriteBytes(path, Utf8ToCp1251(utf8));
    return path;
}

// What a save writes differently, and what reading drops: letter case of keys and codes, TABs
// and runs of spaces, a comment without its space, a comment of spaces only, a line repeated, a
// code range and a run of objects equal but for letter case that the save joins (the later one
// takes the first one's letters), object lines out of order.
constexpr const char* kUntidy12 = "NAVITEL Skin Version 1.2\n"
                                  "NAVITELSKINVERSION 1.2\n"
                                  "backgroundcolor\tFFFFFF   #фон\n"
                                  "HouseEdgeColor 111111\n"
                                  "HouseEdgeColor 8C7864 #   \n"
                                  "UnknownParam  7\n"
                                  "POLYGONS\n"
                                  "04 0 -1 e0e0e0 BLACK white\n"
                                  "03 0 -1 E0E0E0 black white\n"
                                  "01 02 -1 EDE6D6 000000 FFFFFF # посёлки\n"
                                  "POLYLINES\n"
                                  "1 0 solid 5 FF0000 solid\t3 00FF00 medium black white false\n"
                                  "POINTS\n"
                                  "2F00 0 7 000000 FFFFFF\n"
                                  "2F01 0 7 000000 FFFFFF\n";

// A 1.4 polyline whose row 3 the next row repeats but for its scale mark and letter case, which
// a save drops; one whose repeated row has a comment, which a save keeps.
constexpr const char* kUntidy14 =
    "NAVITEL Skin Version 1.4\n"
    "NAVITELSKINVERSION 1.4\n"
    "BackgroundColor FFFFFF\n"
    "POLYGONS\n"
    "POLYLINES\n"
    "1 0 solid 4 FF0000 1 000000 medium black white false none 5\n"
    "1 0 solid 4 ff0000 1 000000 medium black white false none 3\n"
    "1 0 solid 6 FF0000 1 000000 medium black white false # главная\n"
    "2 0 solid 4 FF0000 1 000000 medium black white false none 7 # своя\n"
    "2 0 solid 4 FF0000 1 000000 medium black white false none 9\n"
    "POINTS\n";

// A 1.4 skin with a polyline of two scale rows and a line no entry takes.
constexpr const char* kSkin14 = "NAVITEL Skin Version 1.4\n"
                                "NAVITELSKINVERSION 1.4\n"
                                "BackgroundColor FFFFFF # фон\n"
                                "UnknownParam 7\n"
                                "POLYGONS\n"
                                "POLYLINES\n"
                                "1 0 solid 4 FF0000 1 000000 medium black white false none 3\n"
                                "1 0 solid 6 FF0000 1 000000 medium black white false\n"
                                "POINTS\n";

// B changes a value and a comment, a scale row, adds a polygon and drops the line without entry.
constexpr const char* kSkin14Changed =
    "NAVITEL Skin Version 1.4\n"
    "NAVITELSKINVERSION 1.4\n"
    "BackgroundColor 000000 # ночь\n"
    "POLYGONS\n"
    "02 0 -1 F0EAD8 black white\n"
    "POLYLINES\n"
    "1 0 solid 5 FF0000 1 000000 medium black white false none 3\n"
    "1 0 solid 6 FF0000 1 000000 medium black white false\n"
    "POINTS\n";

struct SaveCase {
    const char* name;
    const char* fixture; // a file of tests/fixtures, or null
    const char* text;    // else the skin
};
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class DiffOfASave : public testing::TestWithParam<std::tuple<SaveCase, std::vector<std::string>>> {
};

// A file and its save, and two saves of it, are the same to diff, whatever the save wrote
// differently; the options are the save's and the diff's.
TEST_P(DiffOfASave, ShowsNoDifference) {
    const auto& skin = std::get<0>(GetParam());
    const auto& options = std::get<1>(GetParam());
    TempDir dir;
    const std::string in =
        skin.fixture ? Fixture(skin.fixture) : WriteSkin(dir, "in.skin", skin.text);
    const std::string first = dir.File("first.skin");
    const std::string second = dir.File("second.skin");
    const auto run = [&options](std::vector<std::string> args) {
        args.insert(args.begin(), options.begin(), options.end());
        return RunCli(args);
    };
    ASSERT_EQ(run({"save", in, "-o", first}).status, 0);
    ASSERT_EQ(run({"save", first, "-o", second}).status, 0);
    if (!skin.fixture)
        ASSERT_NE(ReadBytes(first), Utf8ToCp1251(skin.text)); // the save did change the text
    for (const auto& [a, b] : {std::pair(in, first), std::pair(first, second)}) {
        const CliResult text = run({"diff", a, b});
        EXPECT_EQ(text.status, 0) << text.out << text.err;
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, "");
        const CliResult asJson = run({"diff", "--json", a, b});
        EXPECT_EQ(asJson.status, 0) << asJson.err;
        EXPECT_EQ(asJson.out, "[]\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DiffOfASave,
    testing::Combine(testing::Values(SaveCase{"Untidy12", nullptr, kUntidy12},
                                     SaveCase{"Untidy14", nullptr, kUntidy14},
                                     SaveCase{"v11", "v11.skin"},
                                     SaveCase{"v11_single", "v11_single.skin"},
                                     SaveCase{"v12", "v12.skin"}, SaveCase{"v13", "v13.skin"},
                                     SaveCase{"v14", "v14.skin"},
                                     SaveCase{"viewing_14", "viewing_14.skin"},
                                     SaveCase{"panel_session_14", "panel_session_14.skin"}),
                     testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--qvga"},
                                     std::vector<std::string>{"--tab"})),
    [](const testing::TestParamInfo<DiffOfASave::ParamType>& info) {
        const std::vector<std::string>& options = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) +
               (options.empty() ? "" : "_" + options[0].substr(2));
    });

// Each kind of difference as a reader sees it: what differs, then "<" A's and ">" B's text.
TEST(Diff, PrintsEachDifferenceWithBothTextsAndExitsOne) {
    TempDir dir;
    const std::string a = WriteSkin(dir, "a.skin", kSkin14);
    const std::string b = WriteSkin(dir, "b.skin", kSkin14Changed);
    const CliResult result = RunCli({"diff", a, b});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "Цвет фона карты (BackgroundColor)\n"
                          "  < FFFFFF # фон\n"
                          "  > 000000 # ночь\n"
                          "Малый населённый пункт (02) (p02)\n"
                          "  > -1 F0EAD8 black white\n"
                          "Автомагистраль (1) (l1), до 12 м\n"
                          "  < solid 4 FF0000 1 000000 medium black white false none 3\n"
                          "  > solid 5 FF0000 1 000000 medium black white false none 3\n"
                          "строка без параметра (UnknownParam)\n"
                          "  < 7\n");
}

TEST(DiffJson, GivesOneObjectADifference) {
    TempDir dir;
    const std::string a = WriteSkin(dir, "a.skin", kSkin14);
    const std::string b = WriteSkin(dir, "b.skin", kSkin14Changed);
    const CliResult result = RunCli({"diff", "--json", a, b});
    EXPECT_EQ(result.status, 1) << result.err;
    const json differences = json::parse(result.out);
    const json expected = json::parse(R"json([
        {"key": "BackgroundColor", "caption": "Цвет фона карты", "row": null,
         "a": "FFFFFF # фон", "b": "000000 # ночь"},
        {"key": "p02", "caption": "Малый населённый пункт (02)", "row": null,
         "a": null, "b": "-1 F0EAD8 black white"
},
        {"key": "l1", "caption": "Автомагистраль (1)", "row": 3,
         "a": "solid 4 FF0000 1 000000 medium black white false none 3",
         "b": "solid 5 FF0000 1 000000 medium black white false none 3"},
        {"key": "UnknownParam", "caption": null, "row": null, "a": "7", "b": null}
    ])json");
    EXPECT_EQ(differences, expected);
    // Laid out as dump(2) lays it out, keys in the order above.
    EXPECT_EQ(result.out, nlohmann::ordered_json::parse(result.out).dump(2) + "\n");
}

// Files of two versions: a note of the versions first, then what the keys both catalogues hold
// and the lines without entry (the version lines among them) show.
TEST(Diff, FilesOfTwoVersionsBeginWithANoteOfTheVersions) {
    const CliResult text = RunCli({"diff", Fixture("v12.skin"), Fixture("v13.skin")});
    EXPECT_EQ(text.status, 1) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find('\n') + 1),
              "версии файлов: 1.2 и 1.3; сравниваются параметры, которые есть в каталогах обеих "
              "версий\n");
    EXPECT_NE(text.out.find("строка без параметра (NAVITELSKINVERSION)\n  < 1.2\n  > 1.3\n"),
              std::string::npos)
        << text.out;
    const CliResult asJson = RunCli({"diff", "--json", Fixture("v12.skin"), Fixture("v13.skin")});
    EXPECT_EQ(asJson.status, 1) << asJson.err;
    EXPECT_EQ(
        json::parse(asJson.out).front(),
        json::parse(R"({"key": null, "caption": null, "row": null, "a": "1.2", "b": "1.3"})"));
}

struct TroubleCase {
    const char* name;
    const char* a; // a file name in the test's folder; "SKIN" is a good skin
    const char* b;
    const char* message; // on stderr, after the path of the troubled file
};
void PrintTo(const TroubleCase& c, std::ostream* os) {
    *os << c.name;
}

class DiffTrouble : public testing::TestWithParam<TroubleCase> {};

// A file that cannot be read or is refused ends diff with exit 2, as diff(1) does, its message
// naming the file, and nothing on stdout.
TEST_P(DiffTrouble, ExitsTwoNamingTheFile) {
    TempDir dir;
    WriteSkin(dir, "SKIN", kSkin14);
    WriteSkin(dir, "bad.skin", "NAVITELSKINVERSION 1.5\nPOLYGONS\nPOLYLINES\nPOINTS\n");
    std::filesystem::create_directory(dir.File("folder.skin"));
    const std::string a = dir.File(GetParam().a);
    const std::string b = dir.File(GetParam().b);
    const CliResult result = RunCli({"diff", a, b});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    const std::string troubled = std::string(GetParam().a) == "SKIN" ? b : a;
    EXPECT_NE(result.err.find(troubled), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiffTrouble,
    testing::Values(TroubleCase{"MissingA", "missing.skin", "SKIN", "нет такого файла"},
                    TroubleCase{"MissingB", "SKIN", "missing.skin", "нет такого файла"},
                    TroubleCase{"FolderB", "SKIN", "folder.skin", "это папка"},
                    TroubleCase{"RefusedA", "bad.skin", "SKIN", "Неизвестный формат файла!"}),
    [](const testing::TestParamInfo<TroubleCase>& info) { return std::string(info.param.name); });

// Differences that standard output does not take are trouble, exit 2 with the reason, as text
// and as JSON; files that are the same print nothing and exit 0 whatever the output.
TEST(Diff, AClosedOrFullStandardOutputIsTrouble) {
    TempDir dir;
    const std::string a = WriteSkin(dir, "a.skin", kSkin14);
    const std::string b = WriteSkin(dir, "b.skin", kSkin14Changed);
    const std::vector<std::pair<std::string, std::string>> outputs = {
        {"", "файл закрыт или открыт не для этой операции"}, {"/dev/full", "на диске нет места"}};
    for (const auto& [output, reason] : outputs) {
        SCOPED_TRACE(output);
        const RunSetup setup{.stdoutPath = output, .closedStdout = output.empty()};
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"diff", a, b}, {"diff", "--json", a, b}}) {
            const CliResult result = RunCliWith(setup, args);
            EXPECT_EQ(result.status, 2) << args[1];
            EXPECT_EQ(result.err, "Не удалось вывести результат: " + reason + ".\n");
        }
        const CliResult same = RunCliWith(setup, {"diff", a, a});
        EXPECT_EQ(same.status, 0);
        EXPECT_EQ(same.err, "");
    }
}

} // namespace
} // namespace pelvar::cli_test
