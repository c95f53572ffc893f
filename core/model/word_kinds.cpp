#include "core/model/word_kinds.h"

#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pelvar {

namespace {

using Layout = std::vector<WordSlot>;

const Layout kNumber = {{WordKind::Number, "значение"}};
const Layout kColour = {{WordKind::Colour, "цвет"}};
const Layout kColourThickness = {{WordKind::Colour, "цвет"}, {WordKind::Number, "толщина"}};
const Layout kColourWidth = {{WordKind::Colour, "цвет"}, {WordKind::Width, "толщина"}};
const Layout kSizeFlag = {{WordKind::Number, "размер"}, {WordKind::Flag, "флаг"}};
const Layout kPolyline12 = {
    {WordKind::Style, "стиль подложки"},        {WordKind::Width, "ширина подложки"},
    {WordKind::Colour, "цвет подложки"},        {WordKind::Style, "стиль линии"},
    {WordKind::Width, "ширина линии"},          {WordKind::Colour, "цвет линии"},
    {WordKind::FontSize, "размер шрифта"},      {WordKind::Colour, "цвет заливки надписи"},
    {WordKind::Colour, "цвет контура надписи"}, {WordKind::Flag, "центрирование по вертикали"}};
const Layout kPolygon = {{WordKind::Brush, "шаблон кисти"},
                         {WordKind::Colour, "цвет полигона"},
                         {WordKind::Colour, "цвет заливки надписи"},
                         {WordKind::Colour, "цвет контура надписи"}};
const Layout kScaleRow = {{WordKind::Style, "стиль заливки"},
                          {WordKind::Width, "ширина заливки"},
                          {WordKind::Colour, "цвет заливки"},
                          {WordKind::Width, "ширина контура"},
                          {WordKind::ColourOrNone, "цвет контура"},
                          {WordKind::FontSize, "размер шрифта"},
                          {WordKind::Colour, "цвет заливки подписи"},
                          {WordKind::Colour, "цвет контура подписи"},
                          {WordKind::Flag, "центрирование по вертикали"},
                          {WordKind::ColourOrNone, "цвет стрелки", true}};

Layout Polyline13Layout() {
    Layout layout = kScaleRow;
    layout.push_back({WordKind::Number, "номер масштаба", true});
    return layout;
}

} // namespace

std::span<const WordSlot> ValueLayout(int typeItem) {
    static const Layout polyline13 = Polyline13Layout();
    static const std::array<const Layout*, 10> layouts = {
        nullptr,    &kNumber,     &kColour,  &kColourThickness, &kColourWidth,
        &kSizeFlag, &kPolyline12, &kPolygon, &polyline13,       &kScaleRow};
    if (typeItem < 1 || typeItem >= static_cast<int>(layouts.size()))
        return {};
    return *layouts[static_cast<size_t>(typeItem)];
}

bool WordFits(WordKind kind, std::string_view word) {
    switch (kind) {
    case WordKind::Number:
        return IsNumberWord(word);
    case WordKind::Colour:
        return IsColourWord(word, false);
    case WordKind::ColourOrNone:
        return IsColourWord(word, true);
    case WordKind::Width:
        return IsWidthWord(word);
    case WordKind::Style:
        return IsStyleWord(word);
    case WordKind::FontSize:
        return IsFontSizeWord(word);
    case WordKind::Flag:
        return IsFlagWord(word);
    case WordKind::Brush:
        return ParseInteger(word).has_value();
    }
    return false;
}

std::string_view NeutralWord(WordKind kind) {
    switch (kind) {
    case WordKind::Number:
    case WordKind::Width:
        return "0";
    case WordKind::Colour:
        return "black";
    case WordKind::ColourOrNone:
        return "none";
    case WordKind::Style:
        return "none";
    case WordKind::FontSize:
        return "small";
    case WordKind::Flag:
        return "false";
    case WordKind::Brush:
        return "-2";
    }
    return {};
}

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
    return std::string(word.substr(0, word.find('/')));
}

} // namespace pelvar
