#pragma once

#include "core/model/word_kinds.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelvar {

// The characters of a word that a message quotes at most.
inline constexpr size_t kQuotedLength = 80;

// A word of the file (cp1251) for a message: in quotes, UTF-8, cut after kQuotedLength characters
// with "…".
std::string Quoted(std::string_view word);
void AppendQuoted(std::string& text, std::string_view word);
// The same, given utf8, the UTF-8 of all of word, made already.
void AppendQuoted(std::string& text, std::string_view word, std::string_view utf8);

// "<role> "<word>" не является целым числом", or the missing word (number n of its value).
std::string NotIntegerText(const std::string& role, int n, const std::string& word);
std::string MissingWordText(const std::string& role, int n);

// "повторное определение <what>: действует строка <keptLine>, <dropped>": a line that reading
// drops for a later one.
std::string RepeatedDefinitionText(std::string_view what, int keptLine, std::string_view dropped);
// Its start, "повторное определение ", and its end, from ": действует строка " on, for a text made
// in place.
inline constexpr std::string_view kRepeatedDefinitionStart = "повторное определение ";
void AppendRepeatedDefinitionEnd(std::string& text, int keptLine, std::string_view dropped);
// What is said of one dropped line.
inline constexpr std::string_view kThisLineDropped = "эта при чтении отбрасывается";

// A word of a value that does not fit its place.
struct WordProblem {
    WordSlot slot;
    std::string word; // cp1251; empty when the value ends before it
    std::string text; // what is wrong, UTF-8
};

// The words of value (cp1251) for editor kind typeItem (9: one scale row) that do not fit their
// places, in word order: the rules of the editing panels, as check reports them.
std::vector<WordProblem> ValueWordProblems(int typeItem, const std::string& value);

} // namespace pelvar
