/*
 * Trims, splits, compares and converts short texts byte by byte. Trimming returns owned copies and
 * removes spaces alone, while counting and fetching words go through the inline finders of the
 * header, so both agree on where a word ends. IsTrueText and HexTextToInt answer false or 0 for
 * text that does not read, and do not throw.
 */
#include "core/model/words.h"

#include <algorithm>
#include <cstdint>

namespace pelvar {

std::string TrimLeftSpaces(std::string_view s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string TrimRightSpaces(std::string_view s) {
    const size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string TrimSpaces(std::string_view s) {
    return TrimLeftSpaces(TrimRightSpaces(s));
}

std::string RemoveSpaces(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

// Each TAB becomes n spaces wherever it stands, with no alignment to columns; n must not be
// negative.
std::string TabsToSpaces(std::string_view s, int n) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\t')
            out.append(static_cast<size_t>(n), ' ');
        else
            out += c;
    }
    return out;
}

int CountWords(std::string_view s, const DelimiterSet& set) {
    int count = 0;
    // NextWord moves i past the word it returns, and a word has at least one byte, so an empty
    // view means the end: "a  b " holds 2 words.
    for (size_t i = 0; !NextWord(s, i, set).empty();)
        ++count;
    return count;
}

std::string GetWord(int n, std::string_view s, const DelimiterSet& set) {
    return std::string(WordView(n, s, set));
}

namespace {

// lowerWord must already be in lower case, as s alone is folded; bytes outside A to Z compare as
// they are.
bool EqualsFoldingLatin(std::string_view s, std::string_view lowerWord) {
    if (s.size() != lowerWord.size())
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i])
            return false;
    }
    return true;
}

// The value of a hexadecimal digit of either case; -1 for any other byte.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool IsTrueText(std::string_view s) {
    return s == "1" || EqualsFoldingLatin(s, "true") || EqualsFoldingLatin(s, "yes");
}

int HexTextToInt(std::string_view s) {
    // The text is read as "$" + s, so one "$" in front is allowed and any other makes it no number.
    std::string_view digits = s;
    if (!digits.empty() && digits.front() == '$')
        digits.remove_prefix(1);
    if (digits.empty())
        return 0;
    // Leading zeros go before the length is checked, so "0000000001" gives 1; min keeps one digit
    // of "000".
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 8)
        return 0; // beyond 32 bits
    uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return 0;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    // Eight digits fill all 32 bits, so "FFFFFFFF" comes out as -1.
    return static_cast<int32_t>(value);
}

} // namespace pelvar
