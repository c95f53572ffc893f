// --set values against the rules of the entry's editing panel: what fits is written, what does
// not is refused with exit 1, the panel's message and the key, and no file.
#include "tests/cli/cli_runner.h"

#include "core/model/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace pelvar::cli_test {
namespace {

// One entry of every kind of a 1.2 file (1 to 7), and of 1.3 and 1.4 files (8 and 9).
constexpr const char* kSkin12 = "NAVITEL Skin Version 1.2\n"
                                "NAVITELSKINVERSION 1.2\n"
                                "LogPixel 2\n"
                                "BackgroundColor FFFFFF\n"
                                "SelectedObjectColor FF0000 3\n"
                                "ActiveRouteColor1 800080 2\n"
                                "TinyFont 16 false\n"
                                "POLYGONS\n"
                                "02 0 -1 F0EAD8 black white\n"
                                "POLYLINES\n"
                                "1 0 solid 5 FF0000 solid 3 00FF00 medium black white false\n"
                                "POINTS\n";

// The 1.3 polyline line ends with an arrow colour and a scale index, which the 1.2 line lacks.
// Values set for l1 begin at the line style, after the first two words.
constexpr const char* kSkin13 = "NAVITEL Skin Version 1.3\n"
                                "NAVITELSKINVERSION 1.3\n"
                                "BackgroundColor FFFFFF\n"
                                "POLYGONS\n"
                                "POLYLINES\n"
                                "1 0 solid 5 FF0000 1 000000 medium black white false none 0\n"
                                "POINTS\n";

// The polyline row has no scale index at its end. Its "solid 6" occurs nowhere else in the text,
// and EmptyScaleRowIsWritten relies on that to see whether the row is gone.
constexpr const char* kSkin14 = "NAVITEL Skin Version 1.4\n"
                                "NAVITELSKINVERSION 1.4\n"
                                "BackgroundColor FFFFFF\n"
                                "POLYGONS\n"
                                "POLYLINES\n"
                                "1 0 solid 6 FF0000 1 000000 medium black white false\n"
                                "POINTS\n";

struct ValueCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* skin;
    // Handed to --set unchanged. A scale row is addressed by a number in brackets after the key,
    // as in l1[4]=VALUE.
    const char* set;     // KEY=VALUE
    const char* refusal; // a part of the message; null when the value is written
};
// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// ValueCase.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

// Tests with parameters run under the name Cases/SetValue, so the plain TEST(SetValue, ...) at the
// end forms a separate suite and does not use this class.
class SetValue : public testing::TestWithParam<ValueCase> {};

