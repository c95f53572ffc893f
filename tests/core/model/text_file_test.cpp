/*
 * Checks reading whole files, by copy with ReadFileBytes and through MapFileBytes, and the texts
 * shown when that fails. Both readers must give the same bytes, and for the same unsuitable path
 * the same Russian reason. The parameterized cases each build one such path in a fresh temporary
 * folder and try both readers in a child process. The last tests cover the translation of error
 * numbers and which exceptions count as running out of memory.
 */
#include "core/model/system_errors.h"
#include "core/model/text_file.h"
#include "tests/core/support/child_process.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <new>
#include <ostream>
#include <stdexcept>

namespace pelvar {
namespace {

using testing::TempDir;

TEST(ReadFileBytes, TellsTheErrorNumber) {
    const TempDir dir;
    int error = 0;
    EXPECT_FALSE(ReadFileBytes(dir.Dir() + "missing", nullptr, &error));
    EXPECT_EQ(error, ENOENT);
    // A device is no regular file and is reported as ENXIO; the new number must replace the ENOENT
    // left by the call before.
    EXPECT_FALSE(ReadFileBytes("/dev/null", nullptr, &error));
    EXPECT_EQ(error, ENXIO);
    dir.Write("exactly.skin", "x");
    std::filesystem::resize_file(dir.Dir() + "exactly.skin", 3);
    // Growing the file from 1 to 3 bytes fills the gap with zeros. The length is given because a
    // plain literal would end at the first zero.
    EXPECT_EQ(ReadFileBytes(dir.Dir() + "exactly.skin"), std::string("x\0\0", 3));
}

TEST(ReadFileBytes, ReadsARegularFileByteForByte) {
    const TempDir dir;
    // Seven bytes: a CR LF pair, a zero and 0xFF among them, which a text-mode read or a C string
    // would alter or cut short.
    const std::string bytes("a\r\nb\0c\xff", 7);
    dir.Write("file.skin", bytes);
    // A read that succeeds must leave the caller's reason as it was.
    std::string reason = "untouched";
    EXPECT_EQ(ReadFileBytes(dir.Dir() + "file.skin", &reason), bytes);
    const std::optional<FileText> mapped = MapFileBytes(dir.Dir() + "file.skin", &reason);
    ASSERT_TRUE(mapped);
    EXPECT_EQ(mapped->View(), bytes);
    EXPECT_EQ(reason, "untouched");
    // An empty file has no pages to map.
    dir.Write("empty.skin", "");
    const std::optional<FileText> empty = MapFileBytes(dir.Dir() + "empty.skin");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->View(), "");
}

// One kind of path that both readers must refuse. A plain function pointer holds the maker, so the
// lambdas in the list cannot capture anything.
struct UnreadableCase {
    const char* name;
    void (*make)(const std::string& path); // makes what stands at path
    const char* below;                     // what is read: path followed by this
    const char* reason;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UnreadableCase; without it the parameter would be printed as raw bytes.
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableFile : public ::testing::TestWithParam<UnreadableCase> {};

// A FIFO without a writer would block an open or a read for ever: the read runs in a child that
// an alarm ends, so a blocking read fails the test instead of hanging it.
TEST_P(UnreadableFile, IsRefusedAtOnceWithTheReason) {
    const TempDir dir;
    GetParam().make(dir.Dir() + "input.skin");
    const std::string path = dir.Dir() + "input.skin" + GetParam().below;
    const std::string expected = GetParam().reason;
    const testing::ChildEnd end = testing::RunInChild(
        [&path, &expected] {
            // The child reports through its exit status alone: 0 needs both readers to refuse and
            // both reasons to match. Each has its own string, so one cannot pass on the text left
            // by the other.
            std::string reason, mapReason;
            return !ReadFileBytes(path, &reason) && reason == expected &&
                           !MapFileBytes(path, &mapReason) && mapReason == expected
                       ? 0
                       : 1;
        },
        10);
    // An alarm that ends the child shows up here as a signal, apart from a wrong answer, which
    // shows up as status 1.
    EXPECT_EQ(end.signal, 0) << "the read blocked";
    EXPECT_EQ(end.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFile,
    ::testing::Values(
        UnreadableCase{"Fifo", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, "",
                       "это не обычный файл"},
        UnreadableCase{"Folder",
                       [](const std::string& path) { std::filesystem::create_directory(path); }, "",
                       "это папка"},
        UnreadableCase{"Missing", [](const std::string&) {}, "", "нет такого файла или папки"},
        UnreadableCase{
            "Device",
            [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }, "",
            "это не обычный файл"},
        // A sparse file: no disk, and were it read, a gigabyte of memory.
        UnreadableCase{"BeyondTheSizeLimit",
                       [](const std::string& path) {
                           // The temporary stream is closed at the end of this statement, so the
                           // file exists before it is resized. One byte above kFileSizeLimit is
                           // the smallest size that must be refused.
                           std::ofstream(path) << "x";
                           std::filesystem::resize_file(path, kFileSizeLimit + 1);
                       },
                       "", "файл больше 1 ГБ, а программа читает файлы не больше 1 ГБ"},
        UnreadableCase{"PathThroughAFile",
                       [](const std::string& path) { std::ofstream(path) << "x"; }, "/inner",
                       "часть пути не является папкой"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) {
        // This becomes part of the test's name, so the case names must be unique and hold no
        // spaces or punctuation.
        return std::string(info.param.name);
    });

TEST(SystemErrorText, TranslatesTheCommonReasonsAndKeepsTheOthers) {
    EXPECT_EQ(SystemErrorText(ENOENT), "нет такого файла или папки");
    EXPECT_EQ(SystemErrorText(EACCES), "доступ запрещён");
    EXPECT_EQ(SystemErrorText(EPERM), "доступ запрещён");
    EXPECT_EQ(SystemErrorText(ENOSPC), "на диске нет места");
    EXPECT_EQ(SystemErrorText(EROFS), "файловая система только для чтения");
    EXPECT_EQ(SystemErrorText(EISDIR), "это папка");
    EXPECT_EQ(SystemErrorText(ENAMETOOLONG), "слишком длинное имя");
    // EXDEV stands for the numbers without a translation, which fall back to the standard
    // library's own message.
    EXPECT_EQ(SystemErrorText(EXDEV), std::generic_category().message(EXDEV));
}

TEST(OutOfMemory, IsTheStandardLibrarysTwoWaysOfSayingSo) {
    // Containers throw length_error when asked for more than they can ever hold, so it counts
    // along with bad_alloc. Its sibling out_of_range must not, which rules out testing for their
    // common base logic_error.
    EXPECT_TRUE(IsOutOfMemory(std::bad_alloc()));
    EXPECT_TRUE(IsOutOfMemory(std::bad_array_new_length()));
    EXPECT_TRUE(IsOutOfMemory(std::length_error("vector::reserve")));
    EXPECT_FALSE(IsOutOfMemory(std::runtime_error("other")));
    EXPECT_FALSE(IsOutOfMemory(std::out_of_range("other")));
    EXPECT_EQ(OutOfMemoryText("/tmp/a.skin"),
              "Не хватило памяти для работы с файлом \"/tmp/a.skin\".");
    EXPECT_EQ(OutOfMemoryText(""), "Не хватило памяти.");
}

} // namespace
} // namespace pelvar
