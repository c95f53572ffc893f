#include "core/writing/atomic_file.h"

#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "core/model/unique_fd.h"
#include "tests/core/support/child_process.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <thread>

namespace pelvar {
namespace {

using testing::TempDir;

namespace fs = std::filesystem;

// The message of the refusal, or "saved" when the write went through.
std::string Refusal(const std::string& path, std::string_view bytes = "new") {
    try {
        WriteFileAtomically(path, bytes);
    } catch (const PelvarError& error) {
        return error.what();
    }
    return "saved";
}

std::string Refused(const std::string& path, const std::string& reason) {
    return "Не удалось сохранить файл \"" + path + "\": " + reason + ".";
}

// The hidden temporary name must not grow with the target's: a name of 240 characters is valid.
TEST(WriteFileAtomically, TakesATargetNameNearTheSystemsLimit) {
    const TempDir dir;
    const std::string name = std::string(235, 'n') + ".skin";
    EXPECT_EQ(Refusal(dir.Dir() + name), "saved");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{name});
    EXPECT_EQ(ReadFileBytes(dir.Dir() + name), "new");
    dir.Write(name, "old");
    EXPECT_EQ(Refusal(dir.Dir() + name), "saved");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{name});
}

// A child saves a large file over and over and is killed at some moment of it: the target stays
// whole, with the old bytes or the new ones, and once the next save is done the folder holds the
// target alone, even when the kill fell between the naming of the new file and its renaming.
TEST(WriteFileAtomically, AKilledSaveLeavesNothingBehind) {
    const TempDir dir;
    const std::string path = dir.Dir() + "big.skin";
    const std::string oldBytes(24 << 20, 'o');
    const std::string newBytes(24 << 20, 'n');
    WriteFileAtomically(path, oldBytes);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const pid_t child = testing::StartChild(
            [&path, &newBytes] {
                for (;;)
                    WriteFileAtomically(path, newBytes);
                return 0;
            },
            60);
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 37 * attempt));
        ::kill(child, SIGKILL);
        EXPECT_EQ(testing::WaitForChild(child).signal, SIGKILL);
        const std::string bytes = ReadFileBytes(path).value_or("");
        EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << "attempt " << attempt;
        WriteFileAtomically(path, oldBytes);
        EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"big.skin"}) << "attempt " << attempt;
    }
}

// What a killed save leaves is a hidden file of this user that no running save holds locked; a
// save removes those from its folder and nothing else.
TEST(WriteFileAtomically, RemovesOnlyTheLeftoversOfKilledSaves) {
    const TempDir dir;
    const std::vector<std::string> kept = {
        ".pelvar-0000beef.tmp", // held by a save still running
        ".pelvar-0000BEEF.tmp", ".pelvar-beef.tmp", ".pelvar-0000beef.tmp~",
        "pelvar-0000beef.tmp",  "notes.tmp"};
    for (const std::string& name : kept)
        dir.Write(name, "user");
    dir.Write(".pelvar-0badf00d.tmp", "left by a killed save");
    fs::create_directory(dir.Dir() + ".pelvar-00000001.tmp");
    dir.Write("elsewhere", "user");
    fs::create_symlink(dir.Dir() + "elsewhere", dir.Dir() + ".pelvar-00000002.tmp");
    const UniqueFd running(::open((dir.Dir() + kept[0]).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(running.Get(), LOCK_EX), 0);

    EXPECT_EQ(Refusal(dir.Dir() + "a.skin"), "saved");
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(),
                    {".pelvar-00000001.tmp", ".pelvar-00000002.tmp", "elsewhere", "a.skin"});
    std::vector<std::string> names = dir.FileNames();
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ReadFileBytes(dir.Dir() + "elsewhere"), "user");
}

// Two programs saving into one folder: neither takes the other's file in progress for a leftover.
TEST(WriteFileAtomically, SavesIntoOneFolderAtOnceBothSucceed) {
    const TempDir dir;
    const std::string theirs = dir.Dir() + "theirs.skin";
    const std::string ours = dir.Dir() + "ours.skin";
    WriteFileAtomically(theirs, "old");
    const pid_t child = testing::StartChild(
        [&theirs] {
            for (int save = 0; save < 500; ++save)
                if (Refusal(theirs, "theirs") != "saved")
                    return 1;
            return 0;
        },
        60);
    for (int save = 0; save < 500; ++save)
        ASSERT_EQ(Refusal(ours, "ours"), "saved");
    EXPECT_EQ(testing::WaitForChild(child).status, 0);
}

// Another user's leftover is theirs to clear.
TEST(WriteFileAtomically, LeavesTheLeftoversOfOtherUsers) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to own a file as another user";
    const TempDir dir;
    dir.Write(".pelvar-0badf00d.tmp", "theirs");
    ASSERT_EQ(::chown((dir.Dir() + ".pelvar-0badf00d.tmp").c_str(), 65534, 65534), 0);
    EXPECT_EQ(Refusal(dir.Dir() + "a.skin"), "saved");
    EXPECT_EQ(ReadFileBytes(dir.Dir() + ".pelvar-0badf00d.tmp"), "theirs");
}

