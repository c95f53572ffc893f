/*
 * Runs the render command and judges it by exit status, messages and the image file. No pixel is
 * decoded: the page size comes from the PNG header, and where an option must change the picture,
 * whole files are compared, which relies on equal input giving equal bytes. Parameterized suites
 * cover page sizes, the places where the drawing program and its data are found, and brush files
 * that must be refused. The single tests cover the choice of scale, words that cannot be read,
 * targets that cannot be written and the sheet of all scales. Tests of a refusal also check that
 * no image appears or that an older file survives.
 */
#include "tests/cli/cli_runner.h"

#include "core/model/text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar::cli_test {
namespace {

// Zero in both fields means that no size could be read, so a broken image fails the comparison
// with any expected page size.
struct PngSize {
    int width = 0;
    int height = 0;
};

// The size in the header of a PNG file; zero when the bytes are no PNG.
PngSize SizeOfPng(const std::string& bytes) {
    const std::string signature = "\x89PNG\r\n\x1a\n";
    // The 24 bytes are the signature (8), the chunk length (4), the chunk type (4), the width (4)
    // and the height (4). Checking the length first keeps the later reads, up to byte 23, inside
    // the string. compare returns nonzero on a difference, so the last test rejects a first chunk
    // that is not IHDR.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR"))
        return {};
    auto word = [&bytes](size_t at) {
        int value = 0;
        // PNG stores numbers with the highest byte first: 00 00 01 E0 gives 1 * 256 + 224 = 480.
        // Without the cast, E0 would count as -32 where char is signed.
        for (size_t k = at; k < at + 4; ++k)
            value = value * 256 + static_cast<unsigned char>(bytes[k]);
        return value;
    };
    // The width starts after signature, length and type, 8 + 4 + 4 = 16, and the height four bytes
    // later.
    return {word(16), word(20)};
}

struct RenderCase {
    const char* name;
    std::vector<std::string> args; // FILE stands for the fixture, OUT for the image
    const char* fixture;
    // The size of the whole image: 480 by 640 for a page, 240 by 320 with --qvga, and more for a
    // sheet of all scales.
    int width;
    int height;
};
void PrintTo(const RenderCase& c, std::ostream* os) {
    *os << c.name;
}

// Tests with parameters appear as Cases/Render, so the plain TEST(Render, ...) tests below are a
// suite of their own without this fixture.
class Render : public testing::TestWithParam<RenderCase> {};

TEST_P(Render, WritesAPngOfThePageSize) {
    TempDir dir;
    // A copy, because the parameter is constant and the placeholders are replaced by paths known
    // only while the test runs.
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args) {
        // Only a whole argument is replaced, so an option that merely contains the word stays as
        // it is.
        if (arg == "FILE")
            arg = Fixture(GetParam().fixture);
        if (arg == "OUT")
            arg = dir.File("page.png");
    }
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 0) << result.err;
    // Standard output must stay empty when -o names a file; only "-o -" sends the image there.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    const PngSize size = SizeOfPng(ReadBytes(dir.File("page.png")));
    EXPECT_EQ(size.width, GetParam().width);
    EXPECT_EQ(size.height, GetParam().height);
}

