#include "core/reading/raw_lines.h"

#include <gtest/gtest.h>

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
