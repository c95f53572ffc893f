// Inputs that must be refused at once: special files in place of the skin, the catalogue, the tree
// layout or the brush strip, a file beyond the size limit, and memory that runs out.
#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>

namespace pelvar::cli_test {
namespace {

namespace fs = std::filesystem;

// What stands where a file is read.
enum class Special { Fifo, Device };

// A FIFO without a writer, or a link to an endless device (a node of its own needs root).
void MakeSpecial(Special special, const std::string& path) {
    fs::remove(path);
    if (special == Special::Fifo)
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    else
        fs::create_symlink("/dev/zero", path);
}

struct SpecialCase {
    const char* name;
    Special special;
    const char* file;    // which input is special: "skin", "13.ini", "tv13.cfg" or "brushes"
    const char* message; // before the path
    const char* after;   // after the path
};
void PrintTo(const SpecialCase& c, std::ostream* os) {
    *os << c.name;
}

class SpecialInput : public testing::TestWithParam<SpecialCase> {};

// Every command that reads the file refuses it with the reason, without blocking (the runner's
// alarm would end a blocked run with status -1), and leaves no output file.
TEST_P(SpecialInput, IsRefusedAtOnceNamingTheFile) {
    const SpecialCase& c = GetParam();
    TempDir dir;
    const std::string data = dir.File("data/");
    CopyDataFiles(data);
    const std::string skin = dir.File("in.skin");
    WriteBytes(skin, ReadBytes(Fixture("v13.skin")));
    const std::string strip = dir.File("brushes.png");
    WriteBytes(strip, ReadBytes(Fixture("brushes_3x10.png")));
    const std::string file = c.file == std::string("skin")      ? skin
                             : c.file == std::string("brushes") ? strip
                                                                : data + c.file;
    MakeSpecial(c.special, file);
    const std::string out = dir.File("out");
    std::vector<std::vector<std::string>> commands = {
        {"render", skin, "-o", out, "--brushes", strip}};
    if (c.file != std::string("brushes"))
        for (const char* command : {"dump", "info", "check"})
            commands.push_back({command, skin});
    if (c.file != std::string("brushes")) {
        commands.push_back({"save", skin, "-o", out});
        commands.push_back({"convert", skin, "--to", "1.2", "-o", out});
    }
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[0]);
        std::vector<std::string> args = {"--data", data};
        args.insert(args.end(), command.begin(), command.end());
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message + file + c.after + "\n");
        EXPECT_FALSE(fs::exists(out));
    }
}

const char* const kNotRegular = "\": это не обычный файл.";

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialInput,
    testing::Values(SpecialCase{"SkinFifo", Special::Fifo, "skin", "Не удалось прочитать файл \"",
                                kNotRegular},
                    SpecialCase{"SkinDevice", Special::Device, "skin",
                                "Не удалось прочитать файл \"", kNotRegular},
                    SpecialCase{"CatalogueFifo", Special::Fifo, "13.ini",
                                "Не удалось прочитать файл каталога параметров \"", kNotRegular},
                    SpecialCase{"CatalogueDevice", Special::Device, "13.ini",
                                "Не удалось прочитать файл каталога параметров \"", kNotRegular},
                    SpecialCase{"TreeLayoutFifo", Special::Fifo, "tv13.cfg",
                                "Не удалось открыть файл дерева параметров \"", kNotRegular},
                    SpecialCase{"TreeLayoutDevice", Special::Device, "tv13.cfg",
                                "Не удалось открыть файл дерева параметров \"", kNotRegular},
                    SpecialCase{"BrushesFifo", Special::Fifo, "brushes", "Файл кистей \"",
                                "\" не удалось прочитать: это не обычный файл."},
                    SpecialCase{"BrushesDevice", Special::Device, "brushes", "Файл кистей \"",
                                "\" не удалось прочитать: это не обычный файл."}),
    [](const testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

// AddressSanitizer reserves more address space than any limit these tests set.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A skin whose bytes go on in NULs up to size: a sparse file, which costs no disk.
std::string SkinOfSize(const TempDir& dir, off_t size) {
    const std::string path = dir.File("large.skin");
    WriteBytes(path, ReadBytes(Fixture("v13.skin")));
    EXPECT_EQ(::truncate(path.c_str(), size), 0);
    return path;
}

TEST(SizeLimit, AFileBeyondOneGigabyteIsRefusedBeforeReading) {
    TempDir dir;
    const std::string skin = SkinOfSize(dir, (off_t{1} << 30) + 1);
    const std::string out = dir.File("out.skin");
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"info", skin},
                                               {"check", skin},
                                               {"save", skin, "-o", out},
                                               {"render", skin, "-o", out}}) {
        SCOPED_TRACE(command[0]);
        // Reading a gigabyte would pass this limit many times over.
        const CliResult result = kAddressSanitizer
                                     ? RunCli(command)
                                     : RunCliWith({.addressSpace = rlim_t{2} << 30}, command);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "Не удалось прочитать файл \"" + skin +
                                  "\": файл больше 1 ГБ, а программа читает файлы не больше "
                                  "1 ГБ.\n");
        EXPECT_FALSE(fs::exists(out));
    }
}

// A file within the size limit whose model needs more memory than the process may have: under a
// limit that leaves pelvar-cli no room for its region of small allocations, and under one that
// leaves room for the region and little besides.
TEST(OutOfMemory, EndsWithOneLineNamingTheFileAndWritesNothing) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
    const struct {
        off_t fileSize;
        rlim_t addressSpace;
    } limits[] = {{off_t{160} << 20, rlim_t{200} << 20}, {off_t{400} << 20, rlim_t{1536} << 20}};
    for (const auto& limit : limits) {
        TempDir dir;
        const std::string skin = SkinOfSize(dir, limit.fileSize);
        const std::string out = dir.File("out.skin");
        for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
                 {"dump", skin}, {"info", skin}, {"check", skin}, {"save", skin, "-o", out}}) {
            SCOPED_TRACE(command[0] + " within " + std::to_string(limit.addressSpace >> 20) +
                         " MB");
            const CliResult result = RunCliWith({.addressSpace = limit.addressSpace}, command);
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, "Не хватило памяти для работы с файлом \"" + skin + "\".\n");
            EXPECT_FALSE(fs::exists(out));
        }
        // diff's trouble is exit 2, as diff(1) has it.
        const CliResult diff =
            RunCliWith({.addressSpace = limit.addressSpace}, {"diff", skin, skin});
        EXPECT_EQ(diff.status, 2);
        EXPECT_EQ(diff.out, "");
        EXPECT_EQ(diff.err, "Не хватило памяти для работы с файлом \"" + skin + "\".\n");
    }
}

} // namespace
} // namespace pelvar::cli_test
