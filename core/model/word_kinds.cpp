/*
 * Describes which kind of word stands at each position of a value and tests or supplies words by
 * that kind. ValueLayout picks a table by type number; its slots give the kinds that WordFits and
 * NeutralWord switch on. WordFits passes each kind to a predicate, some of them relying on the
 * value grammar for colours. The tables are filled during static initialisation, so ValueLayout is
 * for use after that.
 */
#include "core/model/word_kinds.h"

#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/value_layouts.h"
#include "core/model/words.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace pelvar {

namespace {

using Layout = std::vector<WordSlot>;

// Pairs a slot with its named position, so a table entry is tied to the layout's enum and not to
// its place in the list.
struct PlacedSlot {
    int position; // in the value layout
    WordSlot slot;
};

// The slots in the order of their positions, which must be 1 to n, each once.
Layout Slots(std::initializer_list<PlacedSlot> placed) {
    // The fill value is a placeholder; each element is overwritten or the function throws.
    Layout layout(placed.size(), WordSlot{WordKind::Number, {}});
    std::vector<bool> filled(placed.size(), false);
    for (const PlacedSlot& p : placed) {
        const size_t at = static_cast<size_t>(p.position - 1);
        // With as many places as slots, refusing positions out of range and repeats also rules out
        // gaps: positions 1 and 3 in a list of two fail, since index 2 is past the end.
        if (p.position < 1 || at >= layout.size() || filled[at])
            throw std::logic_error("word layout with a gap or a repeated position");
        layout[at] = p.slot;
        filled[at] = true;
    }
    return layout;
}

using K = WordKind;

// A table that breaks the rule of Slots throws during static initialisation, which ends the
// program at start instead of showing a wrong panel later.
const Layout kNumber = Slots({{NumberValue::Number, {K::Number, "значение"}}});
const Layout kColor = Slots({{ColorValue::Color, {K::Color, "цвет"}}});
// The thickness is a width: the panel shows and keeps its metres, and the preview reads its pixels.
const Layout kColorThickness = Slots({{ColorThickness::Color, {K::Color, "цвет"}},
                                      {ColorThickness::Thickness, {K::Width, "толщина"}}});
const Layout kColorWidth =
    Slots({{ColorWidth::Color, {K::Color, "цвет"}}, {ColorWidth::Width, {K::Width, "толщина"}}});
const Layout kSizeFlag =
    Slots({{SizeFlag::Size, {K::Number, "размер"}}, {SizeFlag::Flag, {K::Flag, "флаг"}}});
// Also fits a two-variant 1.1 polyline once ChosenVariant has reduced it to these ten words.
const Layout kPolyline12 = Slots({
    {Polyline12::UnderlayStyle, {K::Style, "стиль подложки"}},
    {Polyline12::UnderlayWidth, {K::Width, "ширина подложки"}},
    {Polyline12::UnderlayColor, {K::Color, "цвет подложки"}},
    {Polyline12::LineStyle, {K::Style, "стиль линии"}},
    {Polyline12::LineWidth, {K::Width, "ширина линии"}},
    {Polyline12::LineColor, {K::Color, "цвет линии"}},
    {Polyline12::FontSize, {K::FontSize, "размер шрифта"}},
    {Polyline12::LabelFill, {K::Color, "цвет заливки надписи"}},
    {Polyline12::LabelEdge, {K::Color, "цвет контура надписи"}},
    {Polyline12::Centring, {K::Flag, "центрирование по вертикали"}},
});
const Layout kPolygon = Slots({
    {Polygon12::Brush, {K::Brush, "шаблон кисти"}},
    {Polygon12::Color, {K::Color, "цвет полигона"}},
    {Polygon12::LabelFill, {K::Color, "цвет заливки надписи"}},
    {Polygon12::LabelEdge, {K::Color, "цвет контура надписи"}},
});
// The ten words of one scale row, without the scale number. Unlike in the 1.2 layout, the outline
// and arrow colours may be "none".
const Layout kScaleRow = Slots({{Polyline13::FillStyle, {K::Style, "стиль заливки"}},
                                {Polyline13::FillWidth, {K::Width, "ширина заливки"}},
                                {Polyline13::FillColor, {K::Color, "цвет заливки"}},
                                {Polyline13::OutlineWidth, {K::Width, "ширина контура"}},
                                {Polyline13::OutlineColor, {K::ColorOrNone, "цвет контура"}},
                                {Polyline13::FontSize, {K::FontSize, "размер шрифта"}},
                                {Polyline13::LabelFill, {K::Color, "цвет заливки подписи"}},
                                {Polyline13::LabelEdge, {K::Color, "цвет контура подписи"}},
                                {Polyline13::Centring, {K::Flag, "центрирование по вертикали"}},
                                {Polyline13::ArrowColor, {K::ColorOrNone, "цвет стрелки", true}}});

// Appends the scale number to a copy of the row. The size check ties the appended slot to position
// 11, so a word added to only one of the enum and the table is noticed.
Layout Polyline13Layout() {
    Layout layout = kScaleRow;
    layout.push_back({K::Number, "номер масштаба", true});
    if (static_cast<int>(layout.size()) != Polyline13::Scale)
        throw std::logic_error("the scale word is not the last of a 1.3 definition");
    return layout;
}

} // namespace

