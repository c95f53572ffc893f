#include "core/reading/line_origins.h"

#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "core/model/words.h"
#include "core/reading/line_normalisation.h"
#include "core/reading/skin_reader.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelvar {

// Failures show a dropped line by its numbers and text.
void PrintTo(const ReplacedLine& r, std::ostream* os) {
    *os << r.line << " -> " << r.keptLine << " (" << r.text << ")";
}

namespace {

using Numbers = std::vector<std::vector<int>>;

// Sections out of order, a range with one code given again, a duplicate general line, and the
// scale lines of a 1.4 polyline that reading sorts.
constexpr const char* kSkin = "NAVITEL Skin Version 1.4\r\n"                                 // 1
                              "NAVITELSKINVERSION 1.4\r\n"                                   // 2
                              "# comment\r\n"                                                // 3
                              "\r\n"                                                         // 4
                              "BackgroundColor\t000000\r\n"                                  // 5
                              "  BackgroundColor FFFFFF\r\n"                                 // 6
                              "POLYGONS\r\n"                                                 // 7
                              "01 03 -1 EDE6D6 black white\r\n"                              // 8
                              "02 0 -1 F0EAD8 black white\r\n"                               // 9
                              "POINTS\r\n"                                                   // 10
                              "2a00 0 5\r\n"                                                 // 11
                              "POLYLINES\r\n"                                                // 12
                              "1 0 solid 6 FF0000 1 none small black white false none 5\r\n" // 13
                              "1 0 solid 4 FF0000 1 none small black white false\r\n"        // 14
                              "1 0 solid 2 FF0000 1 none small black white false none 3\r\n" // 15
                              "2 0 solid 2 FF0000 1 none small black white false\r\n";       // 16

TEST(LineOrigins, NameTheFileLineOfEveryValueText) {
    EditorState state;
    state.SkinVersion = 14;
    const LineOrigins origins = TraceLineOrigins(state, kSkin);
    // NAVITEL, NAVITELSKINVERSION, BackgroundColor; POLYGONS, 01, 02, 03; POLYLINES, 1 (scales 3,
    // 5, none), 2; POINTS, 2a00.
    const Numbers expected = {{1}, {2},  {6},          {7},  {8},  {9},
                              {8}, {12}, {15, 13, 14}, {16}, {10}, {11}};
    EXPECT_EQ(origins.itemLines, expected);
    const std::vector<ReplacedLine> replaced = {{5, 6, "BackgroundColor 000000"},
                                                {8, 9, "02 0 -1 EDE6D6 black white"}};
    EXPECT_EQ(std::vector(origins.replaced.begin(), origins.replaced.end()), replaced);
}

// The dropped lines' texts outlive the trace, whether they are most of the file (moved within its
// text, which the origins keep) or a small part of it (copied): a run of equal lines, lines
// whose blanks collapse, and a range's codes that a later range takes, the last code after them.
TEST(LineOrigins, KeepTheDroppedTextsWhateverTheirShareOfTheFile) {
    struct Case {
        int keptLines; // distinct lines after the dropped ones, which make them a small part
        bool fileKept;
    };
    for (const Case c : {Case{0, true}, Case{100, false}}) {
        // 1 header, 2-3 a run, 4-13 one line each, 14-15 blanks to collapse, 16 the kept line,
        // 17 POLYGONS, 18-19 the ranges.
        std::string skin = "NAVITEL Skin Version 1.3\r\n";
        skin += "BackgroundColor 000000\r\nBackgroundColor 000000\r\n";
        for (int i = 0; i < 10; ++i)
            skin += "BackgroundColor 10000" + std::to_string(i) + "\r\n";
        skin += "BackgroundColor\t111111\r\nBackgroundColor  222222\r\nBackgroundColor 333333\r\n"
                "POLYGONS\r\n01 03 -1 EDE6D6 black white\r\n01 03 -1 F0EAD8 black white\r\n"
                "POLYLINES\r\nPOINTS\r\n";
        for (int i = 0; i < c.keptLines; ++i)
            skin += "2a" + std::to_string(10 + i) + " 0 5\r\n";
        EditorState state;
        state.SkinVersion = 13;
        const LineOrigins origins = TraceLineOrigins(state, skin);
        std::vector<std::string> texts = {"BackgroundColor 000000"};
        for (int i = 0; i < 10; ++i)
            texts.push_back("BackgroundColor 10000" + std::to_string(i));
        std::vector<ReplacedLine> expected = {{2, 16, texts[0], 3}};
        for (int i = 0; i < 10; ++i)
            expected.push_back({4 + i, 16, texts[static_cast<size_t>(i) + 1]});
        expected.push_back({14, 16, "BackgroundColor 111111"});
        expected.push_back({15, 16, "BackgroundColor 222222"});
        expected.push_back({18, 19, "01 0 -1 EDE6D6 black white", 0, 2});
        ASSERT_EQ(origins.replaced.size(), expected.size()) << c.keptLines;
        for (size_t i = 0; i < expected.size(); ++i) {
            const ReplacedLine& line = origins.replaced[i];
            EXPECT_EQ(line.line, expected[i].line) << i;
            EXPECT_EQ(line.keptLine, expected[i].keptLine) << i;
            EXPECT_EQ(line.text, expected[i].text) << i;
            EXPECT_EQ(line.lastLine, expected[i].lastLine) << i;
            EXPECT_EQ(line.lastCodeSize, expected[i].lastCodeSize) << i;
        }
        EXPECT_EQ(origins.replaced.back().LastCode(), "03");
        EXPECT_EQ(origins.text != nullptr, c.fileKept) << c.keptLines;
    }
}

TEST(LineOrigins, FollowTheItemsOfTheRead) {
    EditorState read;
    read.SkinVersion = 14;
    ReadSkinText(read, kSkin);
    const LineOrigins origins = TraceLineOrigins(read, kSkin);
    ASSERT_EQ(origins.itemLines.size(), read.SkinLines.size());
    for (size_t i = 0; i < read.SkinLines.size(); ++i)
        EXPECT_EQ(origins.itemLines[i].size(), read.SkinLines[i].parts->size() - 1) << i;
}

TEST(LineOrigins, ARefusedFileThrowsAsReadingDoes) {
    EditorState state;
    state.SkinVersion = 12;
    EXPECT_THROW(TraceLineOrigins(state, "NAVITELSKINVERSION 1.2\r\nPOLYGONS\r\n"), PelvarError);
}

class FixtureOrigins : public ::testing::TestWithParam<const char*> {};

// Each value text is the end of the file line named for it, and the line starts with the item's
// name, or with the code range that holds it.
TEST_P(FixtureOrigins, PointAtTheLinesTheTextsCameFrom) {
    const std::string path = std::string(PELVAR_FIXTURES_DIR) + "/" + GetParam();
    const std::string text = *ReadFileBytes(path);
    EditorState state;
    state.SkinVersion = SkinVersionOfText(text);
    ReadSkinText(state, text);
    RawLines fileLines(text);
    TrimLineEnds(fileLines);
    CollapseBlanks(fileLines);
    const LineOrigins origins = TraceLineOrigins(state, text);
    ASSERT_EQ(origins.itemLines.size(), state.SkinLines.size());
    for (size_t i = 0; i < state.SkinLines.size(); ++i) {
        const Item& item = state.SkinLines[i];
        ASSERT_EQ(origins.itemLines[i].size(), item.parts->size() - 1) << item.key;
        for (size_t k = 1; k < item.parts->size(); ++k) {
            const std::string& line = std::string(
                fileLines.Lines()[static_cast<size_t>(origins.itemLines[i][k - 1] - 1)]);
            EXPECT_TRUE(line.ends_with((*item.parts)[k])) << item.key << ": " << line;
            const int code = HexTextToInt(item.key);
            const std::string first = GetWord(1, line, SpaceSet);
            EXPECT_TRUE(first == item.key || (HexTextToInt(first) < code &&
                                              HexTextToInt(GetWord(2, line, SpaceSet)) >= code))
                << item.key << ": " << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureOrigins,
                         ::testing::Values("v11.skin", "v11_single.skin", "v12.skin", "v13.skin",
                                           "v14.skin", "panel_session_12.skin",
                                           "panel_session_14.skin"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace pelvar
