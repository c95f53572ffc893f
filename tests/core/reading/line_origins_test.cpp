#include "core/reading/line_origins.h"

#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "core/model/words.h"
#include "core/reading/line_normalisation.h"
#include "core/reading/open_skin.h"
#include "core/reading/skin_reader.h"
#include "tests/core/support/random_sections.h"
#include "tests/core/support/recording_prompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
    const std::vector<ReplacedLine> replaced = {{5, 6, "BackgroundColor\t000000"},
                                                {8, 9, "02 0 -1 EDE6D6 black white"}};
    EXPECT_EQ(std::vector(origins.replaced.begin(), origins.replaced.end()), replaced);
}

// The dropped lines' texts outlive the trace, whether they are most of the file (left in its
// text, which the origins keep) or a small part of it (copied): a run of equal lines, lines
// with their blanks as the file has them, and a range's codes that a later range takes, the last
// code after them.
TEST(LineOrigins, KeepTheDroppedTextsWhateverTheirShareOfTheFile) {
    struct Case {
        int keptLines; // distinct lines after the dropped ones, which make them a small part
        bool fileKept;
    };
    for (const Case c : {Case{0, true}, Case{100, false}}) {
        // 1 header, 2-3 a run, 4-13 one line each, 14-15 loose blanks, 16 the kept line,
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
        expected.push_back({14, 16, "BackgroundColor\t111111"});
        expected.push_back({15, 16, "BackgroundColor  222222"});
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
        EXPECT_EQ(origins.itemLines[i].size(), read.SkinLines[i].PartCount() - 1) << i;
}

TEST(LineOrigins, ARefusedFileThrowsAsReadingDoes) {
    EditorState state;
    state.SkinVersion = 12;
    // The text has a POLYGONS header but neither POLYLINES nor POINTS.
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
        ASSERT_EQ(origins.itemLines[i].size(), item.PartCount() - 1) << item.Key();
        for (size_t k = 1; k < item.PartCount(); ++k) {
            const std::string& line = std::string(
                fileLines.Lines()[static_cast<size_t>(origins.itemLines[i][k - 1] - 1)]);
            EXPECT_TRUE(line.ends_with(item.Part(k))) << item.Key() << ": " << line;
            const int code = HexTextToInt(item.Key());
            const std::string first = GetWord(1, line, SpaceSet);
            EXPECT_TRUE(first == item.Key() || (HexTextToInt(first) < code &&
                                                HexTextToInt(GetWord(2, line, SpaceSet)) >= code))
                << item.Key() << ": " << line;
        }
    }
}

// What a read notes as it goes must be what the trace finds reading the file once more, and the
// read must make the same model as without the notes.
LineOrigins ExpectReadNotesTheTrace(int version, const std::string& text, const std::string& name) {
    EditorState plain;
    plain.SkinVersion = version;
    ReadSkinText(plain, text);
    EditorState noted;
    noted.SkinVersion = version;
    LineOrigins recorded;
    ReadSkinText(noted, text, &recorded);
    const LineOrigins traced = TraceLineOrigins(noted, text);
    EXPECT_EQ(recorded.itemLines, traced.itemLines) << name;
    EXPECT_EQ(recorded.replaced.size(), traced.replaced.size()) << name;
    if (recorded.replaced.size() != traced.replaced.size())
        return recorded;
    for (size_t i = 0; i < traced.replaced.size(); ++i) {
        EXPECT_EQ(recorded.replaced[i], traced.replaced[i]) << name << " #" << i;
        EXPECT_EQ(recorded.replaced[i].LastCode(), traced.replaced[i].LastCode()) << name;
    }
    EXPECT_EQ(recorded.text != nullptr, traced.text != nullptr) << name;
    EXPECT_EQ(noted.SkinLines.size(), plain.SkinLines.size()) << name;
    for (size_t i = 0; i < std::min(plain.SkinLines.size(), noted.SkinLines.size()); ++i)
        EXPECT_EQ(noted.SkinLines[i].Parts(), plain.SkinLines[i].Parts()) << name << " item " << i;
    EXPECT_EQ(noted.PolygonsLine, plain.PolygonsLine) << name;
    EXPECT_EQ(noted.PolylinesLine, plain.PolylinesLine) << name;
    EXPECT_EQ(noted.PointsLine, plain.PointsLine) << name;
    return recorded;
}

TEST_P(FixtureOrigins, AreNotedByTheReadAsTheTraceFindsThem) {
    const std::string path = std::string(PELVAR_FIXTURES_DIR) + "/" + GetParam();
    const std::string text = *ReadFileBytes(path);
    ExpectReadNotesTheTrace(SkinVersionOfText(text), text, GetParam());
}