// The index is the type number: 1 to 5 are the simple editor kinds, 6 the 1.2 polyline, 7 the
// polygon, 8 the 1.3 polyline with its scale and 9 a row without it. Other numbers give an empty
// span. The span refers to static tables, so it stays valid while the program runs.
std::span<const WordSlot> ValueLayout(int typeItem) {
    // Built on the first call and not at start, when kScaleRow is already filled.
    static const Layout polyline13 = Polyline13Layout();
    static const std::array<const Layout*, 10> layouts = {
        nullptr,    &kNumber,     &kColor,   &kColorThickness, &kColorWidth,
        &kSizeFlag, &kPolyline12, &kPolygon, &polyline13,      &kScaleRow};
    if (typeItem < 1 || typeItem >= static_cast<int>(layouts.size()))
        return {};
    return *layouts[static_cast<size_t>(typeItem)];
}

// Checks form only: a brush may be any integer, with no test that such a brush exists. A kind
// without a case fits no word.
bool WordFits(WordKind kind, std::string_view word) {
    switch (kind) {
    case WordKind::Number:
        return IsNumberWord(word);
    case WordKind::Color:
        return IsValidColor(word);
    case WordKind::ColorOrNone:
        return IsColorOrNoneWord(word);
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

// The views refer to string literals, so callers may keep them. A kind without a case gives an
// empty view.
std::string_view NeutralWord(WordKind kind) {
    switch (kind) {
    case WordKind::Number:
    case WordKind::Width:
        return "0";
    case WordKind::Color:
        return "black";
    case WordKind::ColorOrNone:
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

bool IsColorOrNoneWord(std::string_view word) {
    return IsValidColor(word) || SameText(word, "none");
}

bool IsNumberWord(std::string_view word) {
    return ParseDecimal(word).has_value();
}

// Splitting drops the "m" and an empty metres part, so the word is rebuilt and compared to catch
// what was lost. "3/15m" passes; "3/15" is rebuilt as "3/15m" and "3/" as "3", so both fail.
bool IsWidthWord(std::string_view word) {
    const WidthParts parts = SplitWidth(word);
    return IsNumberWord(parts.pixels) && (parts.metres.empty() || IsNumberWord(parts.metres)) &&
           WidthText(parts.pixels, parts.metres) == word;
}

// Tells an unknown word from "none", which StyleIndex maps to the same index.
bool IsStyleWord(std::string_view word) {
    return std::any_of(StyleWords.begin(), StyleWords.end(),
                       [word](std::string_view style) { return SameText(word, style); });
}

bool IsFontSizeWord(std::string_view word) {
    return SameText(word, "small") || SameText(word, "medium");
}

// Wider than IsWrittenFlag: it also takes "0" and whatever IsTrueText accepts.
bool IsFlagWord(std::string_view word) {
    return IsTrueText(word) || IsWrittenFlag(word) || word == "0";
}

bool IsWrittenFlag(std::string_view word) {
    return SameText(word, "true") || SameText(word, "false");
}

// Both parts are views into word, whose text must outlive them. "3/15m" gives "3" and "15";
// without a slash the whole word is pixels. The split is at the first slash, and one final "m" at
// most is removed.
WidthParts SplitWidth(std::string_view word) {
    const size_t slash = word.find('/');
    if (slash == std::string_view::npos)
        return {word, {}};
    std::string_view metres = word.substr(slash + 1);
    if (metres.ends_with('m'))
        metres.remove_suffix(1);
    return {word.substr(0, slash), metres};
}

// Empty metres leave out the slash and the "m" as well, so "3" stays "3", while "3" and "15" give
// "3/15m".
std::string WidthText(std::string_view pixels, std::string_view metres) {
    std::string text(pixels);
    if (!metres.empty())
        text.append("/").append(metres).append("m");
    return text;
}

} // namespace pelvar
