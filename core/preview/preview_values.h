#pragma once

#include "core/model/editor_state.h"
#include "core/model/errors.h"
#include "core/preview/general_parameters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelvar {

// Widths and label sizes of more pixels than this cover the whole of any page. Readings stop
// there, so no sum of them overflows and no drawing grows beyond what the page can show.
constexpr int kMaxDrawnPixels = 4096;

// A word of an entry's value that the preview cannot read: the redraw stops at its object.
class PreviewValueError : public PelvarError {
public:
    PreviewValueError(const std::string& message, int entry, int row)
        : PelvarError(message), entry(entry), row(row) {}

    int entry; // the catalogue index of the entry whose value holds the word
    int row;   // the row of its Values
};

// How the preview reads a general parameter: Values[1] of the entry with its key, empty when
// the catalogue lacks the key.
const std::string& GeneralValue(const EditorState& state, GeneralParameter parameter);

// The preview's conversions of a word: the pixels of a width ("3", "3/10m": the text before its
// first "/"), an integer, a boolean (a number other than 0 or "true" is true, 0 or "false" false,
// letter case ignored). Every other word is a conversion error, which stops the redraw.
enum class PreviewConversion { WidthPixels, Integer, Boolean };

// A word of a value that the preview converts: its position in the value's layout, and how.
struct ConvertedWord {
    int position;
    PreviewConversion conversion;
};

// The word converted (a boolean as 1 or 0); nothing when the conversion refuses it.
std::optional<int32_t> ConvertedValue(PreviewConversion conversion, std::string_view word);

// The word converted; throws the conversion error when it does not read.
int32_t ReadConverted(PreviewConversion conversion, std::string_view word);

// The converted words of fields (a definition record's fields, numbered as its layout), read in
// the order given; the first that does not read throws. Indexed by position.
template <size_t N>
std::array<int32_t, N> ReadConvertedWords(const std::array<std::string, N>& fields,
                                          std::span<const ConvertedWord> words) {
    std::array<int32_t, N> values{};
    for (const ConvertedWord& word : words)
        values[static_cast<size_t>(word.position)] =
            ReadConverted(word.conversion, fields[static_cast<size_t>(word.position)]);
    return values;
}

// A number of pixels within -kMaxDrawnPixels ... kMaxDrawnPixels.
int DrawnPixels(int64_t pixels);

// A general parameter whose first word gives a number of pixels, and the pixels when its value
// is empty.
struct PixelParameter {
    GeneralParameter parameter;
    int fallback;
};

// The label size of the polygons.
inline constexpr PixelParameter kPolygonLabelFont = {GeneralParameter::PolygonLabelFont, 27};

// The size word of the general parameter's value (a size and flag), which the preview reads as
// an integer.
std::string ParameterWord(const EditorState& state, GeneralParameter parameter);

// The first word of the parameter's value as a number of pixels (saturated), or its fallback when
// the value is empty; PreviewValueError naming the parameter when it is no integer.
int ParameterPixels(const EditorState& state, const PixelParameter& parameter);

// Runs read(), which reads the words of Values[row] of catalogue entry `entry`: a word that does
// not read is told as a word of that value (PreviewValueError).
template <class Read> auto ReadEntryWords(int entry, int row, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const PelvarError& error) {
        throw PreviewValueError(error.what(), entry, row);
    }
}

} // namespace pelvar
