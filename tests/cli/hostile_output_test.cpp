// Every path a hostile or careless user may give as -o ends render as it ends save: the same
// refusals with the same messages, the same files written, as root and as an ordinary user.
#include "tests/cli/cli_runner.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <tuple>

namespace pelvar::cli_test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
const char* const kNotRegular = "это не обычный файл";
const char* const kReadOnly = "файл только для чтения";

// What a folder holds: each entry below it by relative path, with its kind; a regular file says
// whether it still holds the test's "old" bytes and its permissions.
std::map<std::string, std::string> Describe(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string& kind = entries[entry.path().lexically_relative(folder).string()];
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status))
            kind = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_directory(status))
            kind = "folder";
        else if (fs::is_fifo(status))
            kind = "fifo";
        else if (fs::is_character_file(status))
            kind = "device";
        else {
            struct stat file {};
            ::lstat(entry.path().c_str(), &file);
            const bool old = file.st_size == 3 && ReadBytes(entry.path().string()) == "old";
            char mode[8];
            std::snprintf(mode, sizeof mode, "%04o", file.st_mode & 07777);
            kind = std::string(old                ? "old"
                               : file.st_size > 0 ? "written"
                                                  : "empty") +
                   " file " + mode;
        }
    }
    return entries;
}

// The outputs of one command: a folder that its user owns, below one that anyone may enter. A
// small file system mounted at "full" in it goes with it.
class OutputFolder {
public:
    OutputFolder() {
        fs::permissions(temp_.File(""), fs::perms::owner_all | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read |
                                            fs::perms::others_exec);
        fs::create_directory(Path());
    }
    ~OutputFolder() { ::umount2(File("full").c_str(), MNT_DETACH); }
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    std::string Path() const { return temp_.File("work"); }
    std::string File(const std::string& name) const { return Path() + "/" + name; }

    // Everything in it becomes the user's, as if they had made it.
    void GiveTo(uid_t user) const {
        ::lchown(Path().c_str(), user, user);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Path()))
            ::lchown(entry.path().c_str(), user, user);
    }

private:
    TempDir temp_;
};

struct HostileCase {
    const char* name;
    // Makes what the output finds in folder; the output path, or "" when this system cannot.
    std::string (*make)(const OutputFolder& folder);
    const char* rootReason; // why root is refused; nullptr: the file is written
    const char* userReason; // the same for an ordinary user
    const char* written;    // the file that receives the bytes, below the folder
};
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

std::string WithOld(const OutputFolder& folder, const std::string& name, fs::perms perms) {
    std::ofstream(folder.File(name), std::ios::binary) << "old";
    fs::permissions(folder.File(name), perms);
    return folder.File(name);
}

// The longest name a file may have here.
const std::string kLongName = std::string(251, 'n') + ".png";

const fs::perms kReadable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

