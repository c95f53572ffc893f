/*
 * Turns the catalogue entry of a line object into the record that painting takes.
 * FillPaintPolyline finds the entry, lets PreviewRow choose the definition, and has it read by the
 * function for the layout of the file's version. Both layout functions fill the same record and
 * hand back the size word unresolved, which is then looked up in the general parameters. The
 * tables of converted words serve the reading here and, through ConvertedPolylineWords, callers
 * that need to know which words can stop a redraw.
 */
#include "core/preview/polyline_record.h"

#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/value_layouts.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace pelvar {

namespace {

// The style index given to an outline that has a colour; the outline's style is not read from the
// definition.
constexpr int kSolid = 2;

using C = PreviewConversion;
// The words are read in this order, so when several do not read, the first one listed is the one
// reported. The positions index the fields of a Polyline12 record and must not be used with the
// other layout.
constexpr ConvertedWord kUnderlayWords[] = {{Polyline12::UnderlayWidth, C::WidthPixels},
                                            {Polyline12::LineWidth, C::WidthPixels},
                                            {Polyline12::Centring, C::Boolean}};
constexpr ConvertedWord kOutlineWords[] = {{Polyline13::FillWidth, C::WidthPixels},
                                           {Polyline13::OutlineWidth, C::WidthPixels},
                                           {Polyline13::Centring, C::Boolean}};

// Only the parameter of the matching size is read, so an unreadable "medium" parameter does not
// stop a line labelled "small". With an empty parameter, "small" gives 24 in version 1.1 and 21
// later.
int SizeOfWord(const EditorState& state, const std::string& word) {
    for (const LabelSize& size : kLabelSizes)
        if (SameText(word, size.word))
            return ParameterPixels(state, LabelSizeParameter(size, state.SkinVersion));
    return kOtherLabelSize;
}

// A definition read: the record without its label size, and the size word that gives it.
struct ReadDefinition {
    TPaintPolyline record;
    std::string sizeWord;
};

// Versions 1.1 and 1.2: underlay, then line, size, label colours, centring.
ReadDefinition FromUnderlayLayout(const EditorState& state, const std::string& key,
                                  const std::string& definition) {
    // The single-variant form of version 1.1 has the words of version 1.2.
    const TDefPolyline12 def = ParsePolyline12("0 " + definition);
    const auto number = ReadConvertedWords(def.field, kUnderlayWords);
    TPaintPolyline r;
    r.Style1 = StyleIndex(def[Polyline12::UnderlayStyle]);
    r.Width1 = DrawnPixels(number[Polyline12::UnderlayWidth]);
    r.Color1 = ColorToHex(def[Polyline12::UnderlayColor]);
    r.Style2 = StyleIndex(def[Polyline12::LineStyle]);
    r.Width2 = DrawnPixels(number[Polyline12::LineWidth]);
    r.Color2 = ColorToHex(def[Polyline12::LineColor]);
    r.LabelFill = ColorToHex(def[Polyline12::LabelFill]);
    r.LabelEdge = ColorToHex(def[Polyline12::LabelEdge]);
    r.CenterLabel = number[Polyline12::Centring] != 0;
    // This layout takes its arrow from the catalogue default and not from the definition. Without
    // one both colours stay empty, which means no arrow.
    if (HasDefaultArrow(state, key)) {
        r.ArrowFill = ColorToHex(GeneralValue(state, GeneralParameter::ArrowFillColor));
        r.ArrowEdge = ColorToHex(GeneralValue(state, GeneralParameter::ArrowEdgeColor));
    }
    return {std::move(r), def[Polyline12::FontSize]};
}

// Versions 1.3 and 1.4: fill, outline, size, label colours, centring, arrow.
ReadDefinition FromOutlineLayout(const std::string& definition) {
    const TDefPolyline13 def = ParsePolyline13("0 " + definition);
    const auto number = ReadConvertedWords(def.field, kOutlineWords);
    TPaintPolyline r;
    r.Style1 = StyleIndex(def[Polyline13::FillStyle]);
    // Kept unsaturated and in 64 bits, so the sum for the second width cannot overflow before
    // DrawnPixels limits it.
    const int64_t fill = number[Polyline13::FillWidth];
    r.Width1 = DrawnPixels(fill);
    r.Color1 = ColorToHex(def[Polyline13::FillColor]);
    r.Color2 = ColorToHex(def[Polyline13::OutlineColor]);
    r.Style2 = SameText(r.Color2, "none") ? 0 : kSolid;
    // The second line lies under the fill and shows on both sides of it, so its width spans the
    // fill and two outlines: fill 3 and outline 1 give 5.
    r.Width2 = DrawnPixels(fill + 2 * int64_t(number[Polyline13::OutlineWidth]));
    r.LabelFill = ColorToHex(def[Polyline13::LabelFill]);
    r.LabelEdge = ColorToHex(def[Polyline13::LabelEdge]);
    r.CenterLabel = number[Polyline13::Centring] != 0;
    // "none" is the arrow colour of a line without arrows, not a colour to draw with.
    if (!SameText(def[Polyline13::ArrowColor], "none"))
        r.ArrowFill = r.ArrowEdge = ColorToHex(def[Polyline13::ArrowColor]);
    return {std::move(r), def[Polyline13::FontSize]};
}

} // namespace

