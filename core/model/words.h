#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace pelvar {

// A set of delimiter bytes; a word is a maximal run of bytes outside the set.
class DelimiterSet {
public:
    constexpr explicit DelimiterSet(std::string_view members) {
        for (char c : members)
            member_[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool Contains(char c) const { return member_[static_cast<unsigned char>(c)]; }

private:
    // One flag per byte value: the word utilities test every byte of every line.
    std::array<bool, 256> member_{};
};

inline constexpr DelimiterSet BlankSet{"\t "};
inline constexpr DelimiterSet SpaceSet{" "};

// "Spaces" here are the character 32 only; TABs are never trimmed.
std::string TrimSpaces(std::string_view s);
std::string TrimLeftSpaces(std::string_view s);
std::string TrimRightSpaces(std::string_view s);
std::string RemoveSpaces(std::string_view s);
std::string TabsToSpaces(std::string_view s, int n);

// Returns w, s up to its first space; s := the rest without leading spaces. Inline, and a plain
// loop for words a few bytes long: reading cuts the first words of every line it keeps.
inline std::string_view CutFirstWord(std::string_view& s) {
    size_t space = 0;
    while (space < s.size() && s[space] != ' ')
        ++space;
    const std::string_view w = s.substr(0, space);
    while (space < s.size() && s[space] == ' ')
        ++space;
    s.remove_prefix(space);
    return w;
}

int CountWords(std::string_view s, const DelimiterSet& set);
std::string GetWord(int n, std::string_view s, const DelimiterSet& set);

bool IsTrueText(std::string_view s);
int HexTextToInt(std::string_view s);

// Reading looks at a word or two of every line of a file: the word finders are defined here, where
// the compiler can fit them to each call.

// The index of the first byte of s at or after i that is no delimiter; s.size() when none is.
inline size_t SkipDelimiters(std::string_view s, size_t i, const DelimiterSet& set) {
    while (i < s.size() && set.Contains(s[i]))
        ++i;
    return i;
}

// The word of s at or after i, as a view of s (empty when there is none); i moves past it.
inline std::string_view NextWord(std::string_view s, size_t& i, const DelimiterSet& set) {
    const size_t start = SkipDelimiters(s, i, set);
    i = start;
    while (i < s.size() && !set.Contains(s[i]))
        ++i;
    return s.substr(start, i - start);
}

// 1-based position of the n-th word, 0 when there is none.
inline int WordStart(int n, std::string_view s, const DelimiterSet& set) {
    if (n < 1)
        return 0;
    size_t i = 0;
    for (int count = 1; count < n; ++count)
        if (NextWord(s, i, set).empty())
            return 0;
    i = SkipDelimiters(s, i, set);
    return i < s.size() ? static_cast<int>(i) + 1 : 0;
}

// The n-th word as a view of s; empty when there is none.
inline std::string_view WordView(int n, std::string_view s, const DelimiterSet& set) {
    const int pos = WordStart(n, s, set);
    if (pos == 0)
        return {};
    size_t i = static_cast<size_t>(pos) - 1;
    return NextWord(s, i, set);
}

// The last word as a view of s; empty when there is none.
inline std::string_view LastWordView(std::string_view s, const DelimiterSet& set) {
    size_t end = s.size();
    while (end > 0 && set.Contains(s[end - 1]))
        --end;
    size_t start = end;
    while (start > 0 && !set.Contains(s[start - 1]))
        --start;
    return s.substr(start, end - start);
}

} // namespace pelvar
