#include "core/writing/atomic_file.h"

#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "core/model/unique_fd.h"
#include "tests/core/support/child_process.h"
#include "tests/core/support/file_size_limit.h"
#include "tests/core/support/state_builder.h"
#include "tests/core/support/unnamed_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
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

// A pipe whose ends close when it goes; one byte through it says "go on".
class Signal {
public:
    Signal() { EXPECT_EQ(::pipe(ends_), 0); }
    ~Signal() {
        Close(0);
        Close(1);
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Send() { EXPECT_EQ(::write(ends_[1], "!", 1), 1); }
    // True when the byte came, false when every sender is gone.
    bool Wait() {
        char byte = 0;
        return ::read(ends_[0], &byte, 1) == 1;
    }
    // In the process that only waits: its own sending end would keep Wait from ever failing.
    void CloseSending() { Close(1); }

private:
    void Close(int end) {
        if (ends_[end] >= 0)
            ::close(ends_[end]);
        ends_[end] = -1;
    }
    int ends_[2] = {-1, -1};
};

// A save into dir killed while its new file stands under its hidden name; that name.
std::string KilledSaveLeftover(const TempDir& dir, bool unnamed) {
    dir.Write("killed.skin", "old");
    const std::vector<std::string> before = dir.FileNames();
    const testing::ChildEnd end = testing::RunInChild(
        [&dir, unnamed] {
            UseUnnamedFilesForTests(unnamed);
            SetHiddenNameHookForTests([](const std::string&) { ::kill(::getpid(), SIGKILL); });
            WriteFileAtomically(dir.Dir() + "killed.skin", "new");
            return 0;
        },
        10);
    EXPECT_EQ(end.signal, SIGKILL);
    for (const std::string& name : dir.FileNames())
        if (std::find(before.begin(), before.end(), name) == before.end())
            return name;
    ADD_FAILURE() << "the killed save left nothing";
    return {};
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// What a killed save leaves is a hidden file of this user, marked as a save's, of one name, that
// no running save holds locked; a save removes those from its folder and nothing else: not the
// user's own files under such a name, one another program holds open, a second name of a file.
TEST(WriteFileAtomically, RemovesOnlyTheLeftoversOfKilledSaves) {
    const TempDir dir;
    const std::string unnamedLeftover = KilledSaveLeftover(dir, true);
    const std::string namedLeftover = KilledSaveLeftover(dir, false);
    const std::string held = KilledSaveLeftover(dir, true); // as by a save still running
    const UniqueFd running(::open((dir.Dir() + held).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(running.Get(), LOCK_EX), 0);
    const std::string twoNames = KilledSaveLeftover(dir, false);
    fs::create_hard_link(dir.Dir() + twoNames, dir.Dir() + "second name.skin");

    const std::vector<std::string> lookalikes = {
        ".pelvar-0badf00d.tmp", // the user's own
        ".pelvar-0000cafe.tmp", // open in another program, without a lock
        ".pelvar-0000BEEF.tmp", ".pelvar-beef.tmp", ".pelvar-0000beef.tmp~",
        "pelvar-0000beef.tmp",  "notes.tmp"};
    for (const std::string& name : lookalikes)
        dir.Write(name, "user");
    dir.Write("real.skin", "user");
    fs::create_hard_link(dir.Dir() + "real.skin", dir.Dir() + ".pelvar-00000003.tmp");
    fs::create_directory(dir.Dir() + ".pelvar-00000001.tmp");
    fs::create_symlink(dir.Dir() + "real.skin", dir.Dir() + ".pelvar-00000002.tmp");
    Signal opened;
    const pid_t other = testing::StartChild(
        [&dir, &opened] {
            const UniqueFd file(::open((dir.Dir() + ".pelvar-0000cafe.tmp").c_str(), O_RDWR));
            opened.Send();
            ::pause();
            return 0;
        },
        60);
    opened.CloseSending();
    ASSERT_TRUE(opened.Wait());

    const std::vector<std::string> before = dir.FileNames();
    EXPECT_EQ(Refusal(dir.Dir() + "a.skin"), "saved");
    ::kill(other, SIGKILL);
    testing::WaitForChild(other);
    std::vector<std::string> expected;
    for (const std::string& name : before)
        if (name != unnamedLeftover && name != namedLeftover)
            expected.push_back(name);
    expected.push_back("a.skin");
    EXPECT_EQ(Sorted(dir.FileNames()), Sorted(expected));
    for (const std::string& name : {"real.skin", ".pelvar-0badf00d.tmp", ".pelvar-0000cafe.tmp"})
        EXPECT_EQ(ReadFileBytes(dir.Dir() + name), "user") << name;
}

// Two programs saving into one folder: neither takes the other's file in progress for a leftover.
// One save is held at its hidden name while the other runs its clean-up in that folder.
TEST(WriteFileAtomically, ASaveHeldAtItsHiddenNameOutlivesAnotherSave) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed new file" : "named new file");
        const TempDir dir;
        const std::string theirs = dir.Dir() + "theirs.skin";
        WriteFileAtomically(theirs, "old");
        Signal atHiddenName;
        Signal goOn;
        const pid_t child = testing::StartChild(
            [&] {
                goOn.CloseSending();
                UseUnnamedFilesForTests(unnamed);
                SetHiddenNameHookForTests([&](const std::string&) {
                    atHiddenName.Send();
                    goOn.Wait();
                });
                return Refusal(theirs, "theirs") == "saved" ? 0 : 1;
            },
            20);
        atHiddenName.CloseSending();
        ASSERT_TRUE(atHiddenName.Wait()) << "the other save ended early";
        EXPECT_EQ(Refusal(dir.Dir() + "ours.skin", "ours"), "saved");
        goOn.Send();
        EXPECT_EQ(testing::WaitForChild(child).status, 0);
        EXPECT_EQ(ReadFileBytes(theirs), "theirs");
        EXPECT_EQ(Sorted(dir.FileNames()), (std::vector<std::string>{"ours.skin", "theirs.skin"}));
    }
}

// Another user's leftover is theirs to clear.
TEST(WriteFileAtomically, LeavesTheLeftoversOfOtherUsers) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to own a file as another user";
    const TempDir dir;
    const std::string leftover = KilledSaveLeftover(dir, false);
    ASSERT_EQ(::chown((dir.Dir() + leftover).c_str(), 65534, 65534), 0);
    EXPECT_EQ(Refusal(dir.Dir() + "a.skin"), "saved");
    EXPECT_TRUE(fs::exists(dir.Dir() + leftover));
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

// The extended attributes of the file at path, by name.
std::map<std::string, std::string> Attributes(const std::string& path) {
    std::map<std::string, std::string> attributes;
    char names[4096];
    const ssize_t size = ::llistxattr(path.c_str(), names, sizeof names);
    for (ssize_t start = 0; start < size; start += std::strlen(names + start) + 1) {
        char value[4096];
        const ssize_t length = ::lgetxattr(path.c_str(), names + start, value, sizeof value);
        attributes[names + start] =
            std::string(value, static_cast<size_t>(std::max<ssize_t>(length, 0)));
    }
    return attributes;
}

// A replaced file keeps what belonged to it: its extended attributes (and none of the save's
// own), its permissions; also when the new file was made under a hidden name from the start.
TEST(WriteFileAtomically, TheNewFileKeepsTheAttributesAndPermissionsOfTheOld) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed new file" : "named new file");
        const testing::UnnamedFiles mode(unnamed);
        const TempDir dir;
        const std::string path = dir.Dir() + "kept.skin";
        dir.Write("kept.skin", "old");
        ASSERT_EQ(::setxattr(path.c_str(), "user.origin", "from the web", 12, 0), 0);
        ASSERT_EQ(::setxattr(path.c_str(), "user.empty", "", 0, 0), 0);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::set_gid);
        const struct stat before = [&path] {
            struct stat status {};
            ::stat(path.c_str(), &status);
            return status;
        }();
        EXPECT_EQ(Refusal(path), "saved");
        struct stat after {};
        ::stat(path.c_str(), &after);
        EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(Attributes(path), (std::map<std::string, std::string>{
                                        {"user.empty", ""}, {"user.origin", "from the web"}}));
        EXPECT_EQ(ReadFileBytes(path), "new");
    }
}

