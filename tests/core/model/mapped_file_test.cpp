#include "core/model/mapped_file.h"
#include "core/model/text_file.h"
#include "core/model/unique_fd.h"
#include "tests/core/support/child_process.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelvar {
namespace {

using testing::TempDir;

constexpr size_t kPages = 4;

size_t PageSize() {
    return static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

// A file of kPages pages of "x".
std::string PagesFile(const TempDir& dir) {
    dir.Write("pages.skin", std::string(kPages * PageSize(), 'x'));
    return dir.Dir() + "pages.skin";
}

// Each case runs in a child, so that a bus error that ends it fails the test instead of the run.
TEST(MappedFile, PagesTheFileLostReadAsZerosAndTellIt) {
    const TempDir dir;
    const std::string path = PagesFile(dir);
    const testing::ChildEnd end = testing::RunInChild(
        [&path] {
            const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
            std::optional<MappedFile> mapped = MappedFile::Map(fd.Get(), kPages * PageSize());
            if (!mapped || mapped->Shrank())
                return 2;
            std::filesystem::resize_file(path, PageSize() + 1);
            size_t xs = 0;
            for (size_t i = 0; i < mapped->Size(); ++i)
                xs += mapped->Data()[i] == 'x' ? 1 : 0;
            // The page that still holds the file's last byte keeps its bytes.
            if (xs != PageSize() + 1 || !mapped->Shrank())
                return 3;
            // A mapping made afresh of the shrunk file knows nothing of the earlier one's loss.
            const std::optional<MappedFile> again = MappedFile::Map(fd.Get(), PageSize() + 1);
            return again && !again->Shrank() ? 0 : 4;
        },
        10);
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.status, 0);
}

// A sanitizer handles bus errors before the mappings do; the bus errors that are not the mappings'
// go to it, and it ends the program its own way.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEarlierHandler = true;
#else
constexpr bool kEarlierHandler = false;
#endif

// Whether the child was ended by the bus error, as the handler before the mappings' would end it.
void ExpectEndedByBusError(const testing::ChildEnd& end) {
    EXPECT_FALSE(end.signal == 0 && end.status == 0) << "the child went on";
    if (!kEarlierHandler)
        EXPECT_EQ(end.signal, SIGBUS);
}

// The handler takes only the faults of its own mappings: any other bus error ends the program as
// it would without it, a fault in a file mapped by other code and a signal sent alike.
TEST(MappedFile, OtherBusErrorsStillEndTheProgram) {
    const TempDir dir;
    const std::string path = PagesFile(dir);
    const auto withHandler = [&path](void (*cause)(const std::string& path)) {
        return [&path, cause] {
            const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
            const std::optional<MappedFile> mapped = MappedFile::Map(fd.Get(), PageSize());
            if (!mapped)
                return 2;
            cause(path);
            return 0;
        };
    };
    const testing::ChildEnd foreign =
        testing::RunInChild(withHandler([](const std::string& file) {
                                const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
                                const size_t size = kPages * PageSize();
                                auto* bytes = static_cast<volatile char*>(
                                    ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.Get(), 0));
                                std::filesystem::resize_file(file, 0);
                                static_cast<void>(bytes[size - 1]);
                            }),
                            10);
    ExpectEndedByBusError(foreign);
    ExpectEndedByBusError(
        testing::RunInChild(withHandler([](const std::string&) { ::raise(SIGBUS); }), 10));
}

// Beyond the mappings the handler can watch at once, a file is read into memory instead: the
// reader gets its bytes all the same, and mappings given back make room again.
TEST(MapFileBytes, ReadsWhenNoMoreMappingsCanBeWatched) {
    const TempDir dir;
    const std::string path = PagesFile(dir);
    const std::string bytes(kPages * PageSize(), 'x');
    std::vector<FileText> held;
    for (int i = 0; i < 100; ++i) {
        std::optional<FileText> text = MapFileBytes(path);
        ASSERT_TRUE(text);
        ASSERT_EQ(text->View(), bytes) << i;
        held.push_back(std::move(*text));
    }
    EXPECT_EQ(held.front().Writable(), nullptr); // mapped
    EXPECT_NE(held.back().Writable(), nullptr);  // read
    held.clear();
    std::optional<FileText> text = MapFileBytes(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Writable(), nullptr);
}

} // namespace
} // namespace pelvar
