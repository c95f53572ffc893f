#pragma once

#include "core/model/editor_state.h"
#include "core/model/errors.h"

#include <cstdint>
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

// How the preview reads the entries: Values[1] of the entry with this key, empty when the
// catalogue lacks the key.
const std::string& GeneralValue(const EditorState& state, const std::string& key);

// The pixels of a width word ("3", "3/10m") as an integer; throws the conversion error.
int32_t ReadWidthPixels(std::string_view word);

// A number of pixels within -kMaxDrawnPixels ... kMaxDrawnPixels.
int DrawnPixels(int64_t pixels);

// The first word of the general parameter's value as a number of pixels (saturated), or
// fallback when the value is empty; PreviewValueError naming the parameter when it is no integer.
int ParameterPixels(const EditorState& state, const std::string& key, int fallback);

// Runs read(), which reads the words of Values[row] of catalogue entry `entry`: a word that does
// not read is told as a word of that value (PreviewValueError).
template <class Read> auto ReadEntryWords(int entry, int row, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const PelvarError& error) {
        throw PreviewValueError(error.what(), entry, row);
    }
}

// A number other than 0 or "true" is true, 0 or "false" false (letter case ignored); anything
// else throws the conversion error.
bool ReadBoolean(std::string_view word);

} // namespace pelvar
