#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace pelvar {

// The words of a value text as the panels read and join them. Texts are cp1251.

// Word n of text over BlankSet.
std::string Word(int n, std::string_view text);
// The last word of text over BlankSet; empty when it has none.
std::string LastWord(std::string_view text);

// Words 1 to count of t joined by sep, with ColorToName applied at the colour word positions.
std::string RecomposeWords(std::string_view t, int count, std::initializer_list<int> colors,
                           std::string_view sep);

// Whether a and b hold the same words over BlankSet, letter case ignored and a table colour code
// the same as its name ("000000" as "black").
bool SameWords(std::string_view a, std::string_view b);

} // namespace pelvar
