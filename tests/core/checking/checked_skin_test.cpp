#include "core/checking/checked_skin.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace pelvar
