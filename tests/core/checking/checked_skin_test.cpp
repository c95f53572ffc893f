#include "core/checking/checked_skin.h"

#include "core/model/errors.h"
#include "core/reading/reading_steps.h"
#include "core/reading/skin_reader.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pelvar {
namespace {

void DroppedLineFinding(const CheckedSkin&, const ReplacedLine& replaced, Finding& finding) {
    finding.line = replaced.line;
    finding.key = "dropped";
    finding.severity = Severity::Warning;
    finding.message.assign(replaced.text);
}

void NumbersFinding(const CheckedSkin&, int first, int second, Finding& finding) {
    finding.key = "later";
    finding.message = "later " + std::to_string(first) + " " + std::to_string(second);
}

std::vector<std::string> ReadOut(CheckedSkin& skin) {
    std::vector<std::string> findings;
    skin.ForEachFinding([&findings](const Finding& finding) {
        findings.push_back(std::to_string(finding.line) + " " + finding.key + " " +
                           (finding.severity == Severity::Error ? "error " : "") + finding.message);
    });
    return findings;
}

// The findings added as they are, those of the dropped lines and those made from numbers when
// read out come by line, those of one line in the order they were added whatever their kind,
// the findings without a line last; a message that a line has already is left out, whichever
// kind either finding is.
TEST(CheckedSkin, ReadsOutEveryKindOfFindingByLineInTheOrderAdded) {
    const EditorState state;
    LineOrigins origins;
    origins.replaced = {{2, 9, "a"}, {5, 9, "b"}, {5, 9, "c"}, {8, 9, "later 1 0"}};
    CheckedSkin skin(state, std::move(origins));
    skin.Add(5, "k", Severity::Warning, "first of 5");
    skin.Add(0, "k", Severity::Warning, "no line 1");
    skin.AddForReplacedLines(DroppedLineFinding);
    skin.AddLater(7, Severity::Warning, NumbersFinding, 1, 0);
    skin.AddLater(5, Severity::Warning, NumbersFinding, 2, 0);
    skin.AddLater(2, Severity::Error, NumbersFinding, 3, 0); // out of line order
    skin.Add(5, "k", Severity::Warning, "after on 5");
    skin.Add(2, "k", Severity::Warning, "a");                  // the dropped line's message
    skin.AddLater(8, Severity::Warning, NumbersFinding, 1, 0); // the dropped line's message
    skin.AddLater(9, Severity::Error, NumbersFinding, 1, 0);   // another severity, not repeated
    skin.Add(9, "k", Severity::Error, "later 1 0");            // repeated
    skin.Add(0, "k", Severity::Warning, "no line 2");
    const std::vector<std::string> expected = {
        "2 dropped a",         "2 later error later 3 0", "5 k first of 5", "5 dropped b",
        "5 dropped c",         "5 later later 2 0",       "5 k after on 5", "7 later later 1 0",
        "8 dropped later 1 0", "9 later error later 1 0", "0 k no line 1",  "0 k no line 2"};
    EXPECT_EQ(ReadOut(skin), expected);
    EXPECT_EQ(ReadOut(skin), expected) << "read out twice";
}

// An error made when read out counts as one before it is.
TEST(CheckedSkin, HasErrorsOfEveryKind) {
    const EditorState state;
    for (const Severity severity : {Severity::Warning, Severity::Error}) {
        CheckedSkin skin(state, LineOrigins());
        skin.Add(1, "k", Severity::Warning, "warning");
        skin.AddLater(2, severity, NumbersFinding, 1, 2);
        EXPECT_EQ(skin.HasErrors(), severity == Severity::Error);
    }
}

// The findings of the dropped lines read their texts from the file as they are made. Where the
// origins keep the file mapped (most of its lines are dropped), a file that shrinks meanwhile gives
// zeros in their place, and the findings are refused with the reading's message; where the
// origins copied the texts (a few lines dropped), the findings show them whatever the file does.
TEST(CheckedSkin, RefusesTheFindingsOfAMappedFileThatShrank) {
    constexpr int kDropped = 20000;
    for (const int keptLines : {0, 2 * kDropped}) {
        std::string text = "NAVITELSKINVERSION 1.3\r\n";
        for (int i = 0; i <= kDropped; ++i)
            text += "UserParam 00000" + std::to_string(i % 2) + "\r\n";
        for (int i = 0; i < keptLines; ++i)
            text += "UserParam" + std::to_string(i) + " 0\r\n";
        text += "POLYGONS\r\nPOLYLINES\r\nPOINTS\r\n";
        const testing::TempDir dir;
        dir.Write("many.skin", text);
        EditorState state;
        state.OpenFileName = dir.Dir() + "many.skin";
        state.SkinVersion = 13;
        LineOrigins origins;
        ReadSkinText(state, MapSkinBytes(state.OpenFileName), &origins);
        const bool fileKept = origins.text != nullptr;
        EXPECT_EQ(fileKept, keptLines == 0);
        CheckedSkin skin(state, std::move(origins));
        skin.AddForReplacedLines(DroppedLineFinding);
        const std::vector<std::string> before = ReadOut(skin);
        ASSERT_EQ(before.size(), size_t{kDropped});
        EXPECT_EQ(before.front(), "2 dropped UserParam 000000");
        EXPECT_EQ(before.back(), std::to_string(kDropped + 1) + " dropped UserParam 000001");
        EXPECT_NO_THROW(skin.RequireWholeFile());
        std::filesystem::resize_file(state.OpenFileName, 4096);
        const std::vector<std::string> after = ReadOut(skin);
        if (!fileKept) {
            EXPECT_EQ(after, before);
            EXPECT_NO_THROW(skin.RequireWholeFile());
            continue;
        }
        EXPECT_NE(after, before);
        try {
            skin.RequireWholeFile();
            ADD_FAILURE() << "not refused";
        } catch (const PelvarError& error) {
            EXPECT_EQ(std::string(error.what()), "Не удалось прочитать файл \"" +
                                                     state.OpenFileName +
                                                     "\": файл изменился, пока его читали.");
        }
    }
}

} // namespace
} // namespace pelvar
