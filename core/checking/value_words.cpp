/*
 * Checks the words of a value against the layout of its editor kind and builds the Russian
 * messages for those that do not fit. ValueWordProblems walks the layout slot by slot and hands
 * each word to Problem, which settles missing words first, sends brushes to a range check and
 * tests the other kinds with WordFits. The quoting and message helpers take the file's words in
 * cp1251 and give UTF-8.
 */
#include "core/checking/value_words.h"

#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/words.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <span>

namespace pelvar {

namespace {

std::optional<std::string> BrushProblem(const std::string& role, int n, const std::string& word) {
    const std::optional<int32_t> brush = ParseInteger(word);
    const int largest = LargestBrush(kStandardBrushItems);
    if (!brush)
        return NotIntegerText(role, n, word);
    // Both ends of the range are allowed: -2 itself passes and -3 is refused here, while the
    // largest brush passes the next test.
    if (*brush < -2)
        return role + " " + Cp1251ToUtf8(word) + " меньше -2";
    if (*brush > largest)
        return role + " " + Cp1251ToUtf8(word) + " больше, чем в списке шаблонов (наибольший " +
               std::to_string(largest) + ")";
    return std::nullopt;
}

// What a word of each kind should have been when it does not fit.
std::string_view ProblemOf(WordKind kind) {
    switch (kind) {
    case WordKind::Number:
        return kNotAnInteger;
    case WordKind::Color:
        return "не является цветом: нужны шесть шестнадцатеричных цифр или имя цвета";
    case WordKind::ColorOrNone:
        return "не является цветом: нужны шесть шестнадцатеричных цифр, имя цвета или none";
    case WordKind::Width:
        return "не является шириной: нужны пиксели или пиксели/метры с буквой m, например 3 или "
               "3/10m";
    case WordKind::Style:
        return "не является стилем линии: none, null, solid, dash или dot";
    case WordKind::FontSize:
        return "не является размером шрифта: small или medium";
    case WordKind::Flag:
        return "не является флагом: true или false";
    case WordKind::Brush:
        break;
    }
    return "";
}

std::optional<std::string> Problem(const WordSlot& slot, int n, const std::string& word) {
    const std::string role(slot.role);
    // An empty word means the value ended before this slot; testing that first keeps it from being
    // reported as a malformed word.
    if (word.empty())
        return slot.optional ? std::nullopt : std::optional(MissingWordText(role, n));
    if (slot.kind == WordKind::Brush)
        return BrushProblem(role, n, word);
    if (WordFits(slot.kind, word))
        return std::nullopt;
    return role + " " + Quoted(word) + " " + std::string(ProblemOf(slot.kind));
}

} // namespace

std::string Quoted(std::string_view word) {
    std::string text;
    // The 5 extra bytes are the two quotes and the three bytes of "…" in UTF-8. Cyrillic letters
    // take two bytes each, so the text may still grow past this.
    text.reserve(std::min(word.size(), kQuotedLength) + 5);
    AppendQuoted(text, word);
    return text;
}

void AppendQuoted(std::string& text, std::string_view word) {
    // A word of the file may be as long as the file: a message shows its beginning. Code page
    // 1251 has one byte a character.
    const bool cut = word.size() > kQuotedLength;
    text += '"';
    AppendCp1251ToUtf8(text, cut ? word.substr(0, kQuotedLength) : word);
    text.append(cut ? "…\"" : "\"");
}

void AppendQuoted(std::string& text, std::string_view word, std::string_view utf8) {
    // The limit counts characters, which are single bytes only in word. Cutting utf8 at 80 bytes
    // could split a letter, so a long word is converted again from its beginning.
    if (word.size() > kQuotedLength) {
        AppendQuoted(text, word);
        return;
    }
    text += '"';
    text.append(utf8);
    text += '"';
}

std::string NotIntegerText(const std::string& role, int n, const std::string& word) {
    if (word.empty())
        return MissingWordText(role, n);
    return role + " " + Quoted(word) + " " + std::string(kNotAnInteger);
}

std::string MissingWordText(const std::string& role, int n) {
    return "не хватает слова " + std::to_string(n) + " (" + role + ")";
}

std::string RepeatedDefinitionText(std::string_view what, int keptLine, std::string_view dropped) {
    std::string text;
    // The 40 bytes are for the middle part: 34 for ": действует строка " in UTF-8 and 2 for the
    // comma and space, which leaves 4 for digits. A longer number only makes the string grow.
    text.reserve(kRepeatedDefinitionStart.size() + what.size() + 40 + dropped.size());
    text.append(kRepeatedDefinitionStart).append(what);
    AppendRepeatedDefinitionEnd(text, keptLine, dropped);
    return text;
}

void AppendRepeatedDefinitionEnd(std::string& text, int keptLine, std::string_view dropped) {
    // Made for most lines of a large file: the text up to the dropped ones appended at once.
    constexpr std::string_view kKept = ": действует строка ";
    // The longest int, "-2147483648", takes 11 of the 16 extra bytes. to_chars is stopped 2 bytes
    // before the end, so the comma and space written after it always have room.
    char kept[kKept.size() + 16];
    char* end = std::copy(kKept.begin(), kKept.end(), kept);
    end = std::to_chars(end, std::end(kept) - 2, keptLine).ptr;
    *end++ = ',';
    *end++ = ' ';
    text.append(kept, static_cast<size_t>(end - kept)).append(dropped);
}

std::vector<WordProblem> ValueWordProblems(int typeItem, const std::string& value) {
    std::vector<WordProblem> problems;
    const std::span<const WordSlot> layout = ValueLayout(typeItem);
    for (size_t n = 1; n <= layout.size(); ++n) {
        const int number = static_cast<int>(n);
        // Words count from 1, slots from 0. Words past the last slot are not looked at.
        std::string word = GetWord(number, value, BlankSet);
        if (std::optional<std::string> text = Problem(layout[n - 1], number, word))
            problems.push_back({layout[n - 1], std::move(word), std::move(*text)});
    }
    return problems;
}

} // namespace pelvar