// Root saving another user's private file: the file stays theirs, and they can still read it.
TEST(WriteFileAtomically, RootSavingAnotherUsersFileLeavesItTheirs) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save another user's file";
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed new file" : "named new file");
        const testing::UnnamedFiles mode(unnamed);
        const TempDir dir;
        fs::permissions(dir.Dir(), fs::perms::owner_all | fs::perms::others_exec);
        const std::string path = dir.Dir() + "theirs.skin";
        dir.Write("theirs.skin", "old");
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Refusal(path), "saved");
        struct stat after {};
        ::stat(path.c_str(), &after);
        EXPECT_EQ(after.st_uid, 65534u);
        EXPECT_EQ(after.st_gid, 65534u);
        EXPECT_EQ(after.st_mode & 07777, 0600u);
        const testing::ChildEnd read = testing::RunInChild(
            [&path] {
                if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
                    return 2;
                return ReadFileBytes(path) == "new" ? 0 : 1;
            },
            10);
        EXPECT_EQ(read.status, 0);
    }
}

// What a folder holds besides the names given.
std::vector<std::string> NamesBut(const TempDir& dir, const std::vector<std::string>& known) {
    std::vector<std::string> names;
    for (const std::string& name : dir.FileNames())
        if (std::find(known.begin(), known.end(), name) == known.end())
            names.push_back(name);
    return names;
}

