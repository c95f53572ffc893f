#include "core/editing/control_words.h"

#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"

#include <utility>

namespace pelvar {

WidthParts SplitWidth(std::string_view width) {
    // A word without pixels before its "/" ("/", "/5m") is shown whole, so the apply writes it
    // back instead of an empty or a changed word.
    if (width.find('/') == std::string_view::npos || width.front() == '/')
        return {std::string(width), {}};
    std::string metres = GetWord(2, width, SlashSet);
    if (!metres.empty())
        metres.pop_back();
    return {GetWord(1, width, SlashSet), metres};
}

std::string WidthText(std::string_view pixels, std::string_view metres) {
    std::string text(pixels);
    if (!metres.empty())
        text += "/" + std::string(metres) + "m";
    return text;
}

void ShowWidth(std::string_view width, std::string& pixels, std::string& metres) {
    WidthParts parts = SplitWidth(width);
    pixels = std::move(parts.pixels);
    metres = std::move(parts.metres);
}

std::string FlagText(bool checked) {
    return checked ? "true" : "false";
}

std::string StyleBoxText(std::string_view word) {
    return Utf8ToCp1251(StyleToRussian(word));
}

std::string StyleWordOf(std::string_view boxText) {
    return StyleFromRussian(Cp1251ToUtf8(boxText));
}

void ShowStyle(std::string_view word, std::string& box, int& list) {
    box = StyleBoxText(word);
    // An unknown word shows as "нет" in the box, so the list agrees with it.
    list = StyleIndex(word);
}

void ShowFontSize(std::string_view word, std::string& box, int& list) {
    box = std::string(word);
    list = FontSizeListIndex(word);
}

int FontSizeListIndex(std::string_view word) {
    for (size_t i = 0; i < FontSizeWords.size(); ++i)
        if (SameText(FontSizeWords[i], word))
            return static_cast<int>(i);
    return -1;
}

std::string StorableColor(const std::string& edit, std::string_view storedWord, ColorUse use) {
    return ColorTextAccepted(edit, use) ? edit : std::string(storedWord);
}

} // namespace pelvar