// Versions are written without the dot: 13 stands for 1.3.
bool HasOutlineLayout(int version) {
    return version >= 13;
}

std::span<const ConvertedWord> ConvertedPolylineWords(int version) {
    if (HasOutlineLayout(version))
        return kOutlineWords;
    return kUnderlayWords;
}

int SizeWordPosition(int version) {
    return HasOutlineLayout(version) ? Polyline13::FontSize : Polyline12::FontSize;
}

const PixelParameter& LabelSizeParameter(const LabelSize& size, int version) {
    return version == 11 ? size.version11 : size.later;
}

// Before version 1.4 the result is row 1 even when it is empty; in 1.4 it is the filled rows in
// ascending order, possibly none. A row other than 0 that PreviewRow picks is among them, and a
// change to one function must keep that true for the other.
std::vector<int> DrawnRows(const EditorState& state, const TRecItem& entry) {
    if (state.SkinVersion != 14)
        return {1};
    std::vector<int> rows;
    for (int row = 1; row <= kValueCount; ++row)
        if (!entry.Values[size_t(row)].empty())
            rows.push_back(row);
    return rows;
}

int PreviewRow(const EditorState& state, const TRecItem& entry) {
    if (state.SkinVersion != 14)
        return 1;
    // The clamp keeps the first index inside the rows, whatever scale the state holds.
    const int scale = std::clamp(state.PreviewScale, 1, kValueCount);
    for (int row = scale; row <= kValueCount; ++row)
        if (!entry.Values[size_t(row)].empty())
            return row;
    // Reached when no row from the scale upwards is filled: with rows 5 and 12 filled, scale 20
    // goes down to 12, while scale 8 has already gone up to 12.
    for (int row = scale - 1; row >= 1; --row)
        if (!entry.Values[size_t(row)].empty())
            return row;
    return 0;
}

std::optional<TPaintPolyline> FillPaintPolyline(const EditorState& state, const std::string& key) {
    const int index = FindEntryByKey(state, key);
    if (index == 0)
        return std::nullopt;
    const TRecItem& entry = state.ItemsForEditing[size_t(index)];
    const int row = PreviewRow(state, entry);
    if (row == 0)
        return std::nullopt;
    const std::string& definition = entry.Values[size_t(row)];
    // Any conversion error raised while the definition is read leaves here as a PreviewValueError
    // with this entry and row.
    ReadDefinition read = ReadEntryWords(index, row, [&] {
        return HasOutlineLayout(state.SkinVersion) ? FromOutlineLayout(definition)
                                                   : FromUnderlayLayout(state, key, definition);
    });
    TPaintPolyline r = std::move(read.record);
    // Looked up after ReadEntryWords has returned: inside it, an error in the size parameter would
    // be caught and reported again as an error of this polyline's row.
    r.FontSize = SizeOfWord(state, read.sizeWord);
    // Halving follows the saturation and drops the fraction, so 21 becomes 10.
    if (!state.UseVGA)
        r.FontSize /= 2;
    // Must follow the layout: in the outline layout the second width includes the fill, and drawn
    // on top it would cover the first line.
    r.SecondUnder = HasOutlineLayout(state.SkinVersion);
    r.Caption = entry.NAME;
    r.ArrowAfterLabel = true;
    return r;
}

bool HasDefaultArrow(const EditorState& state, const std::string& key) {
    const int index = FindEntryByKey(state, key);
    if (index == 0)
        return false;
    const TRecItem& entry = state.ItemsForEditing[size_t(index)];
    const std::string& fallback = state.UseVGA ? entry.DefaultValueVGA : entry.DefaultValueQVGA;
    // Catalogue defaults of polylines have the outline layout in every version.
    return !ParsePolyline13("0 " + fallback)[Polyline13::ArrowColor].empty();
}

} // namespace pelvar