const HostileCase kCases[] = {
    {"Fifo",
     [](const OutputFolder& folder) {
         return ::mkfifo(folder.File("out.png").c_str(), 0644) == 0 ? folder.File("out.png") : "";
     },
     kNotRegular, kNotRegular, nullptr},
    {"DeviceNode",
     [](const OutputFolder& folder) {
         const std::string out = folder.File("out.png");
         return ::mknod(out.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? out : "";
     },
     kNotRegular, kNotRegular, nullptr},
    // A link to /dev/null, which anyone may make: the device stays what it is.
    {"LinkToADevice",
     [](const OutputFolder& folder) {
         fs::create_symlink("/dev/null", folder.File("out.png"));
         return folder.File("out.png");
     },
     kNotRegular, kNotRegular, nullptr},
    {"Folder",
     [](const OutputFolder& folder) {
         fs::create_directory(folder.File("out.png"));
         return folder.File("out.png");
     },
     "это папка", "это папка", nullptr},
    {"ReadOnlyFile",
     [](const OutputFolder& folder) { return WithOld(folder, "out.png", kReadable); }, kReadOnly,
     kReadOnly, nullptr},
    // Root may write into any folder; the writer refuses read-only files, not folders.
    {"ReadOnlyFolder",
     [](const OutputFolder& folder) {
         fs::create_directory(folder.File("ro"));
         fs::permissions(folder.File("ro"), fs::perms::owner_read | fs::perms::owner_exec |
                                                fs::perms::others_read | fs::perms::others_exec);
         return folder.File("ro/out.png");
     },
     nullptr, "доступ запрещён", "ro/out.png"},
    {"DanglingLink",
     [](const OutputFolder& folder) {
         fs::create_symlink("new.png", folder.File("out.png"));
         return folder.File("out.png");
     },
     nullptr, nullptr, "new.png"},
    {"LinkToAReadOnlyFile",
     [](const OutputFolder& folder) {
         WithOld(folder, "real.png", kReadable);
         fs::create_symlink("real.png", folder.File("out.png"));
         return folder.File("out.png");
     },
     kReadOnly, kReadOnly, nullptr},
    {"NameOf255Bytes", [](const OutputFolder& folder) { return folder.File(kLongName); }, nullptr,
     nullptr, kLongName.c_str()},
    // A file system of 64 KB filled up; mounting it needs root.
    {"FullDisk",
     [](const OutputFolder& folder) -> std::string {
         fs::create_directory(folder.File("full"));
         if (::mount("tmpfs", folder.File("full").c_str(), "tmpfs", 0, "size=64k") != 0)
             return "";
         std::ofstream(folder.File("full/filler"), std::ios::binary) << std::string(1 << 20, 'f');
         return folder.File("full/out.png");
     },
     "на диске нет места", "на диске нет места", nullptr},
};

enum class User { Root, Ordinary };
void PrintTo(User user, std::ostream* os) {
    *os << (user == User::Root ? "root" : "an ordinary user");
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
    std::map<std::string, std::string> folder;
    bool operator==(const Outcome&) const = default;
};
void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << "exit " << outcome.status << ", stderr \"" << outcome.err << "\", folder:";
    for (const auto& [name, kind] : outcome.folder)
        *os << " " << name << " (" << kind << ")";
}

class HostileOutput : public testing::TestWithParam<std::tuple<HostileCase, User>> {};

TEST_P(HostileOutput, RenderEndsAsSaveDoes) {
    const auto& [c, user] = GetParam();
    const bool root = ::geteuid() == 0;
    if (user == User::Root && !root)
        GTEST_SKIP() << "needs root";
    // Root tests the ordinary user as nobody; anyone else is one.
    const std::optional<uid_t> runAs =
        user == User::Ordinary && root ? std::optional<uid_t>(kNobody) : std::nullopt;
    const char* const reason = user == User::Root ? c.rootReason : c.userReason;
    std::map<std::string, Outcome> outcomes;
    for (const std::string command : {"save", "render"}) {
        SCOPED_TRACE(command);
        const OutputFolder folder;
        const std::string out = c.make(folder);
        if (out.empty())
            GTEST_SKIP() << "this system cannot make one here";
        if (runAs)
            folder.GiveTo(*runAs);
        const std::map<std::string, std::string> before = Describe(folder.Path());
        const CliResult result =
            RunCliWith({.user = runAs}, {command, Fixture("v12.skin"), "-o", out});
        const Outcome outcome{result.status, result.out, result.err, Describe(folder.Path())};
        outcomes[command] = outcome;
        // The two commands' folders differ only in their names.
        const size_t at = outcome.err.find(folder.Path());
        if (at != std::string::npos)
            outcomes[command].err.replace(at, folder.Path().size(), "FOLDER");
        EXPECT_EQ(outcome.out, "");
        if (reason) {
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.err, "Не удалось сохранить файл \"" + out + "\": " + reason + ".\n");
            EXPECT_EQ(outcome.folder, before);
            continue;
        }
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        const auto written = outcome.folder.find(c.written);
        ASSERT_NE(written, outcome.folder.end()) << c.written;
        EXPECT_TRUE(written->second.starts_with("written file")) << written->second;
        std::map<std::string, std::string> expected = before;
        expected[c.written] = written->second;
        EXPECT_EQ(outcome.folder, expected);
    }
    EXPECT_EQ(outcomes["render"], outcomes["save"]);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileOutput,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(User::Root, User::Ordinary)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == User::Root ? "AsRoot"
                                                                           : "AsOrdinaryUser");
                         });

} // namespace
} // namespace pelvar::cli_test
