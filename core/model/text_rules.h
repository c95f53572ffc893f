#pragma once

#include <string>
#include <string_view>

namespace pelvar {

// Characters (code page 1251) that a value or a comment cannot hold in a skin file: CR and LF
// would split its line and the other control characters have no place in a text file. TAB is a
// blank between words and passes. A value also refuses "#", which would turn the rest of the line
// into a comment.
bool IsRefusedInComment(char c);
bool IsRefusedInValue(char c);
// A box for one word of a value also refuses the blanks that would make it several words.
bool IsRefusedInWord(char c);

// What the character is, for a message: "перевод строки (LF)", "знак \"#\"" and the like (UTF-8).
std::string RefusedCharacterName(char c);

} // namespace pelvar
