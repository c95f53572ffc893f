#include "core/reading/raw_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pelvar {
namespace {

// Every line, and a view that starts inside it, tells its file line: lines empty, short and longer
// than the stretches the search for a line's start is cut into, ended by CR LF, LF or CR, the
// last one without an end.
TEST(RawLines, EveryLineTellsItsFileLine) {
    const std::vector<size_t> lengths = {0, 1, 1023, 1024, 1025, 0, 0, 3000, 7, 2047, 2049, 0, 5};
    const char* const endings[] = {"\r\n", "\n", "\r"};
    std::string text;
    for (size_t i = 0; i < lengths.size(); ++i) {
        text += std::string(lengths[i], static_cast<char>('a' + i));
        if (i + 1 < lengths.size())
            text += endings[i % 3];
    }
    RawLines told(text, FileLines::Told);
    const std::vector<std::string_view>& lines = told.Lines();
    ASSERT_EQ(lines.size(), lengths.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), lengths[i]) << i;
        EXPECT_EQ(told.FileLine(lines[i]), static_cast<int>(i + 1)) << i;
        for (const size_t at : {lengths[i] / 2, lengths[i]})
            EXPECT_EQ(told.FileLine(lines[i].substr(at)), static_cast<int>(i + 1))
                << i << " at " << at;
    }
    // A text made while reading tells the line it was made from.
    const std::string_view made = told.Keep({"x", "y"}, lines[7]);
    EXPECT_EQ(told.FileLine(made), 8);

    RawLines untold(text);
    EXPECT_EQ(untold.FileLine(untold.Lines()[3]), 0);
}

// The file lines told in one pass are those told line by line: for the lines in the order of the
// file, with some dropped, views inside lines, texts made from lines in several blocks of kept
// texts (some of them large), and for the same lines out of that order.
TEST(RawLines, FileLinesInOrderAreTheFileLinesOfEachLine) {
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += std::string(static_cast<size_t>(i % 37) * 31 % 1500, 'a') + "\r\n";
    RawLines told(text, FileLines::Told);
    std::vector<std::string_view> lines;
    const std::vector<std::string_view> file = told.Lines();
    for (size_t i = 0; i < file.size(); ++i) {
        if (i % 5 == 1)
            continue; // dropped
        lines.push_back(i % 7 == 3 ? file[i].substr(file[i].size() / 2) : file[i]);
        if (i % 11 == 0) // the codes of a range, one of them large enough to fill a block
            for (size_t k = 0; k < 3; ++k)
                lines.push_back(told.Keep({std::string(k == 1 ? 40000 : 9, 'c')}, file[i]));
    }
    const auto expectEach = [&told](const char* order) {
        const std::vector<int> numbers = told.FileLinesInOrder();
        ASSERT_EQ(numbers.size(), told.Lines().size()) << order;
        for (size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], told.FileLine(told.Lines()[i])) << order << " " << i;
    };
    told.Lines() = lines;
    ASSERT_GT(told.KeptBytes(), 64u * 1024 * 2);
    expectEach("in order");
    for (size_t i = 0; i + 3 < lines.size(); i += 4)
        std::swap(lines[i], lines[i + 3]);
    std::reverse(lines.begin() + 10, lines.begin() + 60);
    told.Lines() = lines;
    expectEach("out of order");
    std::reverse(lines.begin(), lines.end());
    told.Lines() = lines;
    expectEach("in reverse");
    // Texts made from several lines into one block, the last first.
    RawLines few(text, FileLines::Told);
    std::vector<std::string_view> made;
    for (const size_t i : {2u, 5u, 9u})
        made.push_back(few.Keep({"k"}, few.Lines()[i]));
    few.Lines().assign(made.rbegin(), made.rend());
    EXPECT_EQ(few.FileLinesInOrder(), (std::vector<int>{10, 6, 3}));

    RawLines untold(text);
    EXPECT_EQ(untold.FileLinesInOrder(), std::vector<int>(400, 0));
}

// The lines left of a file are copied side by side and its bytes let go: each line reads as
// before, made lines included, and none lies in the file's bytes any more.
TEST(RawLines, KeepLinesOnlyCopiesTheLinesAndLetsTheFileGo) {
    RawLines lines("a 1\r\nbb\t2\nc\rdd  4");
    lines.Lines().erase(lines.Lines().begin() + 1);
    lines.Lines().push_back(lines.Keep({"e", " 5"}, {}));
    const std::vector<std::string> before(lines.Lines().begin(), lines.Lines().end());
    lines.KeepLinesOnly();
    EXPECT_EQ(std::vector<std::string>(lines.Lines().begin(), lines.Lines().end()), before);
    for (std::string_view line : lines.Lines()) {
        EXPECT_FALSE(lines.InFileText(line)) << line;
        EXPECT_NE(lines.Writable(line), nullptr) << line;
    }
    EXPECT_FALSE(lines.FileShrank());
}

} // namespace
} // namespace pelvar