// Saves a small skin with one changed value and follows one of two paths: with no refusal in the
// case, the value must turn up in the output file; otherwise the command must fail, explain itself
// and leave no output.
TEST_P(SetValue, IsWrittenOrRefusedAsThePanelWould) {
    const ValueCase& c = GetParam();
    TempDir dir;
    const std::string in = dir.File("in.skin");
    const std::string out = dir.File("out.skin");
    WriteBytes(in, Utf8ToCp1251(c.skin));
    // The output path differs from the input and does not exist yet, so finding a file there later
    // proves that the command wrote it.
    const CliResult result = RunCli({"save", in, "-o", out, "--set", c.set});
    const std::string set = c.set;
    // Cuts at whichever comes first, "=" or "[", because the message names the key without the row
    // number: "l1[4]=solid 2 red" gives "l1", and "LogPixel=two" gives "LogPixel".
    const std::string key = set.substr(0, set.find_first_of("=["));
    if (!c.refusal) {
        ASSERT_EQ(result.status, 0) << result.err;
        // Everything after the first "=", so a value of several words stays in one piece.
        const std::string value = set.substr(set.find('=') + 1);
        bool written = false;
        // The value is searched for inside each line, since the key and sometimes other words
        // stand before it. It must appear exactly as given: "a0B0c0" keeps its mixed case, and "16
        // TRUE" is not turned into "16 true".
        for (const std::string& line : SkinFileLines(out))
            written = written || line.find(value) != std::string::npos;
        EXPECT_TRUE(written) << value;
        return;
    }
    EXPECT_EQ(result.status, 1);
    // Only a part has to match, so a case may leave out the quoted word or the name of the field.
    EXPECT_NE(result.err.find(c.refusal), std::string::npos) << result.err;
    // The heading with the key is checked apart from the reason, so a right reason reported for
    // the wrong key still fails.
    EXPECT_NE(result.err.find("Значение параметра " + key + ":"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetValue,
    testing::Values(
        // kind 1: a number
        ValueCase{"NumberGood", kSkin12, "LogPixel=1", nullptr},
        ValueCase{"NumberNegative", kSkin12, "LogPixel=-3", nullptr},
        ValueCase{"NumberWord", kSkin12, "LogPixel=two", "\"two\" не является целым числом"},
        ValueCase{"NumberHex", kSkin12, "LogPixel=$10", "не является целым числом"},
        // kind 2: a colour
        ValueCase{"ColorHex", kSkin12, "BackgroundColor=a0B0c0", nullptr},
        ValueCase{"ColorName", kSkin12, "BackgroundColor=LtGray", nullptr},
        ValueCase{"ColorTypo", kSkin12, "BackgroundColor=whit0", "Неправильный цвет \"whit0\""},
        ValueCase{"ColorFiveDigits", kSkin12, "BackgroundColor=FFFFF", "Неправильный цвет"},
        ValueCase{"ColorNoneIsNoColorHere", kSkin12, "BackgroundColor=none",
                  "Неправильный цвет \"none\""},
        // kind 3: colour and thickness
        ValueCase{"ThicknessGood", kSkin12, "SelectedObjectColor=black 4", nullptr},
        ValueCase{"ThicknessWord", kSkin12, "SelectedObjectColor=black thick",
                  "толщина \"thick\" не является шириной"},
        ValueCase{"ThicknessMetres", kSkin12, "SelectedObjectColor=black 8/12m", nullptr},
        ValueCase{"ThicknessMissing", kSkin12, "SelectedObjectColor=black",
                  "не хватает слова 2 (толщина)"},
        // kind 4: colour and width
        ValueCase{"WidthWithMetres", kSkin12, "ActiveRouteColor1=800080 3/10m", nullptr},
        ValueCase{"WidthWithoutM", kSkin12, "ActiveRouteColor1=800080 3/10",
                  "толщина \"3/10\" не является шириной"},
        ValueCase{"WidthColorFirst", kSkin12, "ActiveRouteColor1=80008 3",
                  "Неправильный цвет \"80008\" (цвет)"},
        // kind 5: size and flag
        ValueCase{"FlagTrue", kSkin12, "TinyFont=16 TRUE", nullptr},
        ValueCase{"FlagOne", kSkin12, "TinyFont=16 1", nullptr},
        ValueCase{"FlagYes", kSkin12, "TinyFont=16 yes", nullptr},
        ValueCase{"FlagTypo", kSkin12, "TinyFont=16 ture", "флаг \"ture\" не является флагом"},
        // kind 6: polyline of 1.2
        ValueCase{"Polyline12Good", kSkin12,
                  "l1=dash 6 FF0000 null 3/5m 00FF00 small black white true", nullptr},
        ValueCase{"Polyline12Style", kSkin12,
                  "l1=dashed 6 FF0000 solid 3 00FF00 small black white true",
                  "стиль подложки \"dashed\" не является стилем линии"},
        ValueCase{"Polyline12FontSize", kSkin12,
                  "l1=solid 6 FF0000 solid 3 00FF00 large black white true",
                  "размер шрифта \"large\" не является размером шрифта"},
        ValueCase{"Polyline12LabelColor", kSkin12,
                  "l1=solid 6 FF0000 solid 3 00FF00 small black whiter true",
                  "Неправильный цвет \"whiter\" (цвет контура надписи)"},
        ValueCase{"Polyline12Short", kSkin12, "l1=none 0 000000 dash 2 505050",
                  "не хватает слова 7 (размер шрифта)"},
        // kind 7: polygon
        ValueCase{"PolygonGood", kSkin12, "p02=5 red black white", nullptr},
        ValueCase{"PolygonBrushBeyondTheList", kSkin12, "p02=27 red black white",
                  "шаблон кисти 27 больше, чем в списке шаблонов"},
        ValueCase{"PolygonColor", kSkin12, "p02=-1 F0EAD8 black wite",
                  "Неправильный цвет \"wite\""},
        // kind 8: polyline of 1.3, outline and arrow may be "none", the scale index may be left out
        ValueCase{"Polyline13Good", kSkin13,
                  "l1=solid 5 FF0000 1 none medium black white false none", nullptr},
        ValueCase{"Polyline13NoneFill", kSkin13,
                  "l1=solid 5 none 1 000000 medium black white false none 0",
                  "Неправильный цвет \"none\" (цвет заливки)"},
        ValueCase{"Polyline13OutlineWidth", kSkin13,
                  "l1=solid 5 FF0000 x 000000 medium black white false none 0",
                  "ширина контура \"x\" не является шириной"},
        // kind 9: a 1.4 scale row
        ValueCase{"ScaleRowGood", kSkin14,
                  "l1[4]=solid 2 red 1 none small black white false blue 4", nullptr},
        ValueCase{"ScaleRowArrow", kSkin14,
                  "l1[4]=solid 2 red 1 none small black white false bleu 4",
                  "Неправильный цвет \"bleu\" (цвет стрелки)"},
        ValueCase{"ScaleRowFlag", kSkin14, "l1[30]=solid 2 red 1 none small black white ture",
                  "центрирование по вертикали \"ture\" не является флагом"}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// An empty value empties the element, whatever the kind asks for.
TEST(SetValue, EmptyScaleRowIsWritten) {
    // A separate test, because SetValue looks for the value in the output, and an empty value
    // would be found in any line.
    TempDir dir;
    const std::string in = dir.File("in.skin");
    const std::string out = dir.File("out.skin");
    WriteBytes(in, Utf8ToCp1251(kSkin14));
    // Row 30 is the one without a scale index, here the only row of the polyline. Nothing follows
    // the "=", so the row is emptied and not checked for missing words.
    const CliResult result = RunCli({"save", in, "-o", out, "--set", "l1[30]="});
    // Fatal, because the loop below looks for something absent and must not run after a failed
    // save.
    ASSERT_EQ(result.status, 0) << result.err;
    for (const std::string& line : SkinFileLines(out))
        EXPECT_EQ(line.find("solid 6"), std::string::npos) << line;
}

} // namespace
} // namespace pelvar::cli_test
