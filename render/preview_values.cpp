/*
 * Reads entry values for the preview as pixels and booleans. Values[1] is the row used for general
 * parameters, pixel counts are held within kMaxDrawnPixels on both sides of zero, and a word that
 * cannot be read ends in an exception.
 */
#include "render/preview_values.h"

#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/word_kinds.h"
#include "core/model/words.h"

#include <algorithm>

namespace pelvar {

const std::string& GeneralValue(const EditorState& state, const std::string& key) {
    return state.ItemsForEditing[size_t(FindEntryByKey(state, key))].Values[1];
}

int32_t ReadWidthPixels(std::string_view word) {
    return ToInteger(WidthPixels(word));
}

int DrawnPixels(int64_t pixels) {
    return int(std::clamp<int64_t>(pixels, -kMaxDrawnPixels, kMaxDrawnPixels));
}

int ParameterPixels(const EditorState& state, const std::string& key, int fallback) {
    const int entry = FindEntryByKey(state, key);
    const std::string word = GetWord(1, state.ItemsForEditing[size_t(entry)].Values[1], BlankSet);
    if (word.empty())
        return fallback;
    // The conversion runs inside the callback so that its error leaves with this entry and row 1
    // attached. A readable 5000 comes back as 4096.
    return ReadEntryWords(entry, 1, [&word] { return DrawnPixels(ToInteger(word)); });
}

bool ReadBoolean(std::string_view word) {
    if (const std::optional<int32_t> number = ParseInteger(word))
        return *number != 0;
    if (SameText(word, "true"))
        return true;
    if (SameText(word, "false"))
        return false;
    throw PelvarError("\"" + Cp1251ToUtf8(word) + "\" не является логическим значением");
}

} // namespace pelvar