// A file of several names is written in place: every name, and a link to one of them, sees the
// new content; it stays the one file, with its attributes, and nothing else remains.
TEST(WriteFileAtomically, WritesAFileWithOtherNamesInPlace) {
    const TempDir dir;
    const std::string path = dir.Dir() + "shared.skin";
    dir.Write("shared.skin", "old content, longer than the new");
    ASSERT_EQ(::setxattr(path.c_str(), "user.origin", "kept", 4, 0), 0);
    fs::create_hard_link(path, dir.Dir() + "other name.skin");
    fs::create_symlink("other name.skin", dir.Dir() + "link.skin");
    struct stat before {};
    ::stat(path.c_str(), &before);
    EXPECT_EQ(Refusal(path, "new"), "saved");
    EXPECT_EQ(Refusal(dir.Dir() + "link.skin", "newer"), "saved");
    for (const char* name : {"shared.skin", "other name.skin", "link.skin"})
        EXPECT_EQ(ReadFileBytes(dir.Dir() + name), "newer") << name;
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(Attributes(path), (std::map<std::string, std::string>{{"user.origin", "kept"}}));
    EXPECT_EQ(Sorted(dir.FileNames()),
              (std::vector<std::string>{"link.skin", "other name.skin", "shared.skin"}));
}

// A write in place that fails half-way (a full disk) puts the old content back under every name
// and says why; the copy it kept is gone.
TEST(WriteFileAtomically, AFailedWriteInPlacePutsTheOldContentBack) {
    const TempDir dir;
    const std::string path = dir.Dir() + "shared.skin";
    dir.Write("shared.skin", "old");
    fs::create_hard_link(path, dir.Dir() + "other name.skin");
    std::string message;
    {
        const testing::FileSizeLimit limit(16);
        message = Refusal(path, std::string(100, 'n'));
    }
    EXPECT_EQ(message, Refused(path, "файл слишком велик"));
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(ReadFileBytes(dir.Dir() + "other name.skin"), "old");
    EXPECT_EQ(Sorted(dir.FileNames()),
              (std::vector<std::string>{"other name.skin", "shared.skin"}));
}

// A save killed while it writes a file in place leaves the whole old content beside it, and no
// later save takes that copy for a leftover of its own.
TEST(WriteFileAtomically, AKilledWriteInPlaceLeavesTheOldContentBeside) {
    const TempDir dir;
    const std::string path = dir.Dir() + "shared.skin";
    dir.Write("shared.skin", "old");
    fs::create_hard_link(path, dir.Dir() + "other name.skin");
    const testing::ChildEnd end = testing::RunInChild(
        [&path] {
            SetHiddenNameHookForTests([](const std::string&) { ::kill(::getpid(), SIGKILL); });
            WriteFileAtomically(path, "new");
            return 0;
        },
        10);
    EXPECT_EQ(end.signal, SIGKILL);
    const std::vector<std::string> copies = NamesBut(dir, {"shared.skin", "other name.skin"});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFileBytes(dir.Dir() + copies[0]), "old");
    EXPECT_EQ(Refusal(dir.Dir() + "a.skin"), "saved");
    EXPECT_EQ(ReadFileBytes(dir.Dir() + copies[0]), "old");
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
