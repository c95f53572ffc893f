/*
 * Runs each word predicate over a list of words it must accept and a list it must refuse. The
 * cases are plain data and one parameterized test body walks both lists, so a new kind of word
 * needs a new case but no new test code.
 */
#include "core/model/word_kinds.h"

#include "core/model/value_grammar.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace pelvar {
namespace {

struct KindCase {
    const char* name;
    // Holds differently named predicates behind one signature; whatever is stored must be callable
    // with a string_view.
    std::function<bool(std::string_view)> fits;
    std::vector<std::string> good;
    std::vector<std::string> bad;
};
// Test listings and failures name the case, not its bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class WordKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(WordKind, TakesItsOwnWordsOnly) {
    // EXPECT lets the loop go on after a failure, and the streamed word tells which one failed.
    for (const std::string& word : GetParam().good)
        EXPECT_TRUE(GetParam().fits(word)) << word;
    for (const std::string& word : GetParam().bad)
        EXPECT_FALSE(GetParam().fits(word)) << word;
}

// Near misses mark the limits: 3/10mm ends in m but is no width, yes is a flag while no is not,
// and a written flag refuses 1 and 0. The lambda puts the case name into the test name, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordKind,
    ::testing::Values(
        KindCase{"Color",
                 IsValidColor,
                 {"FF0000", "a05000", "ltgray", "DKGreen"},
                 {"", "none", "FFF", "12345G", "FF00001", "lightgray", "$FF0000"}},
        KindCase{"ColorOrNone",
                 IsColorOrNoneWord,
                 {"FF0000", "black", "none", "NONE"},
                 {"", "null", "nonee"}},
        KindCase{"Number", IsNumberWord, {"0", "16", "-2", "+3"}, {"", "7x", "$10", "1.5", " 1"}},
        KindCase{"Width",
                 IsWidthWord,
                 {"3", "0", "3/10m", "10/30m"},
                 {"", "7x", "3/m", "3/10", "3/10M", "/10m", "3/10mm", "3//10m", "$3"}},
        KindCase{"Style",
                 IsStyleWord,
                 {"none", "null", "solid", "dash", "dot", "DASH"},
                 {"", "dashed", "wavy"}},
        KindCase{"FontSize", IsFontSizeWord, {"small", "medium", "Medium"}, {"", "large", "27"}},
        KindCase{"Flag",
                 IsFlagWord,
                 {"true", "false", "TRUE", "1", "0", "yes", "Yes"},
                 {"", "no", "2", "-1", "ture", "yes ", "01"}},
        KindCase{"WrittenFlag", IsWrittenFlag, {"true", "FALSE"}, {"", "1", "0", "yes"}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pelvar
