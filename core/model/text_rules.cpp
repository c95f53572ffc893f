/*
 * Decides which code page 1251 characters a comment, a value and a single word may hold, each
 * stricter check adding its characters to the one before, and names a refused character for
 * messages.
 */
#include "core/model/text_rules.h"

namespace pelvar {

bool IsRefusedInComment(char c) {
    // Where char is signed, letters from 0x80 up are negative and would pass for control
    // characters without this cast.
    const auto code = static_cast<unsigned char>(c);
    return (code < 0x20 && c != '\t') || code == 0x7F;
}

bool IsRefusedInValue(char c) {
    return c == '#' || IsRefusedInComment(c);
}

bool IsRefusedInWord(char c) {
    return c == ' ' || c == '\t' || IsRefusedInValue(c);
}

std::string RefusedCharacterName(char c) {
    switch (c) {
    case '\n':
        return "перевод строки (LF)";
    case '\r':
        return "возврат каретки (CR)";
    case '#':
        return "знак \"#\", с которого начинается комментарий";
    default:
        return "управляющий символ с кодом " + std::to_string(static_cast<unsigned char>(c));
    }
}

} // namespace pelvar
