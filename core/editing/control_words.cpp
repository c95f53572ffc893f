/*
 * Maps the words of a value to control texts and list indexes and back, keeping no state.
 */
#include "core/editing/control_words.h"

#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"

namespace pelvar {

ShownWidth ShowWidth(std::string_view width) {
    const WidthParts parts = SplitWidth(width);
    // Joining the parts again is the test: "3/10m" comes back unchanged and is split into 3 and
    // 10, while "8/12" does not and goes whole into the pixels edit.
    if (WidthText(parts.pixels, parts.metres) != width)
        return {std::string(width), {}};
    return {std::string(parts.pixels), std::string(parts.metres)};
}

std::string FlagText(bool checked) {
    return checked ? "true" : "false";
}

std::string StyleBoxText(std::string_view word) {
    // The style names come as UTF-8 while the box holds cp1251; StyleWordOf converts the other way
    // before its lookup.
    return Utf8ToCp1251(StyleToRussian(word));
}

std::string StyleWordOf(std::string_view boxText) {
    return StyleFromRussian(Cp1251ToUtf8(boxText));
}

ShownChoice ShowStyle(std::string_view word) {
    return {StyleBoxText(word), StyleIndex(word)};
}

ShownChoice ShowFontSize(std::string_view word) {
    return {std::string(word), FontSizeListIndex(word)};
}

int FontSizeListIndex(std::string_view word) {
    for (size_t i = 0; i < FontSizeWords.size(); ++i)
        if (SameText(FontSizeWords[i], word))
            return static_cast<int>(i);
    return -1;
}

std::string StorableColor(const std::string& edit, std::string_view storedWord, ColorUse use) {
    // A refused text does not stop the apply; the stored word simply stays in its place.
    return ColorTextAccepted(edit, use) ? edit : std::string(storedWord);
}

} // namespace pelvar
