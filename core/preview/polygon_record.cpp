/*
 * Builds the paint record of one area object. The label size comes from a general parameter, the
 * brush and colours from the definition in the entry's first row, and the outline of a house from
 * a general parameter again.
 */
#include "core/preview/polygon_record.h"

#include "core/model/value_grammar.h"
#include "core/model/value_layouts.h"

namespace pelvar {

namespace {

constexpr ConvertedWord kPolygonWords[] = {{Polygon12::Brush, PreviewConversion::Integer}};

} // namespace

std::span<const ConvertedWord> ConvertedPolygonWords() {
    return kPolygonWords;
}

std::optional<TPolygonRecord> ReadPolygonRecord(const EditorState& state, const std::string& key,
                                                bool house) {
    const int index = FindEntryByKey(state, key);
    if (index == 0)
        return std::nullopt;
    const TRecItem& entry = state.ItemsForEditing[size_t(index)];
    TPolygonRecord look;
    // Read outside ReadEntryWords, so an unreadable size is reported against the parameter's entry
    // and not against this one.
    look.fontSize = ParameterPixels(state, kPolygonLabelFont);
    if (!state.UseVGA)
        look.fontSize /= 2;
    const TDefPolygon12 def = ParsePolygon12("0 " + entry.Values[1]);
    const auto number =
        ReadEntryWords(index, 1, [&def] { return ReadConvertedWords(def.field, kPolygonWords); });
    // Only the positions listed in kPolygonWords are filled in number; the others stay 0.
    look.brush = number[Polygon12::Brush];
    look.fillColor = ColorToHex(def[Polygon12::Color]);
    look.labelFill = ColorToHex(def[Polygon12::LabelFill]);
    look.labelEdge = ColorToHex(def[Polygon12::LabelEdge]);
    look.edgeColor =
        house ? ColorToHex(GeneralValue(state, GeneralParameter::HouseEdgeColor)) : look.fillColor;
    look.text = entry.NAME;
    return look;
}

} // namespace pelvar
