/*
 * Runs the command line program on small skins and compares its output and status, above all for
 * the check command. The table cases change a few words of a clean skin with Changed, write it in
 * cp1251 with WriteSkin, run check through RunCli and compare the whole output line by line. The
 * later tests bring their own files for --all and --json, for control characters, and for the
 * agreement between check and render. A test that writes files makes its own TempDir, so no test
 * depends on the files of another.
 */
#include "tests/cli/cli_runner.h"

#include "core/model/text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <utility>

namespace pelvar::cli_test {
namespace {

using nlohmann::json;

// Clean skins (UTF-8; written in cp1251); each case changes one or two words, so the line
// numbers stay those shown.
constexpr const char* kClean12 =
    "NAVITEL Skin Version 1.2\n"                          // 1
    "NAVITELSKINVERSION 1.2\n"                            // 2
    "BackgroundColor FFFFFF # фон\n"                      // 3
    "LogPixel 2\n"                                        // 4
    "SelectedObjectColor FF0000 3\n"                      // 5
    "ActiveRouteColor1 800080 2/10m\n"                    // 6
    "TinyFont 16 false\n"                                 // 7
    "\n"                                                  // 8
    "POLYGONS\n"                                          // 9
    "01 03 -1 EDE6D6 000000 FFFFFF # населённые пункты\n" // 10
    "6c 0 26 E6D2B4 000000 FFFFFF\n"                      // 11
    "POLYLINES\n"                                         // 12
    "# подложка, линия, подпись\n"                        // 13
    "1 0 solid 12 A05000 solid 10/30m FFA040 medium 000000 FFFFFF "
    "false\n"                                                      // 14
    "1f 0 none 0 000000 solid 4 6EA0DC medium black white false\n" // 15
    "POINTS\n"                                                     // 16
    "2a00 0 5 000000 FFFFFF\n";                                    // 17

constexpr const char* kClean14 =
    "NAVITEL Skin Version 1.4\n"                                    // 1
    "NAVITELSKINVERSION 1.4\n"                                      // 2
    "BackgroundColor FFFFFF\n"                                      // 3
    "POLYGONS\n"                                                    // 4
    "POLYLINES\n"                                                   // 5
    "1 0 solid 4 FF0000 1 000000 medium black white false none 3\n" // 6
    "1 0 solid 6 FF0000 1 none medium black white false\n"          // 7
    "POINTS\n";                                                     // 8

// One run of check: the skin to start from, the edits to it, and the complete output and status
// expected. An empty list of lines means that check must print nothing at all.
struct CheckCase {
    // Becomes the last part of the test's name in GoogleTest, so it must be unique in the table
    // and hold only letters, digits and underscores.
    const char* name;
    const char* skin;
    std::vector<std::pair<std::string, std::string>> changes; // text -> replacement, in order
    std::vector<std::string> lines; // what check prints; FILE stands for the file's path
    // In the table this is 1 as soon as one of the lines is an error, and 0 for warnings alone or
    // no findings.
    int status;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Changed(std::string text,
                    const std::vector<std::pair<std::string, std::string>>& changes) {
    for (const auto& [from, to] : changes) {
        const size_t at = text.find(from);
        // A misspelt text would otherwise leave the skin unchanged, and the case would test
        // something other than its name says.
        if (at == std::string::npos)
            throw std::runtime_error("the skin has no \"" + from + "\"");
        text.replace(at, from.size(), to);
    }
    return text;
}

// Splits at line feeds. Empty text gives no lines, and an empty line in the middle is kept as an
// empty string. A line feed at the very end adds no further element, so a comparison of these
// lists does not notice whether the last line was ended.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The skin texts stand here in UTF-8, so they are converted before writing; a Cyrillic letter of
// two bytes becomes one byte in the file. The file name is fixed, so two skins written to one
// directory would share a path.
std::string WriteSkin(const TempDir& dir, const std::string& utf8) {
    const std::string path = dir.File("skin.skin");
    WriteBytes(path, Utf8ToCp1251(utf8));
    return path;
}

// Fixture of the table cases. Their instantiation is called Cases, which puts them in the suite
// Cases/Check; the plain TEST(Check, ...) tests further down form the suite Check and do not use
// this class.
class Check : public testing::TestWithParam<CheckCase> {};

// Compares the complete list, so an extra finding, a missing one or another order fails the case
// just as a wrong text does.
TEST_P(Check, PrintsTheFindingsWithTheirLines) {
    TempDir dir;
    const std::string path = WriteSkin(dir, Changed(GetParam().skin, GetParam().changes));
    const CliResult result = RunCli({"check", path});
    std::vector<std::string> expected;
    // Each line is taken as a copy because the parameter is const. The four characters replaced
    // are the word FILE, so an expected line has to begin with it: "FILE:3: error: ..." becomes
    // the path followed by ":3: error: ...".
    for (std::string line : GetParam().lines)
        expected.push_back(line.replace(0, 4, path));
    EXPECT_EQ(Lines(result.out), expected);
    EXPECT_EQ(result.status, GetParam().status);
    // Findings belong on standard output even when they are errors and the status is 1; standard
    // error has to stay empty.
    EXPECT_EQ(result.err, "");
}

// The common end of the messages about a colour word. It starts with a space because it follows
// the closing quote of the word. The outline colour of a 1.4 line has a message of its own, since
// none is allowed there.
const std::string kNotColor =
    " не является цветом: нужны шесть шестнадцатеричных цифр или имя цвета";
// The common end of the messages about a width word. The cases show what is refused: "3/m" has no
// number of metres, "4x" and "0x" have a letter too many, and "$C" is not taken as a width either.
const std::string kNotWidth =
    " не является шириной: нужны пиксели или пиксели/метры с буквой m, например 3 или 3/10m";

// One bad word can give two findings on its line: "$C" as a width is an error by itself and also
// stops the conversion to 1.3. Findings come in the order of the file's lines. For a repeated
// scale the wording depends on the last words: "03" against "3" differ as text but mean one scale,
// so the message names the scale, while "3" against "3" is reported as the same last word. Quoted
// words and names are cut after 80 characters, with an ellipsis in place of the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, Check,
    testing::Values(
        CheckCase{"CleanFile", kClean12, {}, {}, 0}, CheckCase{"CleanFile14", kClean14, {}, {}, 0},
        CheckCase{"ColorWord",
                  kClean12,
                  {{"FFFFFF # фон", "FFFFFG # фон"}},
                  {"FILE:3: error: цвет \"FFFFFG\"" + kNotColor},
                  1},
        CheckCase{"ColorName",
                  kClean12,
                  {{"FFFFFF # фон", "lightgray # фон"}},
                  {"FILE:3: error: цвет \"lightgray\"" + kNotColor},
                  1},
        CheckCase{"NoneIsNoColorHere",
                  kClean12,
                  {{"FFFFFF # фон", "none # фон"}},
                  {"FILE:3: error: цвет \"none\"" + kNotColor},
                  1},
        CheckCase{"OutlineColorMayBeNone",
                  kClean14,
                  {{"1 none medium", "1 nothing medium"}},
                  {"FILE:7: error: цвет контура \"nothing\" не является цветом: нужны шесть "
                   "шестнадцатеричных цифр, имя цвета или none"},
                  1},
        CheckCase{"NumberWord",
                  kClean12,
                  {{"LogPixel 2", "LogPixel 7x"}},
                  {"FILE:4: error: значение \"7x\" не является целым числом"},
                  1},
        CheckCase{"MissingWord",
                  kClean12,
                  {{"FF0000 3", "FF0000"}},
                  {"FILE:5: error: не хватает слова 2 (толщина)"},
                  1},
        CheckCase{"WidthWithoutMetres",
                  kClean12,
                  {{"2/10m", "3/m"}},
                  {"FILE:6: error: толщина \"3/m\"" + kNotWidth},
                  1},
        CheckCase{"FlagWord",
                  kClean12,
                  {{"16 false", "16 ture"}},
                  {"FILE:7: error: флаг \"ture\" не является флагом: true или false"},
                  1},
        CheckCase{"BrushBelowNoFill",
                  kClean12,
                  {{"6c 0 26", "6c 0 -3"}},
                  {"FILE:11: error: шаблон кисти -3 меньше -2"},
                  1},
        CheckCase{"BrushBeyondThePatterns",
                  kClean12,
                  {{"6c 0 26", "6c 0 27"}},
                  {"FILE:11: error: шаблон кисти 27 больше, чем в списке шаблонов (наибольший 26)"},
                  1},
        CheckCase{"StyleWord",
                  kClean12,
                  {{"1 0 solid", "1 0 wavy"}},
                  {"FILE:14: error: стиль подложки \"wavy\" не является стилем линии: none, null, "
                   "solid, dash или dot"},
                  1},
        CheckCase{"FontSizeWord",
                  kClean12,
                  {{"FFA040 medium", "FFA040 large"}},
                  {"FILE:14: error: размер шрифта \"large\" не является размером шрифта: small или "
                   "medium"},
                  1},
        CheckCase{"RangeLineReportedOnce",
                  kClean12,
                  {{"EDE6D6 000000", "EDE6D6 00000G"}},
                  {"FILE:10: error: цвет заливки надписи \"00000G\"" + kNotColor},
                  1},
        CheckCase{"SecondLineForAScale",
                  kClean14,
                  {{"none medium black white false\n", "none medium black white false none 03\n"}},
                  {"FILE:6: warning: повторное определение \"1\" для масштаба \"до 12 м\": "
                   "действует строка 7, эта при чтении отбрасывается"},
                  0},
        CheckCase{"SameScaleTwice",
                  kClean14,
                  {{"none medium black white false\n", "none medium black white false none 3\n"}},
                  {"FILE:6: warning: повторное определение \"1\" с тем же последним словом \"3\": "
                   "действует строка 7, эта при чтении отбрасывается"},
                  0},
        CheckCase{"DuplicateDefinition",
                  kClean12,
                  {{"TinyFont 16 false", "LogPixel 1"}},
                  {"FILE:4: warning: повторное определение \"LogPixel\": действует строка 7, эта "
                   "при чтении отбрасывается"},
                  0},
        // A dropped line's words are told by its blanks, whichever they are; its comment is none.
        CheckCase{"SameScaleTwiceWithLooseBlanks",
                  kClean14,
                  {{"1 0 solid 4", "1\t0  solid 4"},
                   {"false none 3\n", "false none \t3  # ещё 5\n"},
                   {"none medium black white false\n", "none medium black white false none 3\n"}},
                  {"FILE:6: warning: повторное определение \"1\" с тем же последним словом \"3\": "
                   "действует строка 7, эта при чтении отбрасывается"},
                  0},
        CheckCase{"DuplicateDefinitionWithLooseBlanks",
                  kClean12,
                  {{"LogPixel 2", " \tLogPixel\t\t2"}, {"TinyFont 16 false", "LogPixel 1"}},
                  {"FILE:4: warning: повторное определение \"LogPixel\": действует строка 7, эта "
                   "при чтении отбрасывается"},
                  0},
        CheckCase{"DuplicateOverARange",
                  kClean12,
                  {{"6c 0 26 E6D2B4", "02 0 -1 F0EAD8"}},
                  {"FILE:10: warning: повторное определение \"02\": действует строка 11, эта при "
                   "чтении отбрасывается"},
                  0},
        CheckCase{"LineWithoutEntry",
                  kClean12,
                  {{"TinyFont 16", "TinyFonts 16"}},
                  {"FILE:7: warning: \"TinyFonts\" нет в каталоге версии 1.2: строка остаётся в "
                   "файле без изменений, редактор её не показывает"},
                  0},
        CheckCase{"NameAlreadyBound",
                  kClean12,
                  {{"TinyFont 16 false", "logpixel 1 # ещё раз"}},
                  {"FILE:7: warning: \"logpixel\" уже задан в строке 4: редактор правит ту строку, "
                   "эта остаётся в файле без изменений"},
                  0},
        CheckCase{"ConversionStopsAtAWidth",
                  kClean12,
                  {{"1 0 solid 12", "1 0 solid $C"}},
                  {"FILE:14: error: ширина подложки \"$C\"" + kNotWidth,
                   "FILE:14: error: преобразование в версию 1.3 остановится: ширина подложки "
                   "\"$C\" не является целым числом"},
                  1},
        CheckCase{"ConversionOfALineWithoutEntry",
                  kClean12,
                  {{"1f 0 none 0", "77 0 none 0x"}},
                  {"FILE:15: warning: \"77\" нет в каталоге версии 1.2: строка остаётся в файле "
                   "без изменений, редактор её не показывает",
                   "FILE:15: error: преобразование в версию 1.3 остановится: ширина подложки "
                   "\"0x\" не является целым числом"},
                  1},
        CheckCase{"PreviewStopsAtAWidth",
                  kClean14,
                  {{"solid 4 FF0000", "solid 4x FF0000"}},
                  {"FILE:6: error: ширина заливки \"4x\"" + kNotWidth,
                   "FILE:6: error: предпросмотр остановится: ширина заливки \"4x\" не является "
                   "целым числом"},
                  1},
        CheckCase{"PreviewDoesNotDrawThisLine",
                  kClean12,
                  {{"1f 0 none 0", "1f 0 none 0x"}},
                  {"FILE:15: error: ширина подложки \"0x\"" + kNotWidth,
                   "FILE:15: error: преобразование в версию 1.3 остановится: ширина подложки "
                   "\"0x\" не является целым числом"},
                  1},
        CheckCase{"PreviewStopsAtCentring",
                  kClean12,
                  {{"FFFFFF false\n1f", "FFFFFF yes\n1f"}},
                  {"FILE:14: error: предпросмотр остановится: центрирование по вертикали \"yes\" "
                   "не является ни true, ни false, ни числом"},
                  1},
        CheckCase{
            "PreviewReadsANumberAsAFlag", kClean12, {{"FFFFFF false\n1f", "FFFFFF 1\n1f"}}, {}, 0},
        CheckCase{"PreviewStopsAtABrush",
                  kClean12,
                  {{"6c 0 26", "6c 0 $1G"}},
                  {"FILE:11: error: шаблон кисти \"$1G\" не является целым числом",
                   "FILE:11: error: предпросмотр остановится: шаблон кисти \"$1G\" не является "
                   "целым числом"},
                  1},
        // A range gives one line many codes: what holds for all of them is one finding.
        CheckCase{"RangeReplacedByALaterRange",
                  kClean12,
                  {{"2a00 0 5 000000 FFFFFF\n",
                    "2a00 2aff 5 000000 FFFFFF\n2a00 2aff 5 000000 FFFFFF\n"}},
                  {"FILE:17: warning: повторное определение кодов \"2a00\"-\"2aff\": действует "
                   "строка 18, эта при чтении отбрасывается"},
                  0},
        CheckCase{
            "OneCodeOfARangeReplaced",
            kClean12,
            {{"2a00 0 5 000000 FFFFFF\n", "2a00 2aff 5 000000 FFFFFF\n2a10 0 4 000000 FFFFFF\n"}},
            {"FILE:17: warning: повторное определение \"2a10\": действует строка 18, эта "
             "при чтении отбрасывается"},
            0},
        // Of one line, the findings of its words come first, then those of its dropped codes,
        // then those of the codes no entry takes; a word's finding once for all the codes.
        CheckCase{
            "RangeWithABadWordAndOneCodeReplaced",
            kClean12,
            {{"6c 0 26 E6D2B4 000000 FFFFFF\n",
              "60 6f 26 E6D2B4 000000 FFFFFG\n65 0 26 E6D2B4 000000 FFFFFF\n"}},
            {"FILE:11: error: цвет контура надписи \"FFFFFG\"" + kNotColor,
             "FILE:11: warning: повторное определение \"65\": действует строка 12, эта при "
             "чтении отбрасывается",
             "FILE:11: warning: кодов \"60\"-\"64\" нет в каталоге версии 1.2: строка "
             "остаётся в файле без изменений, редактор её не показывает",
             "FILE:11: warning: кодов \"66\"-\"6b\" нет в каталоге версии 1.2: строка "
             "остаётся в файле без изменений, редактор её не показывает",
             "FILE:12: warning: \"65\" нет в каталоге версии 1.2: строка остаётся в файле без "
             "изменений, редактор её не показывает"},
            1},
        CheckCase{"RangeTheCatalogueLacks",
                  kClean12,
                  {{"6c 0 26", "e0 ef 26"}},
                  {"FILE:11: warning: кодов \"e0\"-\"ef\" нет в каталоге версии 1.2: строка "
                   "остаётся в файле без изменений, редактор её не показывает"},
                  0},
        CheckCase{"LineRepeatedOnTheLinesAfterIt",
                  kClean12,
                  {{"2a00 0 5 000000 FFFFFF\n",
                    "2a00 0 5 000000 FFFFFF\n2a00 0  5 000000 FFFFFF\n2a00 0 5 000000 FFFFFF\n"}},
                  {"FILE:17: warning: повторное определение \"2a00\": действует строка 19, "
                   "строки 17-18 при чтении отбрасываются"},
                  0},
        CheckCase{"ShortDroppedLineAfterARun",
                  kClean12,
                  {{"BackgroundColor FFFFFF # фон\n",
                    "BackgroundColor FFFFFF # фон\nBackgroundColor FFFFFF # фон\n"
                    "BackgroundColor FFFFFF # фон\n"},
                   {"TinyFont 16 false", "LogPixel 1"}},
                  {"FILE:3: warning: повторное определение \"BackgroundColor\": действует строка "
                   "5, строки 3-4 при чтении отбрасываются",
                   "FILE:6: warning: повторное определение \"LogPixel\": действует строка 9, эта "
                   "при чтении отбрасывается"},
                  0},
        // A name of 81 letters, one more than a message quotes, dropped and then kept unknown.
        CheckCase{"LongNameIsQuotedCut",
                  kClean12,
                  {{"LogPixel 2", std::string(81, 'N') + " 2\n" + std::string(81, 'N') + " 3"}},
                  {"FILE:4: warning: повторное определение \"" + std::string(80, 'N') +
                       "…\": действует строка 5, эта при чтении отбрасывается",
                   "FILE:5: warning: \"" + std::string(80, 'N') +
                       "…\" нет в каталоге версии 1.2: строка остаётся в файле без изменений, "
                       "редактор её не показывает"},
                  0},
        CheckCase{"LongWordIsQuotedCut",
                  kClean12,
                  {{"FFFFFF # фон", std::string(100, 'G') + " # фон"}},
                  {"FILE:3: error: цвет \"" + std::string(80, 'G') + "…\"" + kNotColor},
                  1},
        CheckCase{"PreviewStopsAtALabelFont",
                  kClean12,
                  {{"TinyFont 16 false", "SmallPolylineFont 2l false"},
                   {"FFA040 medium", "FFA040 small"}},
                  {"FILE:7: error: размер \"2l\" не является целым числом",
                   "FILE:7: error: предпросмотр остановится на линиях с размером шрифта small: "
                   "размер \"2l\" не является целым числом"},
                  1}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A catalogue of five entries and the tree that offers them, so that --all has a short answer.
void WriteSmallData(const TempDir& dir) {
    // The section name is the key and NAME is what the skin calls the entry. The two differ for
    // p01 (NAME=01) and l1 (NAME=1), so the tests can tell whether a finding gives the key or the
    // name. The text is plain ASCII and needs no conversion to cp1251.
    WriteBytes(dir.File("12.ini"), "[BackgroundColor]\nNAME=BackgroundColor\nTYPEITEM=2\n"
                                   "DefaultValueVGA=FFFFFF\nDefaultValueQVGA=FFFFFF\n"
                                   "[LogPixel]\nNAME=LogPixel\nTYPEITEM=1\n"
                                   "DefaultValueVGA=2\nDefaultValueQVGA=1\n"
                                   "[polygons]\nNAME=polygons\n"
                                   "[p01]\nNAME=01\nTYPEITEM=7\nDefaultValueVGA=-1 EDE6D6 black "
                                   "white\nDefaultValueQVGA=-1 EDE6D6 black white\nSpecialLoad=1\n"
                                   "ItsPolygon=1\n"
                                   "[polylines]\nNAME=polylines\n"
                                   "[l1]\nNAME=1\nTYPEITEM=6\nDefaultValueVGA=solid 4 FFA040 1 "
                                   "A05000 medium black white false\nDefaultValueQVGA=solid 2 "
                                   "FFA040 1 A05000 medium black white false\nSpecialLoad=1\n"
                                   "ItsPolyline=1\n"
                                   "[points]\nNAME=points\n");
    // The leaves are indented by a tab and end in the key of the entry they offer. The catalogue's
    // sections polygons, polylines and points are not offered here, and the tests expect no
    // finding for them. The Cyrillic titles are why this file is converted.
    WriteBytes(dir.File("tv12.cfg"), Utf8ToCp1251("Цвета\n\tФон||-||BackgroundColor\n"
                                                  "\tПиксель||-||LogPixel\n"
                                                  "Полигоны\n\tНаселённые пункты||-||p01\n"
                                                  "Линии\n\tДороги||-||l1\n"));
}

// Of the four keys in the small tree this skin defines only BackgroundColor, which leaves
// LogPixel, p01 and l1 for --all to report. The three section headings are there with nothing
// under them.
constexpr const char* kOnlyBackground = "NAVITELSKINVERSION 1.2\n"
                                        "BackgroundColor FFFFFF\n"
                                        "POLYGONS\nPOLYLINES\nPOINTS\n";

TEST(CheckAll, AddsTheOfferedEntriesTheFileLacksByKey) {
    TempDir dir;
    WriteSmallData(dir);
    const std::string path = WriteSkin(dir, kOnlyBackground);
    // These findings have no line in the file, so the key stands where the line number would be:
    // "p01" before the message, while the message itself quotes the name "01". They come in the
    // order of the tree.
    const std::vector<std::string> expected = {
        path + ":LogPixel: warning: параметра \"LogPixel\" нет в файле",
        path + ":p01: warning: полигона \"01\" нет в файле: редактор показывает определение по "
               "умолчанию",
        path + ":l1: warning: линии \"1\" нет в файле: редактор показывает определение по "
               "умолчанию"};
    // The --data option stands before the command and --all after the path, so this run also
    // covers an option behind the file's name.
    const CliResult all = RunCli({"--data", dir.File(""), "check", path, "--all"});
    EXPECT_EQ(Lines(all.out), expected);
    // Entries that the file lacks are warnings, so they leave the status at 0.
    EXPECT_EQ(all.status, 0) << all.err;
    // The same file without --all has nothing to report, which shows that the three lines above
    // come from that option alone.
    const CliResult plain = RunCli({"--data", dir.File(""), "check", path});
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(plain.status, 0) << plain.err;
}

TEST(CheckJson, GivesTheSameFindingsAsObjects) {
    TempDir dir;
    WriteSmallData(dir);
    const std::string path = WriteSkin(
        dir, Changed(kOnlyBackground, {{"FFFFFF\n", "FFFFFG\nLogPixel 1\nLogPixel 2\n"}}));
    const CliResult result = RunCli({"--data", dir.File(""), "check", "--json", "--all", path});
    // The bad colour is an error, hence status 1. It is asserted before the parsing, because
    // json::parse throws on text that is not JSON and the message on standard error would then not
    // be shown.
    ASSERT_EQ(result.status, 1) << result.err;
    const json findings = json::parse(result.out);
    // The raw string leaves the backslashes to the JSON parser, which turns \" into a quote inside
    // the message. Findings with a line come first; those that --all adds have null as their line
    // and come after them.
    const json expected = json::parse(R"([
        {"line": 2, "key": "BackgroundColor", "severity": "error",
         "message": "цвет \"FFFFFG\" не является цветом: нужны шесть шестнадцатеричных цифр или имя цвета"},
        {"line": 3, "key": "LogPixel", "severity": "warning",
         "message": "повторное определение \"LogPixel\": действует строка 4, эта при чтении отбрасывается"},
        {"line": null, "key": "p01", "severity": "warning",
         "message": "полигона \"01\" нет в файле: редактор показывает определение по умолчанию"},
        {"line": null, "key": "l1", "severity": "warning",
         "message": "линии \"1\" нет в файле: редактор показывает определение по умолчанию"}
    ])");
    // Both sides are parsed values, so spacing and the order of the keys in an object make no
    // difference here, but the order of the findings does.
    EXPECT_EQ(findings, expected);
}

// Without findings the text form prints nothing, but the JSON form must still print an array:
// empty output would make json::parse throw.
TEST(CheckJson, CleanFileGivesAnEmptyArray) {
    const CliResult result = RunCli({"check", "--json", Fixture("v11.skin")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(json::parse(result.out), json::array());
}

// A refused file returns 1, the same status as a file with errors, so the caller tells the two
// apart by the streams: nothing on standard output and the reason on standard error. Only a part
// of the message is compared, so text around it may change.
TEST(Check, RefusedFileSaysWhyAndPrintsNoFindings) {
    TempDir dir;
    const std::string path =
        WriteSkin(dir, "NAVITELSKINVERSION 1.5\nPOLYGONS\nPOLYLINES\nPOINTS\n");
    const CliResult result = RunCli({"check", path});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Неизвестный формат файла!"), std::string::npos) << result.err;
}

// Control bytes of a file that a terminal would obey (clear the screen, set the title, ring)
// are written out in the text of check, info and diff, and in the messages on stderr.
TEST(Check, ControlBytesOfTheFileAreWrittenOut) {
    TempDir dir;
    const std::string path = dir.File("in.skin");
    // The bytes are written as they stand, with control characters in a colour, in an unknown name
    // and its value, and in the brush word of a polygon. In C++ a \x escape takes in all the
    // hexadecimal digits that follow, so the characters after these escapes ([, P, ] and a
    // backslash) must not be such digits.
    WriteBytes(path, "NAVITEL Skin Version 1.3\r\nNAVITELSKINVERSION 1.3\r\n"
                     "BackgroundColor FF\x1b[2JFF\r\nNoSuch\x01Param \x07\x7f\r\nPOLYGONS\r\n"
                     "6c 0 \x1b]0;x E6D2B4 black white\r\nPOLYLINES\r\nPOINTS\r\n");
    struct Case {
        std::vector<std::string> args;
        // The stream that holds the texts to look for: render reports its stop on standard error,
        // the other commands print to standard output.
        bool onStdout;
        std::vector<std::string> shown;
    };
    // The expected texts hold a real backslash, an x and two uppercase digits, so the single byte
    // 7F is shown as the four characters \x7F. The render case has to stop at the polygon's brush
    // word to produce its message.
    const std::vector<Case> cases = {
        {{"check", path}, true, {"\"FF\\x1B[2JFF\"", "\"NoSuch\\x01Param\"", "\"\\x1B]0;x\""}},
        {{"info", path}, true, {"  NoSuch\\x01Param \\x07\\x7F\n"}},
        {{"diff", path, Fixture("v13.skin")},
         true,
         {"  < FF\\x1B[2JFF\n", "(NoSuch\\x01Param)\n  < \\x07\\x7F\n"}},
        {{"render", path, "-o", dir.File("page.png")}, false, {"\"\\x1B]0;x\""}},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.args);
        const std::string& text = c.onStdout ? result.out : result.err;
        for (const std::string& shown : c.shown)
            EXPECT_NE(text.find(shown), std::string::npos) << c.args[0] << ": " << text;
        // Looks at both streams of each command, whichever of them holds the expected text. The
        // cast matters where char is signed: a byte of a Cyrillic letter in UTF-8 would be
        // negative there and fail the comparison with 0x20. The line feed is the only control
        // character let through, so a tab or a carriage return in the output fails as well.
        for (const std::string& output : {result.out, result.err})
            for (const char byte : output)
                EXPECT_TRUE((static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) ||
                            byte == '\n')
                    << c.args[0] << " prints byte " << int(byte);
    }
}

// A file's name that holds a line feed cannot make a line of its own where one line names the
// file: each finding of check stays one line, and so does the heading of info over several files.
TEST(Check, ALineFeedInAFileNameIsWrittenOut) {
    TempDir dir;
    const std::string path = dir.File("a\nb.skin");
    WriteBytes(path, "NAVITEL Skin Version 1.3\r\nNAVITELSKINVERSION 1.3\r\n"
                     "BackgroundColor FFFFFG\r\nPOLYGONS\r\nPOLYLINES\r\nPOINTS\r\n");
    // The path as it should be printed: the same directory, with the line feed of the name
    // replaced by the four characters \x0A.
    const std::string shown = dir.File("a\\x0Ab.skin");
    const CliResult check = RunCli({"check", path});
    // rfind with position 0 can match only at the start, so this asks whether the output begins
    // with the text.
    EXPECT_EQ(check.out.rfind(shown + ":3: error: ", 0), 0u) << check.out;
    // One finding is expected, so the line feed that ends it must be the only one; a line feed
    // printed from the name would make two.
    EXPECT_EQ(std::count(check.out.begin(), check.out.end(), '\n'), 1) << check.out;
    // The path is given twice because the heading with the file's name belongs to a run over
    // several files.
    const CliResult info = RunCli({"info", path, path});
    EXPECT_EQ(info.out.rfind("==> " + shown + " <==\n", 0), 0u) << info.out;
}

// The findings' JSON, written by hand for speed, is what dump(2) makes of the same values: quotes,
// backslashes and control characters of the file's words escaped as it escapes them, DEL and
// Cyrillic letters as they are, a control character at any place of a word; a line number or
// null; many findings in a row; a long word. The text form gives each finding its line, the
// words' control characters written out.
TEST(CheckJson, IsWhatDumpMakesOfTheFindings) {
    TempDir dir;
    const std::string path = dir.File("in.skin");
    std::string skin = "NAVITEL Skin Version 1.3\r\nNAVITELSKINVERSION 1.3\r\n"
                       "No\"Such\\Param\x01\x08\x0c\x1b\x1f\x7f\xc6 1\r\n";
    constexpr int kPlaces = 17; // lines 4 to 20: ESC after 0 to 16 letters
    for (int at = 0; at < kPlaces; ++at)
        skin +=
            std::string(static_cast<size_t>(at), 'x') + "\x1b" + std::string(20, 'y') + " 1\r\n";
    for (int i = 0; i < 3000; ++i)
        skin += "Param" + std::to_string(i) + " 1\r\n";
    // A long name, with bytes to escape here and there.
    std::string longName(700, 'n');
    // Even places get a quote and odd ones the byte 01, so 0, 256 and 512 hold quotes and 255,
    // 257, 511 and 699 the control byte. Place 0 is the first character and 699 the last, so both
    // ends of the name need escaping.
    for (const size_t at : {0u, 255u, 256u, 257u, 511u, 512u, 699u})
        longName[at] = at % 2 == 0 ? '"' : '\x01';
    longName[300] = '\\';
    skin += longName + " 1\r\n";
    WriteBytes(path, skin + "POLYGONS\r\nPOLYLINES\r\nPOINTS\r\n");
    // The added names are not in the catalogue and give warnings, and so do the entries that --all
    // reports as missing; hence status 0 in spite of thousands of findings.
    const CliResult result = RunCli({"check", "--json", "--all", path});
    ASSERT_EQ(result.status, 0) << result.err;
    // ordered_json keeps the keys in the order it read them. Plain json would sort them by name,
    // and dump could then differ from the output for that reason alone.
    const nlohmann::ordered_json findings = nlohmann::ordered_json::parse(result.out);
    EXPECT_EQ(result.out, findings.dump(2) + "\n");
    ASSERT_GT(findings.size(), 3018u);
    EXPECT_EQ(findings[0]["line"], 3);
    EXPECT_EQ(findings[0]["key"], "No\"Such\\Param\x01\x08\x0c\x1b\x1f\x7fЖ");
    // The last finding comes from --all, so it has no line; this also shows that null went through
    // the comparison with dump.
    EXPECT_TRUE(findings.back()["line"].is_null());
    // The key carries all 700 characters, although a message quotes a long name only in part.
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [&longName](const auto& finding) {
        return finding["key"] == longName;
    }));

