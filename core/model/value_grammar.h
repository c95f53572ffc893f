#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pelvar {

// Definition records: one string per value word, fields numbered from 1 ([0] unused).
// A missing word leaves its field empty; surplus words are ignored.
template <int N> struct TDefinition {
    std::string name;
    std::array<std::string, N + 1> field;
};

// brush, colour, label fill, label edge
using TDefPolygon12 = TDefinition<4>;
// underlay style, width, colour; line style, width, colour; font size, label fill, edge; centring
using TDefPolyline12 = TDefinition<10>;
// as TDefPolyline12 with QVGA and VGA widths for the underlay (2, 3) and the line (6, 7)
using TDefPolyline11 = TDefinition<12>;
// fill style, width, colour; outline width, colour; caption size, fill, edge; centring; arrow;
// scale
using TDefPolyline13 = TDefinition<11>;

// The first word of text is the name; the following words fill the fields.
TDefPolygon12 ParsePolygon12(std::string_view text);
TDefPolyline12 ParsePolyline12(std::string_view text);
TDefPolyline13 ParsePolyline13(std::string_view text);
TDefPolyline11 ParsePolyline11(std::string_view text, bool twoVariant);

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

} // namespace pelvar
