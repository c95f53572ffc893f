#include "core/model/words.h"

#include "core/model/text.h"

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

void CutFirstWord(std::string& s, std::string& w) {
    const size_t space = s.find(' ');
    if (space == std::string::npos) {
        w = s;
        s.clear();
        return;
    }
    w = s.substr(0, space);
    s = TrimLeftSpaces(std::string_view(s).substr(space));
}

int WordStart(int n, std::string_view s, DelimiterSet set) {
    if (n < 1)
        return 0;
    int count = 0;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && set.Contains(s[i]))
            ++i;
        if (i == s.size())
            break;
        if (++count == n)
            return static_cast<int>(i) + 1;
        while (i < s.size() && !set.Contains(s[i]))
            ++i;
    }
    return 0;
}

int CountWords(std::string_view s, DelimiterSet set) {
    int count = 0;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && set.Contains(s[i]))
            ++i;
        if (i == s.size())
            break;
        ++count;
        while (i < s.size() && !set.Contains(s[i]))
            ++i;
    }
    return count;
}

std::string GetWordAndPos(int n, std::string_view s, DelimiterSet set, int& pos) {
    pos = WordStart(n, s, set);
    if (pos == 0)
        return {};
    size_t end = static_cast<size_t>(pos) - 1;
    while (end < s.size() && !set.Contains(s[end]))
        ++end;
    return std::string(s.substr(static_cast<size_t>(pos) - 1, end - static_cast<size_t>(pos) + 1));
}

std::string GetWord(int n, std::string_view s, DelimiterSet set) {
    int pos = 0;
    return GetWordAndPos(n, s, set, pos);
}

namespace {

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

} // namespace

bool IsTrueText(std::string_view s) {
    return s == "1" || EqualsFoldingLatin(s, "true") || EqualsFoldingLatin(s, "yes");
}

int HexTextToInt(std::string_view s) {
    std::string text(s);
    if (text.find('$') == std::string::npos)
        text.insert(0, "$");
    if (text.front() != '$')
        return 0;
    return ParseInteger(text).value_or(0);
}

} // namespace pelvar
