#include "core/model/byte_chunks.h"
#include "core/model/text_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pelvar {
namespace {

// Each chunk marks exactly the bytes equal to the value, whatever the other bytes hold, on every
// machine: the eight-byte form is the one a machine without vector registers uses.
template <class Chunk> void ExpectMarksOfEveryByte(std::mt19937& random) {
    char bytes[Chunk::kSize];
    for (int round = 0; round < 2000; ++round) {
        const char value = static_cast<char>(random() % 4 == 0 ? '\r' : random());
        for (char& byte : bytes)
            byte = static_cast<char>(random() % 3 == 0 ? value : random());
        uint32_t expected = 0;
        for (size_t i = 0; i < Chunk::kSize; ++i)
            expected |= static_cast<uint32_t>(bytes[i] == value) << i;
        ASSERT_EQ(Chunk(bytes).Marks(value), expected) << "round " << round;
    }
}

TEST(ByteChunk, MarksTheBytesEqualToTheValue) {
    std::mt19937 random(5);
    ExpectMarksOfEveryByte<WordChunk>(random);
    ExpectMarksOfEveryByte<ByteChunk>(random);
}

TEST(LineReader, EndsLinesInCrLfLfOrCr) {
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\n\rb\r\r\nc\n"), (std::vector<std::string>{"a", "", "b", "", "c"}));
    EXPECT_EQ(SplitLines("\r\n"), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitLines(""), (std::vector<std::string>{}));
}

// Lines of every length around the size of a chunk and of the blocks searched at once, ended in
// every way (a CR LF across two blocks too), read back as written.
TEST(LineReader, ReadsBackRandomLinesWithMixedBreaks) {
    std::mt19937 random(7);
    const char* const breaks[] = {"\r\n", "\n", "\r"};
    for (int round = 0; round < 1000; ++round) {
        std::vector<std::string> lines(1 + random() % 12);
        for (std::string& line : lines) {
            line.assign(random() % (round % 2 == 0 ? 40 : 150), 'x');
            for (char& c : line)
                c = "ab \t#\x80\xff"[random() % 7];
        }
        // A CR before an empty line and an LF would be one CR LF; an empty last line needs its
        // break, since a final break adds no line.
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i) {
            text += lines[i];
            const bool last = i + 1 == lines.size();
            if (last && !lines[i].empty() && random() % 2 == 0)
                continue;
            const char* ending = breaks[random() % 3];
            if (std::string_view(ending) == "\r" && !last && lines[i + 1].empty())
                ending = "\r\n";
            text += ending;
        }
        ASSERT_EQ(SplitLines(text), lines) << "round " << round;
    }
}

} // namespace
} // namespace pelvar
