#pragma once

#include "core/model/editor_state.h"

#include <string>
#include <string_view>

namespace pelvar {

// How the preview reads the entries: Values[1] of the entry with this key, empty when the
// catalogue lacks the key.
const std::string& GeneralValue(const EditorState& state, const std::string& key);

// The pixels of a width word ("3", "3/10m") as an integer; throws the conversion error.
int WidthPixels(std::string_view word);

// A number other than 0 or "true" is true, 0 or "false" false (letter case ignored); anything
// else throws the conversion error.
bool ReadBoolean(std::string_view word);

// The index of the StyleWords entry the word names, letter case ignored; 0 ("none") for an empty
// word and for a word that is no style word, which draws no line.
int StyleIndex(std::string_view word);

// The first word of a value over blanks, or fallback when the value is empty.
std::string FirstWordOr(std::string_view value, std::string_view fallback);

} // namespace pelvar
