#pragma once

#include "core/model/editor_state.h"
#include "core/preview/preview_values.h"

#include <optional>
#include <span>
#include <string>

namespace pelvar {

// What painting one area object needs of its values; colours are RRGGBB texts.
struct TPolygonRecord {
    std::string fillColor;
    std::string edgeColor;
    int brush = -1; // -2 no fill, -1 the fill colour only, 0 and up a pattern over it
    std::string labelFill;
    std::string labelEdge;
    int fontSize = 0; // em size of the label in pixels
    std::string text; // the label, cp1251
};

// The words of a polygon definition that the preview converts: the brush.
std::span<const ConvertedWord> ConvertedPolygonWords();

// The record of the area object with this key, or nothing when the catalogue lacks the key. A
// house has the house edge colour as its outline, any other area its fill colour. A brush or
// label size that does not read throws PreviewValueError naming the entry whose value holds it;
// the label size is halved for QVGA.
std::optional<TPolygonRecord> ReadPolygonRecord(const EditorState& state, const std::string& key,
                                                bool house);

} // namespace pelvar