    const CliResult text = RunCli({"check", path});
    ASSERT_EQ(text.status, 0) << text.err;
    std::istringstream lines(text.out);
    std::string line;
    for (int number = 3; number < 3021; ++number) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line.rfind(path + ":" + std::to_string(number) + ": warning: ", 0), 0) << line;
    }
    // In the text form the control characters and DEL are written out, while the quote and the
    // backslash inside the name stay as they are.
    EXPECT_NE(text.out.find("\"No\"Such\\Param\\x01\\x08\\x0C\\x1B\\x1F\\x7FЖ\""),
              std::string::npos)
        << text.out.substr(0, 300);
    for (int at = 0; at < kPlaces; ++at) {
        const std::string shown = path + ":" + std::to_string(4 + at) + ": warning: \"" +
                                  std::string(static_cast<size_t>(at), 'x') + "\\x1B" +
                                  std::string(20, 'y') + "\" нет в каталоге";
        EXPECT_NE(text.out.find(shown), std::string::npos) << shown;
        EXPECT_EQ(findings[static_cast<size_t>(1 + at)]["key"],
                  std::string(static_cast<size_t>(at), 'x') + "\x1b" + std::string(20, 'y'));
    }
}

// An empty polyline definition before 1.4 stops the redraw at its missing width in every version,
// with a space or a TAB between the words, and check says so at its line; a 1.4 polyline with no
// definition at any scale is not drawn, and check predicts no stop.
TEST(Check, PredictsWhatRenderDoesWithEmptyPolylineDefinitions) {
    struct Case {
        const char* version;
        // Whether render must fail at the definition, and so whether check must predict it.
        bool stops;
    };
    // Three versions, each without and with --tab, make six runs. Each run has its own directory,
    // so neither the skin nor the page of an earlier run can be mistaken for its own.
    for (const Case c : {Case{"1.2", true}, Case{"1.3", true}, Case{"1.4", false}})
        for (const bool tab : {false, true}) {
            TempDir dir;
            const std::string skin = std::string("NAVITEL Skin Version ") + c.version +
                                     "\nPOLYGONS\nPOLYLINES\n1 0\nPOINTS\n";
            const std::string path = WriteSkin(dir, skin);
            std::vector<std::string> flags =
                tab ? std::vector<std::string>{"--tab"} : std::vector<std::string>{};
            // Puts the flags in front of the command, so that check and render run with the same
            // ones and their answers can be compared. The arguments are taken by value because
            // they are changed here.
            const auto run = [&flags](std::vector<std::string> args) {
                args.insert(args.begin(), flags.begin(), flags.end());
                return RunCli(args);
            };
            const CliResult checked = run({"check", path});
            const CliResult rendered = run({"render", path, "-o", dir.File("page.png")});
            // Only the start of the message is compared, up to the words that announce the stop;
            // the reason after it is left open.
            const std::string at = path + ":4: error: предпросмотр остановится: ";
            // Compares two booleans, so it fails both when a stop is not predicted and when one is
            // predicted for 1.4, where render succeeds.
            EXPECT_EQ(checked.out.find(at) != std::string::npos, c.stops)
                << c.version << tab << checked.out;
            EXPECT_EQ(rendered.status, c.stops ? 1 : 0) << c.version << tab << rendered.err;
            // Render names the same file and line as check, but continues with the object it
            // stopped at instead of a severity.
            if (c.stops)
                EXPECT_NE(rendered.err.find(path + ":4: Линия \"1\""), std::string::npos)
                    << rendered.err;
        }
}

TEST(Version, PrintsTheProjectVersion) {
    const CliResult result = RunCli({"--version"});
    EXPECT_EQ(result.status, 0);
    // PELVAR_VERSION is a macro that must expand to a string. The whole output is compared, so the
    // program's name, the single space and the line feed at the end are part of what is tested.
    EXPECT_EQ(result.out, std::string("pelvar-cli ") + PELVAR_VERSION + "\n");
    EXPECT_EQ(result.err, "");
}

} // namespace
} // namespace pelvar::cli_test
