#pragma once

#include "core/model/value_layouts.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pelvar {

// Definition records: one string per value word, fields numbered as the layout's words ([0]
// unused), read and written by the layout's names. A missing word leaves its field empty; surplus
// words are ignored.
template <class Layout> struct TDefinition {
    using Word = typename Layout::Word;
    static constexpr int kWords = Layout::kWords;

    std::string name;
    std::array<std::string, Layout::kWords + 1> field;

    std::string& operator[](Word word) { return field[static_cast<size_t>(word)]; }
    const std::string& operator[](Word word) const { return field[static_cast<size_t>(word)]; }
};

using TDefPolygon12 = TDefinition<Polygon12>;
using TDefPolyline12 = TDefinition<Polyline12>;
using TDefPolyline11 = TDefinition<Polyline11>;
using TDefPolyline13 = TDefinition<Polyline13>;

// The first word of text is the name; the following words fill the fields.
TDefPolygon12 ParsePolygon12(std::string_view text);
TDefPolyline12 ParsePolyline12(std::string_view text);
TDefPolyline13 ParsePolyline13(std::string_view text);
TDefPolyline11 ParsePolyline11(std::string_view text, bool twoVariant);

// Fields 1 to last of def joined by sep, empty fields included.
template <class Layout>
std::string JoinFields(const TDefinition<Layout>& def, int last, std::string_view sep) {
    std::string text = def.field[1];
    for (size_t f = 2; f <= static_cast<size_t>(last); ++f) {
        text += sep;
        text += def.field[f];
    }
    return text;
}

// A TwoVariantValue text as the ChosenVariantValue of one screen variant.
std::string ChosenVariantText(std::string_view twoVariant, bool vga, std::string_view sep);
// The TwoVariantValue text again: the ChosenVariantValue of the variant vga with the other
// variant's alternative put back in its place.
std::string TwoVariantText(std::string_view chosen, std::string_view otherAlternative, bool vga,
                           std::string_view sep);

// Whether a version-1.1 polyline definition of that many words holds both screen variants: it
// may lack its last word.
bool IsTwoVariantDefinition(int words);
// The single-variant definition of one screen variant of a two-variant 1.1 polyline.
TDefPolyline12 ChosenVariant(const TDefPolyline11& def, bool vga);
// The two-variant definition again: the chosen variant's definition with the other variant's
// widths (a VariantWidths text) put back in their places.
TDefPolyline11 WithOtherVariant(const TDefPolyline12& chosen, std::string_view otherWidths,
                                bool vga);
// The widths of one screen variant of a two-variant 1.1 polyline, as a VariantWidths text.
std::string VariantWidthsText(const TDefPolyline11& def, bool vga, std::string_view sep);

std::string ValuePart(std::string_view text);
std::string CommentPart(std::string_view text);

std::string ColorToName(std::string_view text);
std::string ColorToHex(std::string_view text);
bool IsValidColor(std::string_view text);
int HexToFullColor(std::string_view hex);
std::string FullColorToHex(std::string_view text);

// Russian style names are UTF-8, as the style choosers show them.
std::string StyleToRussian(std::string_view word);
std::string StyleFromRussian(std::string_view name);
// The index of the StyleWords entry the word names, letter case ignored; 0 ("none") for an empty
// word and for a word that is no style word, which draws no line.
int StyleIndex(std::string_view word);

} // namespace pelvar
