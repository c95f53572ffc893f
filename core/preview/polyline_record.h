#pragma once

#include "core/model/editor_state.h"
#include "core/preview/preview_values.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelvar {

// What painting one line object needs; colours are RRGGBB texts.
struct TPaintPolyline {
    std::string Color1;
    std::string Color2;
    int Width1 = 0;
    int Width2 = 0;
    int Style1 = 0; // index of StyleWords
    int Style2 = 0;
    bool SecondUnder = false; // line 2 is drawn first, under line 1
    std::string LabelFill;
    std::string LabelEdge;
    int FontSize = 0;    // em size of the label
    std::string Caption; // the label, cp1251
    bool CenterLabel = false;
    std::string ArrowFill; // empty: no arrow
    std::string ArrowEdge;
    bool ArrowAfterLabel = true; // else at the start of the line
};

// Whether the polyline definitions of a file of that version have the outline layout
// (Polyline13: fill, outline, arrow), else the underlay layout (Polyline12: underlay, line).
bool HasOutlineLayout(int version);

// The words of a polyline definition that the preview converts, in the order it reads them: the
// two widths and the centring.
std::span<const ConvertedWord> ConvertedPolylineWords(int version);

// The position of the label size word in a polyline definition.
int SizeWordPosition(int version);

// The size table: a size word ("small", "medium", letter case ignored) reads its pixels from a
// general parameter; every other word gives kOtherLabelSize.
struct LabelSize {
    std::string_view word;
    PixelParameter version11;
    PixelParameter later; // versions 1.2 to 1.4
};
inline constexpr std::array<LabelSize, 2> kLabelSizes = {{
    {"small", {GeneralParameter::SmallLabelFont11, 24}, {GeneralParameter::SmallPolylineFont, 21}},
    {"medium",
     {GeneralParameter::MediumLabelFont11, 27},
     {GeneralParameter::MediumPolylineFont, 27}},
}};
inline constexpr int kOtherLabelSize = 27;

// The parameter of a size of the size table for a file of that version.
const PixelParameter& LabelSizeParameter(const LabelSize& size, int version);

// The rows of Values whose definitions a redraw may draw for a polyline entry, at one scale or
// another: row 1 before version 1.4 (an empty definition is read, and stops at its first width),
// every row that has one in 1.4.
std::vector<int> DrawnRows(const EditorState& state, const TRecItem& entry);

// The row of Values whose definition the preview draws for a polyline entry: 1, or for version
// 1.4 the row of PreviewScale, else the next row up to 30 that has one, else the next one down
// to 1; 0 when no row has one, and the object is not drawn.
int PreviewRow(const EditorState& state, const TRecItem& entry);

// The record of the line object with this key, or nothing when the catalogue lacks the key or
// the entry has no definition to draw. A width, size or centring word that does not read throws
// PreviewValueError naming the entry whose value holds it. Widths and the size are saturated at
// kMaxDrawnPixels.
std::optional<TPaintPolyline> FillPaintPolyline(const EditorState& state, const std::string& key);

// Whether the entry's default for the screen variant gives an arrow colour.
bool HasDefaultArrow(const EditorState& state, const std::string& key);

} // namespace pelvar
