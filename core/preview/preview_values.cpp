/*
 * Reads the words and pixel sizes that the preview takes from catalogue values. ConvertedValue
 * tests a word without throwing, while ReadConverted throws an error that knows nothing of where
 * the word stands; ReadEntryWords adds the entry and row to it. ParameterPixels joins these steps
 * for the general parameters.
 */
#include "core/preview/preview_values.h"

#include "core/model/text.h"
#include "core/model/value_layouts.h"
#include "core/model/word_kinds.h"
#include "core/model/words.h"

#include <algorithm>

namespace pelvar {

// A missing key gives index 0, which is read like any other, so ItemsForEditing needs an element 0
// whose Values[1] is empty. The result refers into state and lasts only as long as that entry.
const std::string& GeneralValue(const EditorState& state, GeneralParameter parameter) {
    return state.ItemsForEditing[size_t(FindEntryByKey(state, std::string(KeyOf(parameter))))]
        .Values[1];
}

std::optional<int32_t> ConvertedValue(PreviewConversion conversion, std::string_view word) {
    switch (conversion) {
    case PreviewConversion::WidthPixels:
        return ParseInteger(SplitWidth(word).pixels);
    case PreviewConversion::Integer:
        return ParseInteger(word);
    case PreviewConversion::Boolean:
        if (const std::optional<bool> value = ParseBoolean(word))
            return *value ? 1 : 0;
        return std::nullopt;
    }
    return std::nullopt;
}

int32_t ReadConverted(PreviewConversion conversion, std::string_view word) {
    switch (conversion) {
    case PreviewConversion::WidthPixels:
        return ToInteger(SplitWidth(word).pixels);
    case PreviewConversion::Integer:
        return ToInteger(word);
    case PreviewConversion::Boolean:
        break;
    }
    // Booleans alone come here; the numeric kinds have returned through ToInteger. The word is
    // cp1251 and the message UTF-8, hence the conversion below.
    if (const std::optional<int32_t> value = ConvertedValue(conversion, word))
        return *value;
    throw PelvarError("\"" + Cp1251ToUtf8(word) + "\" не является логическим значением");
}

// Clamped before narrowing to int: 5000 gives 4096 and -5000 gives -4096.
int DrawnPixels(int64_t pixels) {
    return int(std::clamp<int64_t>(pixels, -kMaxDrawnPixels, kMaxDrawnPixels));
}

std::string ParameterWord(const EditorState& state, GeneralParameter parameter) {
    return GetWord(SizeFlag::Size, GeneralValue(state, parameter), BlankSet);
}

int ParameterPixels(const EditorState& state, const PixelParameter& parameter) {
    const std::string word = ParameterWord(state, parameter.parameter);
    // A value of blanks only has no word either, and takes the fallback as an empty one does.
    if (word.empty())
        return parameter.fallback;
    const int entry = FindEntryByKey(state, std::string(KeyOf(parameter.parameter)));
    return ReadEntryWords(
        entry, 1, [&word] { return DrawnPixels(ReadConverted(PreviewConversion::Integer, word)); });
}

} // namespace pelvar
