/*
 * Stateless tests on one word of a value, built on the model's colour, decimal and case-folding
 * helpers; the width test applies the number test to both sides of the slash.
 */
#include "core/model/word_kinds.h"

#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"

#include <algorithm>

namespace pelvar {

bool IsColourWord(std::string_view word, bool noneAllowed) {
    return IsValidColor(word) || (noneAllowed && SameText(word, "none"));
}

bool IsNumberWord(std::string_view word) {
    return ParseDecimal(word).has_value();
}

bool IsWidthWord(std::string_view word) {
    const size_t slash = word.find('/');
    if (slash == std::string_view::npos)
        return IsNumberWord(word);
    // For "3/10m" this is "10m". The size test comes before back(), which is undefined on the
    // empty rest of "3/", and also rejects a bare "m".
    const std::string_view metres = word.substr(slash + 1);
    return IsNumberWord(word.substr(0, slash)) && metres.size() > 1 && metres.back() == 'm' &&
           IsNumberWord(metres.substr(0, metres.size() - 1));
}

bool IsStyleWord(std::string_view word) {
    return std::any_of(StyleWords.begin(), StyleWords.end(),
                       [word](std::string_view style) { return SameText(word, style); });
}

bool IsFontSizeWord(std::string_view word) {
    return SameText(word, "small") || SameText(word, "medium");
}

bool IsFlagWord(std::string_view word) {
    return SameText(word, "true") || SameText(word, "false");
}

std::string WidthPixels(std::string_view word) {
    // Without a slash, find gives npos and substr takes the whole word. Nothing is checked, so
    // "/10m" yields an empty string.
    return std::string(word.substr(0, word.find('/')));
}

} // namespace pelvar