// A random skin: general lines repeated, some on the lines right after them, some with blanks
// that collapse alike, comments and empty lines; then the sections in a random order, with code
// ranges that overlap each other and later single codes, and in 1.4 scale lines per polyline.
// Lines end in CR LF, LF or CR and part their words by spaces, TABs or both.
std::string RandomSkin(testing::RandomSections& random, int version) {
    const std::vector<std::string> ends = {"\r\n", "\n", "\r"};
    const std::string& end = random.Pick(ends);
    const std::vector<std::string> blanks = {" ", "\t", "  ", " \t "};
    const auto blank = [&] { return random.Pick(blanks); };
    std::string text = "NAVITEL Skin Version 1." + std::to_string(version % 10) + end;
    const std::vector<std::string> names = {"BackgroundColor", "FontColor", "Name",
                                            "backgroundcolor"};
    for (int count = random.Between(0, 30); count > 0; --count) {
        std::string line = random.Pick(names) + blank() + std::to_string(random.Between(0, 3));
        if (random.OneIn(5))
            line += " # note";
        for (int repeats = random.OneIn(4) ? random.Between(1, 3) : 0; repeats >= 0; --repeats)
            text += line + end;
        if (random.OneIn(8))
            text += random.OneIn(2) ? "# comment" + end : end;
    }
    const std::string headers[] = {"POLYGONS", "POLYLINES", "POINTS"};
    int order[] = {0, 1, 2};
    if (random.OneIn(3))
        std::swap(order[random.Between(0, 2)], order[random.Between(0, 2)]);
    for (const int s : order) {
        text += headers[s] + end;
        for (int count = random.Between(0, 40); count > 0; --count) {
            const int code = random.Between(1, 12);
            const int last = random.OneIn(3) ? code + random.Between(1, 4) : 0;
            char codes[32];
            std::snprintf(codes, sizeof codes, s == 2 ? "%04x%s%x" : "%02x%s%x", code,
                          blank().c_str(), last);
            std::string line =
                codes + blank() + "1" + blank() + std::to_string(random.Between(0, 2));
            if (s == 1 && version == 14 && !random.OneIn(3))
                line += blank() + std::to_string(random.Between(1, 29));
            for (int repeats = random.OneIn(6) ? random.Between(1, 2) : 0; repeats >= 0; --repeats)
                text += line + end;
        }
    }
    return text;
}

TEST(LineOrigins, AreNotedByTheReadAsTheTraceFindsThemOnRandomSkins) {
    // The seeds reach every kind of dropped line and both ways of keeping their texts.
    int runs = 0, codeRuns = 0, moved = 0, copied = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        testing::RandomSections random(seed);
        const int version = random.Pick(std::vector<int>{11, 12, 13, 14, 14});
        const LineOrigins origins = ExpectReadNotesTheTrace(version, RandomSkin(random, version),
                                                            "seed " + std::to_string(seed));
        for (const ReplacedLine& line : origins.replaced) {
            runs += line.lastLine > 0;
            codeRuns += line.lastCodeSize > 0;
        }
        ++(origins.text != nullptr ? moved : copied);
    }
    EXPECT_GT(runs, 0);
    EXPECT_GT(codeRuns, 0);
    EXPECT_GT(moved, 0);
    EXPECT_GT(copied, 0);
}

// The open command notes the origins only when it succeeds, and as the trace of its file.
TEST(LineOrigins, AreNotedByTheOpenCommandOnlyWhenItSucceeds) {
    EditorState state;
    InitEditorState(state);
    state.DataDir = PELVAR_DATA_DIR;
    testing::RecordingPrompts prompts;
    LineOrigins origins;
    origins.itemLines = {{7}};
    ASSERT_THROW(OpenSkinFile(state, prompts, "/nonexistent/file.skin", &origins), PelvarError);
    EXPECT_EQ(origins.itemLines, Numbers{{7}});
    const std::string path = std::string(PELVAR_FIXTURES_DIR) + "/v14.skin";
    ASSERT_TRUE(OpenSkinFile(state, prompts, path, &origins));
    const LineOrigins traced = TraceOpenedFile(state);
    EXPECT_EQ(origins.itemLines, traced.itemLines);
    EXPECT_EQ(std::vector(origins.replaced.begin(), origins.replaced.end()),
              std::vector(traced.replaced.begin(), traced.replaced.end()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureOrigins,
                         ::testing::Values("v11.skin", "v11_single.skin", "v12.skin", "v13.skin",
                                           "v14.skin", "panel_session_12.skin",
                                           "panel_session_14.skin"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // Test names may not contain a dot, so the extension is cut off.
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace pelvar