// The sheet sizes follow from the page size. Width: 6 * 480 + 5 * 4 = 2900, or with --qvga 6 * 240
// + 5 * 4 = 1460. Height: 5 * (24 + 640) = 3320, or 5 * (24 + 320) = 1720, with no gap between
// rows. The cases also place --qvga both before and after the command word, and both must work.
INSTANTIATE_TEST_SUITE_P(
    Cases, Render,
    testing::Values(
        RenderCase{"Version11", {"render", "FILE", "-o", "OUT"}, "v11.skin", 480, 640},
        RenderCase{"Version11Single", {"render", "FILE", "-o", "OUT"}, "v11_single.skin", 480, 640},
        RenderCase{"Version12", {"render", "FILE", "-o", "OUT"}, "v12.skin", 480, 640},
        RenderCase{"Version13", {"render", "FILE", "-o", "OUT"}, "v13.skin", 480, 640},
        RenderCase{"Version14", {"render", "FILE", "-o", "OUT"}, "v14.skin", 480, 640},
        RenderCase{"Qvga11", {"--qvga", "render", "FILE", "-o", "OUT"}, "v11.skin", 240, 320},
        RenderCase{"Qvga14", {"render", "FILE", "--qvga", "-o", "OUT"}, "v14.skin", 240, 320},
        RenderCase{
            "RoutePage", {"render", "FILE", "-o", "OUT", "--page", "route"}, "v12.skin", 480, 640},
        RenderCase{"SatellitePage",
                   {"--qvga", "render", "FILE", "-o", "OUT", "--page", "satellites"},
                   "v13.skin",
                   240,
                   320},
        RenderCase{
            "LastScale", {"render", "FILE", "--scale", "29", "-o", "OUT"}, "v14.skin", 480, 640},
        // Six columns of pages 4 pixels apart, five rows of a 24-pixel label and a page.
        RenderCase{
            "AllScales", {"render", "FILE", "--all-scales", "-o", "OUT"}, "v14.skin", 2900, 3320},
        RenderCase{"AllScalesQvgaOfTheMap",
                   {"--qvga", "render", "FILE", "-o", "OUT", "--page", "map", "--all-scales"},
                   "v14.skin",
                   1460,
                   1720}),
    [](const testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    const char* renderFolder; // where the drawing program goes in the prefix; null: nowhere
    const char* dataFolder;   // where the data files go in the prefix
    // The exit status also selects the checks: 0 expects an image, anything else the message about
    // the drawing program that was not found.
    int status;
};
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderProgram : public testing::TestWithParam<PlaceCase> {};

// pelvar-cli in prefix/bin hands render to the drawing program beside itself, else in
// prefix/libexec; that one finds its data files beside itself, else in prefix/share/pelvar.
TEST_P(RenderProgram, IsFoundWhereTheProgramLooks) {
    namespace fs = std::filesystem;
    TempDir dir;
    // Resolved first, because the expected message spells out the full path, and a temporary
    // folder reached through a link would have two spellings.
    const fs::path prefix = fs::canonical(dir.File("."));
    fs::create_directories(prefix / "bin");
    // The search starts where the program lies, so it is copied into the prefix; run from its
    // build folder it would look around there instead.
    fs::copy_file(PELVAR_CLI, prefix / "bin" / "pelvar-cli");
    if (GetParam().renderFolder) {
        // For "bin" the folder already exists, which create_directories accepts.
        fs::create_directories(prefix / GetParam().renderFolder);
        fs::copy_file(PELVAR_CLI_RENDER, prefix / GetParam().renderFolder / "pelvar-cli-render");
    }
    // The data files are present in every case, so in NowhereToBeFound the drawing program is the
    // only thing missing.
    CopyDataFiles(prefix / GetParam().dataFolder);
    const std::string png = (prefix / "page.png").string();
    const CliResult result = RunProgram((prefix / "bin" / "pelvar-cli").string(),
                                        {"render", Fixture("v12.skin"), "-o", png});
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    EXPECT_EQ(result.out, "");
    if (GetParam().status == 0) {
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(SizeOfPng(ReadBytes(png)).width, 480);
    } else {
        // Names the place in libexec, the last one tried, although the folder beside the program
        // was searched first.
        EXPECT_EQ(result.err, "Не удалось запустить программу рисования \"" +
                                  (prefix / "libexec" / "pelvar-cli-render").string() +
                                  "\": нет такого файла или папки.\n");
        EXPECT_FALSE(fs::exists(png));
    }
}

// The first case satisfies both searches at their first place, the second puts both programs'
// finds at the fallback place, and the third leaves the drawing program out.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderProgram,
    testing::Values(PlaceCase{"BesideTheProgram", "bin", "bin", 0},
                    PlaceCase{"InLibexecWithDataInShare", "libexec", "share/pelvar", 0},
                    PlaceCase{"NowhereToBeFound", nullptr, "bin", 1}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// Each call renders into a folder of its own, so results of several calls can be compared without
// one overwriting another. The options go after the fixed arguments.
std::string RenderedBytes(const std::vector<std::string>& options) {
    TempDir dir;
    std::vector<std::string> args = {"render", Fixture("v14.skin"), "-o", dir.File("page.png")};
    args.insert(args.end(), options.begin(), options.end());
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 0) << result.err;
    return ReadBytes(dir.File("page.png"));
}

// Polyline 1 of v14.skin has definitions for scales 3 and 5 and a default.
TEST(Render, ScaleChoosesTheDefinitionsOfVersion14) {
    // A scale takes the nearest row at or above it, and the default when there is none. Scales 1
    // and 3 both give row 3, scale 4 gives row 5, and scale 6 lies beyond the last row and gives
    // the default. So the first two images must be equal, and the images for 4 and 6 must differ.
    const std::string first = RenderedBytes({});
    EXPECT_EQ(RenderedBytes({"--scale", "3"}), first) << "scale 1 finds the row of scale 3";
    EXPECT_NE(RenderedBytes({"--scale", "4"}), first);
    EXPECT_NE(RenderedBytes({"--scale", "6"}), RenderedBytes({"--scale", "4"}));
    EXPECT_NE(RenderedBytes({"--page", "route"}), first);
}

TEST(Render, AWordThePreviewCannotReadExitsOneWithoutAnImage) {
    TempDir dir;
    // The "x" stands where a polygon line has its brush number; the rest of the line can be read,
    // so nothing else explains the failure.
    WriteBytes(dir.File("in.skin"), "NAVITEL Skin Version 1.3\r\nNAVITELSKINVERSION 1.3\r\n"
                                    "POLYGONS\r\n6c 0 x E6D2B4 black white\r\nPOLYLINES\r\n"
                                    "POINTS\r\n");
    const CliResult result = RunCli({"render", dir.File("in.skin"), "-o", dir.File("page.png")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("\"x\""), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("page.png")));
}

// The message names the file, the line and the object as check names them.
TEST(Render, AWordThePreviewCannotReadIsToldWithItsFileLineAndObject) {
    struct Case {
        std::string lines;
        std::vector<std::string> options;
        std::string message; // FILE stands for the skin file
    };
    // The part that both rows of the polyline share. It ends with a space because each case
    // appends the flag, the arrow colour and the scale index.
    const std::string road = "2 0 solid 8 FFC850 1 A07828 medium 0 FFFFFF ";
    const std::vector<Case> cases = {
        {"NAVITEL Skin Version 1.3\r\nNAVITELSKINVERSION 1.3\r\nPOLYGONS\r\n"
         "6c 0 x E6D2B4 black white\r\nPOLYLINES\r\nPOINTS\r\n",
         {},
         "FILE:4: Полигон \"6c\" (Жилые дома (6c)): \"x\" не является целым числом\n"},
        {"NAVITEL Skin Version 1.3\r\nNAVITELSKINVERSION 1.3\r\nMediumPolylineFont 1e9 false\r\n"
         "POLYGONS\r\nPOLYLINES\r\nPOINTS\r\n",
         {},
         "FILE:3: Параметр \"MediumPolylineFont\" (Подписи полилиний (medium): размер и "
         "жирность): \"1e9\" не является целым числом\n"},
        // Scale 2 shows the row of scale 3, the second line of the polyline.
        {"NAVITEL Skin Version 1.4\r\nNAVITELSKINVERSION 1.4\r\nPOLYGONS\r\nPOLYLINES\r\n" + road +
             "false none 5\r\n" + road + "maybe none 3\r\nPOINTS\r\n",
         {"--scale", "2"},
         "FILE:6: Линия \"2\" (Основная дорога (2)): \"maybe\" не является логическим "
         "значением\n"},
        // The sheet reaches the row of scale 20 only from its sixth tile on.
        {"NAVITEL Skin Version 1.4\r\nNAVITELSKINVERSION 1.4\r\nPOLYGONS\r\nPOLYLINES\r\n" + road +
             "false none 5\r\n" + road + "maybe none 20\r\nPOINTS\r\n",
         {"--all-scales"},
         "FILE:6: Линия \"2\" (Основная дорога (2)): \"maybe\" не является логическим "
         "значением\n"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so an image found at the end can only come from this run.
        TempDir dir;
        const std::string skin = dir.File("in.skin");
        WriteBytes(skin, c.lines);
        std::vector<std::string> args = {"render", skin, "-o", dir.File("page.png")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.status, 1);
        std::string message = c.message;
        // Every message begins with the four letters FILE; the real path is known only now.
        message.replace(0, 4, skin);
        EXPECT_EQ(result.err, message);
        EXPECT_FALSE(std::filesystem::exists(dir.File("page.png")));
    }
}

TEST(Render, ARefusedFileOrAnUnwritableImageExitsOne) {
    TempDir dir;
    // The fixtures end at version 1.4; a file that calls itself 1.5 must be refused before any
    // image is made.
    WriteBytes(dir.File("in.skin"), "NAVITEL Skin Version 1.5\r\nNAVITELSKINVERSION 1.5\r\n");
    const CliResult refused = RunCli({"render", dir.File("in.skin"), "-o", dir.File("a.png")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.png")));
    // The skin is a good one, so only the target can fail: its folders do not exist, and render
    // must not create them.
    const CliResult unwritable =
        RunCli({"render", Fixture("v12.skin"), "-o", dir.File("no/such/folder/a.png")});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("a.png"), std::string::npos) << unwritable.err;
}

TEST(Render, AllScalesWritesTheSameSheetToStandardOutputEveryTime) {
    TempDir dir;
    const std::string skin = Fixture("v14.skin");
    const CliResult file = RunCli({"render", skin, "--all-scales", "-o", dir.File("sheet.png")});
    const CliResult piped = RunCli({"render", skin, "--all-scales", "-o", "-"});
    EXPECT_EQ(file.status, 0) << file.err;
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(SizeOfPng(piped.out).width, 2900);
    // Two separate runs must agree byte for byte, so nothing that changes from run to run, such as
    // a time, may enter the image, and no message may mix with the bytes on standard output.
    EXPECT_EQ(piped.out, ReadBytes(dir.File("sheet.png")));
}

// Only 1.4 defines lines by scale; the sheet of any other version is refused, and a file already
// standing at the target is left as it was.
TEST(Render, AllScalesOfAnotherVersionExitsOneAndKeepsTheTarget) {
    for (const char* fixture : {"v11.skin", "v12.skin", "v13.skin"}) {
        TempDir dir;
        const std::string skin = Fixture(fixture);
        const std::string target = dir.File("sheet.png");
        // Known content at the target shows whether the refusal came before the file was opened
        // for writing; truncating it would lose these bytes.
        WriteBytes(target, "before");
        const CliResult result = RunCli({"render", skin, "--all-scales", "-o", target});
        EXPECT_EQ(result.status, 1) << fixture;
        EXPECT_EQ(result.out, "");
        // The third character of the fixture name is the minor version: "v13.skin" gives "1.3".
        const std::string version = std::string("1.") + fixture[2];
        EXPECT_EQ(result.err, "Файл \"" + skin + "\" версии " + version +
                                  ": лист всех масштабов строится только для файлов версии 1.4.\n");
        EXPECT_EQ(ReadBytes(target), "before") << fixture;
    }
}

// The first house (6c) of the map page with brush pattern 1.
std::string PolygonSkin(const TempDir& dir) {
    const std::string path = dir.File("polygons.skin");
    // The third word of the 6c line, 1, picks the brush, so the look of this polygon depends on
    // which set of brushes is loaded. The file lies in the caller's folder, which must outlive its
    // use.
    WriteBytes(path, "NAVITEL Skin Version 1.2\r\nNAVITELSKINVERSION 1.2\r\nPOLYGONS\r\n"
                     "6c 0 1 00FF00 000000 FFFFFF\r\nPOLYLINES\r\nPOINTS\r\n");
    return path;
}

TEST(Render, BrushesFromAStripFillThePolygons) {
    TempDir dir;
    const std::string skin = PolygonSkin(dir);
    const CliResult standard = RunCli({"render", skin, "-o", dir.File("standard.png")});
    // The same skin again with --brushes as the only difference, so unequal images can be put down
    // to the strip.
    const CliResult strip = RunCli(
        {"render", skin, "-o", dir.File("strip.png"), "--brushes", Fixture("brushes_3x10.png")});
    EXPECT_EQ(standard.status, 0) << standard.err;
    EXPECT_EQ(strip.status, 0) << strip.err;
    EXPECT_EQ(strip.err, "");
    EXPECT_EQ(SizeOfPng(ReadBytes(dir.File("strip.png"))).width, 480);
    EXPECT_NE(ReadBytes(dir.File("strip.png")), ReadBytes(dir.File("standard.png")));
}

// The PNG signature and a header chunk of this size, and no picture.
std::string PngHeaderOnly(unsigned width, unsigned height) {
    // The length is given because the literal contains zero bytes; without it the string would end
    // after the 8 bytes of the signature. The 16 bytes are the signature, the chunk length 13 and
    // the chunk type.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Both sides are written with the highest byte first, as SizeOfPng reads them: 70000 becomes
    // 00 01 11 70.
    for (unsigned side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((side >> shift) & 0xFF);
    // Five bytes complete the 13 of the header: bit depth 8, colour type 6 and three zeros. The
    // last four stand in the place of the checksum, which is left at zero and not computed.
    return bytes + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

struct StripCase {
    const char* name;
    std::string bytes; // empty: no file at all
    // Follows directly after the quoted file name, so it brings its own colon or space; the test
    // adds the line break.
    const char* complaint;
};
void PrintTo(const StripCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedStrip : public testing::TestWithParam<StripCase> {};

TEST_P(RefusedStrip, ExitsOneWithTheMessageAndNoImage) {
    TempDir dir;
    const std::string strip = dir.File("brushes.png");
    if (!GetParam().bytes.empty())
        WriteBytes(strip, GetParam().bytes);
    // The skin is one that renders without the strip, so the refusal can only concern the brush
    // file.
    const CliResult result =
        RunCli({"render", PolygonSkin(dir), "-o", dir.File("page.png"), "--brushes", strip});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // The message alone: nothing of what the decoder found before, in its own words.
    EXPECT_EQ(result.err, "Файл кистей \"" + strip + "\"" + GetParam().complaint + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("page.png")));
}

// A strip that BrushesFromAStripFillThePolygons uses with success; half of it makes the Truncated
// case, whose beginning is therefore a real PNG.
const std::string kStrip = ReadBytes(Fixture("brushes_3x10.png"));

// A file that exists but cannot serve as a strip gets one common message, whatever is wrong with
// it, while a file that is absent gets the reason from the system.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedStrip,
    testing::Values(
        StripCase{"WidthNoMultiple100x30", PngHeaderOnly(100, 30), ": Неправильный формат файла!"},
        StripCase{"Jpeg", "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0",
                  ": Неправильный формат файла!"},
        StripCase{"Truncated", kStrip.substr(0, kStrip.size() / 2), ": Неправильный формат файла!"},
        StripCase{"Header70000x10", PngHeaderOnly(70000, 10), ": Неправильный формат файла!"},
        StripCase{"Missing", "", " не удалось прочитать: нет такого файла или папки."}),
    [](const testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pelvar::cli_test