TEST(WriteFileAtomically, RefusesAReadOnlyTargetAndLeavesItAlone) {
    const TempDir dir;
    const std::string path = dir.Dir() + "locked.skin";
    dir.Write("locked.skin", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(IsReadOnlyTarget(path));
    EXPECT_EQ(Refusal(path), Refused(path, "файл только для чтения"));
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"locked.skin"});
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(IsReadOnlyTarget(path));
    EXPECT_FALSE(IsReadOnlyTarget(dir.Dir() + "absent.skin"));
}

// Another user's file in a folder where anyone may create files: the folder would let a rename
// replace it, the file's permissions do not.
TEST(WriteFileAtomically, RefusesAFileTheUserMayNotWrite) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save as another user";
    const TempDir dir;
    fs::permissions(dir.Dir(), fs::perms::all);
    const std::string path = dir.Dir() + "theirs.skin";
    dir.Write("theirs.skin", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    const std::string expected = Refused(path, "файл только для чтения");
    const testing::ChildEnd end = testing::RunInChild(
        [&path, &expected] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                return 2;
            return IsReadOnlyTarget(path) && Refusal(path) == expected ? 0 : 1;
        },
        10);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"theirs.skin"});
}

struct LinkCase {
    const char* name;
    const char* link;    // where link.skin points; "@" stands for the test's folder
    const char* written; // the file that receives the bytes, below the folder
    bool exists;         // it exists before the save
};
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteThroughLink : public ::testing::TestWithParam<LinkCase> {};

// The link stays and the file it names gets the bytes, created when it is missing.
TEST_P(WriteThroughLink, WritesTheFileTheLinkNames) {
    const TempDir dir;
    fs::create_directory(dir.Dir() + "sub");
    const LinkCase& c = GetParam();
    if (c.exists)
        dir.Write(c.written, "old");
    const std::string pointsTo = c.link[0] == '@' ? dir.Dir() + (c.link + 1) : c.link;
    fs::create_symlink(pointsTo, dir.Dir() + "link.skin");
    fs::create_symlink("link.skin", dir.Dir() + "second.skin");
    EXPECT_EQ(Refusal(dir.Dir() + "second.skin"), "saved");
    EXPECT_TRUE(fs::is_symlink(dir.Dir() + "link.skin"));
    EXPECT_TRUE(fs::is_symlink(dir.Dir() + "second.skin"));
    EXPECT_EQ(ReadFileBytes(dir.Dir() + c.written), "new");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteThroughLink,
    ::testing::Values(LinkCase{"RelativeToAnExistingFile", "sub/real.skin", "sub/real.skin", true},
                      LinkCase{"RelativeAndDangling", "sub/new.skin", "sub/new.skin", false},
                      LinkCase{"AbsoluteAndDangling", "@sub/abs.skin", "sub/abs.skin", false}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

struct SpecialCase {
    const char* name;
    bool (*make)(const std::string& path); // false: this system cannot make it
    const char* reason;
};
void PrintTo(const SpecialCase& c, std::ostream* os) {
    *os << c.name;
}

class SpecialTarget : public ::testing::TestWithParam<SpecialCase> {};

// Anything but a regular file or a missing one is refused and stays what it was.
TEST_P(SpecialTarget, IsRefusedAndLeftAlone) {
    const TempDir dir;
    const std::string path = dir.Dir() + "target";
    if (!GetParam().make(path))
        GTEST_SKIP() << "cannot make one here";
    struct stat before {};
    ::lstat(path.c_str(), &before);
    EXPECT_EQ(Refusal(path), Refused(path, GetParam().reason));
    struct stat after {};
    ::lstat(path.c_str(), &after);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"target"});
}

bool MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialTarget,
    ::testing::Values(
        SpecialCase{"Fifo",
                    [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; },
                    "это не обычный файл"},
        SpecialCase{"Device",
                    [](const std::string& path) {
                        return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                    },
                    "это не обычный файл"},
        SpecialCase{"Socket", &MakeSocket, "это не обычный файл"},
        SpecialCase{"Folder", [](const std::string& path) { return fs::create_directory(path); },
                    "это папка"},
        SpecialCase{"LinkLoop",
                    [](const std::string& path) {
                        fs::create_symlink("target", path);
                        return true;
                    },
                    "слишком много символических ссылок"}),
    [](const ::testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

TEST(WriteFileAtomically, AMissingFolderIsNamedInRussian) {
    const TempDir dir;
    const std::string path = dir.Dir() + "no/such.skin";
    EXPECT_EQ(Refusal(path), Refused(path, "нет такого файла или папки"));
    EXPECT_TRUE(dir.FileNames().empty());
}

} // namespace
} // namespace pelvar
