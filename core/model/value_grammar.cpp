/*
 * Takes the text of skin values apart and puts it together again, word by word, and translates
 * colours and line styles between their file and display forms. The polyline parsers share one
 * routine and differ in how a record field maps to a text word. A two-variant value is reduced to
 * one screen variant for editing and later merged with the other variant's saved words. That merge
 * restores the text only if both steps get the same variant flag and the separators are characters
 * of BlankSet.
 */
#include "core/model/value_grammar.h"

#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/words.h"

#include <array>

namespace pelvar {
namespace {

// Fills the fields of the layout from the words given by wordOf(field) of text, a word number
// counting the name as word 1; a word the text does not have is empty. The words are found in
// one pass.
template <class Layout, class WordOf>
TDefinition<Layout> ParseFields(std::string_view text, WordOf wordOf) {
    // Slot 0 stays unused, slot 1 is the name and slots 2 to kWords + 1 are the values, so wordOf
    // must stay within 1 to kWords + 1.
    std::array<std::string_view, Layout::kWords + 2> words{};
    size_t i = 0;
    for (size_t w = 1; w < words.size(); ++w)
        words[w] = NextWord(text, i, BlankSet);
    TDefinition<Layout> def;
    def.name = std::string(words[1]);
    for (int f = 1; f <= Layout::kWords; ++f)
        def.field[static_cast<size_t>(f)] = std::string(words[static_cast<size_t>(wordOf(f))]);
    return def;
}

template <class Layout> TDefinition<Layout> ParseSequential(std::string_view text) {
    return ParseFields<Layout>(text, [](int f) { return f + 1; });
}

// The "$" prefix has ParseInteger read the pair as hexadecimal.
bool IsHexPair(std::string_view pair) {
    return ParseInteger("$" + std::string(pair)).has_value();
}

} // namespace

TDefPolygon12 ParsePolygon12(std::string_view text) {
    return ParseSequential<Polygon12>(text);
}

TDefPolyline12 ParsePolyline12(std::string_view text) {
    return ParseSequential<Polyline12>(text);
}

TDefPolyline13 ParsePolyline13(std::string_view text) {
    return ParseSequential<Polyline13>(text);
}

TDefPolyline11 ParsePolyline11(std::string_view text, bool twoVariant) {
    if (twoVariant)
        return ParseSequential<Polyline11>(text);
    // Widths are doubled here: fields 2 and 3 both map to Polyline12 word 2, which is text word 3
    // once the name is counted.
    return ParseFields<Polyline11>(
        text, [](int f) { return kSingleVariantWord[static_cast<size_t>(f)] + 1; });
}

// With vga set and a blank as sep, "a b c" becomes "a c"; without vga it becomes "a b".
std::string ChosenVariantText(std::string_view twoVariant, bool vga, std::string_view sep) {
    const TwoVariantValue::Word alternative =
        vga ? TwoVariantValue::VgaAlternative : TwoVariantValue::QvgaAlternative;
    return GetWord(TwoVariantValue::Common, twoVariant, BlankSet) + std::string(sep) +
           GetWord(alternative, twoVariant, BlankSet);
}

// Undoes ChosenVariantText: chosen "a c" with otherAlternative "b" and vga set gives "a b c". The
// QVGA word is written first whichever variant was edited.
std::string TwoVariantText(std::string_view chosen, std::string_view otherAlternative, bool vga,
                           std::string_view sep) {
    const std::string common = GetWord(ChosenVariantValue::Common, chosen, BlankSet);
    const std::string edited = GetWord(ChosenVariantValue::Alternative, chosen, BlankSet);
    const std::string qvga = vga ? std::string(otherAlternative) : edited;
    const std::string vgaWord = vga ? edited : std::string(otherAlternative);
    return common + std::string(sep) + qvga + std::string(sep) + vgaWord;
}

// The limit is 11 of the 12 words; a single-variant definition has at most 10, so the two forms
// cannot be confused.
bool IsTwoVariantDefinition(int words) {
    return words >= Polyline11::kWords - 1;
}

// Only the two widths depend on vga. With underlay widths 2 and 4 and line widths 3 and 6, vga
// picks 4 and 6, otherwise 2 and 3.
TDefPolyline12 ChosenVariant(const TDefPolyline11& def, bool vga) {
    TDefPolyline12 chosen;
    chosen.name = def.name;
    chosen[Polyline12::UnderlayStyle] = def[Polyline11::UnderlayStyle];
    chosen[Polyline12::UnderlayWidth] =
        def[vga ? Polyline11::UnderlayWidthVga : Polyline11::UnderlayWidthQvga];
    chosen[Polyline12::UnderlayColor] = def[Polyline11::UnderlayColor];
    chosen[Polyline12::LineStyle] = def[Polyline11::LineStyle];
    chosen[Polyline12::LineWidth] = def[vga ? Polyline11::LineWidthVga : Polyline11::LineWidthQvga];
    chosen[Polyline12::LineColor] = def[Polyline11::LineColor];
    chosen[Polyline12::FontSize] = def[Polyline11::FontSize];
    chosen[Polyline12::LabelFill] = def[Polyline11::LabelFill];
    chosen[Polyline12::LabelEdge] = def[Polyline11::LabelEdge];
    chosen[Polyline12::Centring] = def[Polyline11::Centring];
    return chosen;
}

// Inverse of ChosenVariant. The vga flag names the variant that chosen holds, so otherWidths must
// come from the opposite one, as VariantWidthsText(def, !vga, sep) gives it. A word missing from
// otherWidths leaves that width empty.
TDefPolyline11 WithOtherVariant(const TDefPolyline12& chosen, std::string_view otherWidths,
                                bool vga) {
    TDefPolyline11 def;
    def.name = chosen.name;
    def[Polyline11::UnderlayStyle] = chosen[Polyline12::UnderlayStyle];
    def[Polyline11::UnderlayColor] = chosen[Polyline12::UnderlayColor];
    def[Polyline11::LineStyle] = chosen[Polyline12::LineStyle];
    def[Polyline11::LineColor] = chosen[Polyline12::LineColor];
    def[Polyline11::FontSize] = chosen[Polyline12::FontSize];
    def[Polyline11::LabelFill] = chosen[Polyline12::LabelFill];
    def[Polyline11::LabelEdge] = chosen[Polyline12::LabelEdge];
    def[Polyline11::Centring] = chosen[Polyline12::Centring];
    const std::string otherUnderlay = GetWord(VariantWidths::Underlay, otherWidths, BlankSet);
    const std::string otherLine = GetWord(VariantWidths::Line, otherWidths, BlankSet);
    def[Polyline11::UnderlayWidthVga] = vga ? chosen[Polyline12::UnderlayWidth] : otherUnderlay;
    def[Polyline11::UnderlayWidthQvga] = vga ? otherUnderlay : chosen[Polyline12::UnderlayWidth];
    def[Polyline11::LineWidthVga] = vga ? chosen[Polyline12::LineWidth] : otherLine;
    def[Polyline11::LineWidthQvga] = vga ? otherLine : chosen[Polyline12::LineWidth];
    return def;
}

// Here vga names the variant whose widths are wanted, which for saving the hidden pair is the
// opposite of the one shown.
std::string VariantWidthsText(const TDefPolyline11& def, bool vga, std::string_view sep) {
    const TDefPolyline12 chosen = ChosenVariant(def, vga);
    return chosen[Polyline12::UnderlayWidth] + std::string(sep) + chosen[Polyline12::LineWidth];
}

// Without a '#', find gives npos and substr keeps the whole text. "12 # note" gives "12", and a
// text starting with '#' gives an empty value.
std::string ValuePart(std::string_view text) {
    const std::string_view value = text.substr(0, text.find('#'));
    return value.empty() ? std::string() : TrimSpaces(value);
}

// Only the first '#' separates, and blanks are kept: "12 # a#b" gives " a#b".
std::string CommentPart(std::string_view text) {
    const size_t hash = text.find('#');
    return hash == std::string_view::npos ? std::string() : std::string(text.substr(hash + 1));
}

// The first matching row wins, and a code not in ColorTable comes back unchanged, with its letter
// case.
std::string ColorToName(std::string_view text) {
    const std::string upper = UpperCase(text);
    for (const TNNDefColorItem& row : ColorTable)
        if (UpperCase(row.HexCode) == upper)
            return std::string(row.EnglishName);
    return std::string(text);
}

// A text that is no colour name passes through unchanged, so hex codes are accepted too, but so is
// any other word; IsValidColor does the checking.
std::string ColorToHex(std::string_view text) {
    const std::string upper = UpperCase(text);
    for (const TNNDefColorItem& row : ColorTable)
        if (UpperCase(row.EnglishName) == upper)
            return std::string(row.HexCode);
    return std::string(text);
}

// Names are resolved first, so a table name and a bare six-digit code both pass.
bool IsValidColor(std::string_view text) {
    const std::string hex = ColorToHex(text);
    return hex.size() == 6 && IsHexPair(hex.substr(0, 2)) && IsHexPair(hex.substr(2, 2)) &&
           IsHexPair(hex.substr(4, 2));
}

// Reverses the byte order from red-green-blue to blue-green-red and sets one bit above the three
// bytes: "FF8000" gives 0x040080FF. A pair that runs past the end of the text counts as 0.
int HexToFullColor(std::string_view hex) {
    auto pair = [hex](size_t at) {
        return at + 2 <= hex.size() ? HexTextToInt(hex.substr(at, 2)) : 0;
    };
    return ((pair(4) << 16) + (pair(2) << 8) + pair(0)) | 0x4000000;
}

// Reads eight digits in the layout HexToFullColor builds, skips the first two and swaps the bytes
// back: "040080FF" gives "FF8000". Shorter text is returned as it is.
std::string FullColorToHex(std::string_view text) {
    if (text.size() < 8)
        return std::string(text);
    return std::string(text.substr(6, 2)) + std::string(text.substr(4, 2)) +
           std::string(text.substr(2, 2));
}

// StyleNamesRu and StyleWords are parallel tables, so an entry must have the same index in both.
// An unknown word shows the name at index 0.
std::string StyleToRussian(std::string_view word) {
    return std::string(StyleNamesRu[static_cast<size_t>(StyleIndex(word))]);
}

// Both names are converted to cp1251 before SameText, so that each Cyrillic letter is one byte. A
// name not found gives the first style word.
std::string StyleFromRussian(std::string_view name) {
    const std::string wanted = Utf8ToCp1251(std::string(name));
    for (size_t i = 0; i < StyleNamesRu.size(); ++i)
        if (SameText(Utf8ToCp1251(std::string(StyleNamesRu[i])), wanted))
            return std::string(StyleWords[i]);
    return std::string(StyleWords[0]);
}

// Result 0 does not tell an unknown word from the first style; IsStyleWord does.
int StyleIndex(std::string_view word) {
    for (size_t i = 0; i < StyleWords.size(); ++i)
        if (SameText(StyleWords[i], word))
            return static_cast<int>(i);
    return 0;
}

} // namespace pelvar
