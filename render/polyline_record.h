#pragma once

#include "core/model/editor_state.h"

#include <optional>
#include <string>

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

// The row of Values whose definition the preview draws for a polyline entry: 1, or for version
// 1.4 the row of PreviewScale, else the next row up to 30 that has one, else the next one down
// to 1; 0 when no row has one.
int PreviewRow(const EditorState& state, const TRecItem& entry);

// The record of the line object with this key, or nothing when the catalogue lacks the key or
// the entry has no definition to draw. A width, size or centring word that does not read throws
// PreviewValueError naming the entry whose value holds it. Widths and the size are saturated at
// kMaxDrawnPixels.
std::optional<TPaintPolyline> FillPaintPolyline(const EditorState& state, const std::string& key);

// Whether the entry's default for the screen variant gives an arrow colour.
bool HasDefaultArrow(const EditorState& state, const std::string& key);

} // namespace pelvar
