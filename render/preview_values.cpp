/*
 * Turns the words stored in entry values into the numbers, flags and indexes the preview draws
 * with.
 */
#include "render/preview_values.h"

#include "core/model/errors.h"
#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/words.h"

namespace pelvar {

const std::string& GeneralValue(const EditorState& state, const std::string& key) {
    return state.ItemsForEditing[size_t(FindEntryByKey(state, key))].Values[1];
}

int WidthPixels(std::string_view word) {
    // Without a slash find gives npos and substr keeps the whole word; "3/10m" is cut to "3".
    return ToInteger(word.substr(0, word.find('/')));
}

bool ReadBoolean(std::string_view word) {
    // Numbers are tried first, so "1" and "-5" are true before the words are compared.
    if (const std::optional<int32_t> number = ParseInteger(word))
        return *number != 0;
    if (SameText(word, "true"))
        return true;
    if (SameText(word, "false"))
        return false;
    throw PelvarError("\"" + Cp1251ToUtf8(word) + "\" не является логическим значением");
}

int StyleIndex(std::string_view word) {
    for (size_t i = 0; i < StyleWords.size(); ++i)
        if (SameText(StyleWords[i], word))
            return int(i);
    // Index 0 also serves as the answer for an unknown word, so callers cannot tell it from
    // "none".
    return 0;
}

std::string FirstWordOr(std::string_view value, std::string_view fallback) {
    const std::string word = GetWord(1, value, BlankSet);
    return word.empty() ? std::string(fallback) : word;
}

} // namespace pelvar
