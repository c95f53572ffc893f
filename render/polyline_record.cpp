/*
 * Turns a skin entry into the record a line object is painted from. FillPaintPolyline finds the
 * entry, PreviewRow picks the definition to show, and the skin version decides which of two word
 * layouts reads it. Both readers fill the same record but hand the size word back separately,
 * because SizeOfWord turns it into pixels through font parameters. An index or row of 0 means
 * nothing was found, so real ones start at 1.
 */
#include "render/polyline_record.h"

#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "render/preview_values.h"

#include <algorithm>
#include <cstdint>

namespace pelvar {

namespace {

constexpr int kSolid = 2;

// The size table: the size word's font parameter, or its default size.
int SizeOfWord(const EditorState& state, const std::string& word) {
    // Any word besides small and medium, an empty one too, gives 27 without reading a parameter.
    const bool v11 = state.SkinVersion == 11;
    if (SameText(word, "small"))
        return v11 ? ParameterPixels(state, "SmallLabelFont", 24)
                   : ParameterPixels(state, "SmallPolylineFont", 21);
    if (SameText(word, "medium"))
        return v11 ? ParameterPixels(state, "MediumLabelFont", 27)
                   : ParameterPixels(state, "MediumPolylineFont", 27);
    return 27;
}

// The words of versions 1.1 and 1.2: underlay, then line, size, label colours, centring.
TPaintPolyline FromUnderlayLayout(const EditorState& state, const std::string& key,
                                  const std::string& definition, std::string& sizeWord) {
    // The single-variant form of version 1.1 has the ten words of version 1.2.
    const TDefPolyline12 def = ParsePolyline12("0 " + definition);
    const auto& word = def.field;
    TPaintPolyline r;
    r.Style1 = StyleIndex(word[1]);
    r.Width1 = DrawnPixels(ReadWidthPixels(word[2]));
    r.Color1 = ColorToHex(word[3]);
    r.Style2 = StyleIndex(word[4]);
    r.Width2 = DrawnPixels(ReadWidthPixels(word[5]));
    r.Color2 = ColorToHex(word[6]);
    sizeWord = word[7];
    r.LabelFill = ColorToHex(word[8]);
    r.LabelEdge = ColorToHex(word[9]);
    r.CenterLabel = ReadBoolean(word[10]);
    // This layout has no arrow word: the entry's default tells whether there is an arrow, and
    // general parameters give its colours.
    if (HasDefaultArrow(state, key)) {
        r.ArrowFill = ColorToHex(GeneralValue(state, "ArrowFillColor"));
        r.ArrowEdge = ColorToHex(GeneralValue(state, "ArrowEdgeColor"));
    }
    return r;
}

// The words of versions 1.3 and 1.4: fill, outline, size, label colours, centring, arrow.
TPaintPolyline FromOutlineLayout(const std::string& definition, std::string& sizeWord) {
    const TDefPolyline13 def = ParsePolyline13("0 " + definition);
    TPaintPolyline r;
    r.Style1 = StyleIndex(def.field[1]);
    const int64_t fill = ReadWidthPixels(def.field[2]);
    r.Width1 = DrawnPixels(fill);
    r.Color1 = ColorToHex(def.field[3]);
    r.Color2 = ColorToHex(def.field[5]);
    // The outline has no style word here, so it is solid unless its colour is none; its width word
    // is read in either case.
    r.Style2 = SameText(r.Color2, "none") ? 0 : kSolid;
    // The outline shows on both sides of the fill: fill 5 and outline 2 give 9. The sum is taken
    // in 64 bits and limited by DrawnPixels afterwards.
    r.Width2 = DrawnPixels(fill + 2 * int64_t(ReadWidthPixels(def.field[4])));
    sizeWord = def.field[6];
    r.LabelFill = ColorToHex(def.field[7]);
    r.LabelEdge = ColorToHex(def.field[8]);
    r.CenterLabel = ReadBoolean(def.field[9]);
    // "none" is the arrow colour of a line without arrows, not a colour to draw with.
    if (!SameText(def.field[10], "none"))
        r.ArrowFill = r.ArrowEdge = ColorToHex(def.field[10]);
    return r;
}

} // namespace

int PreviewRow(const EditorState& state, const TRecItem& entry) {
    if (state.SkinVersion != 14)
        return entry.Values[1].empty() ? 0 : 1;
    // Clamping keeps the start within the rows. Rows above it win however far away they are: at
    // scale 5 with rows 4 and 20 filled, the result is 20.
    const int scale = std::clamp(state.PreviewScale, 1, kValueCount);
    for (int row = scale; row <= kValueCount; ++row)
        if (!entry.Values[size_t(row)].empty())
            return row;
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
    std::string sizeWord;
    // ReadEntryWords gets the index and row so that a word that does not read is reported against
    // this entry. The reader also fills sizeWord, so SizeOfWord has to come after it.
    TPaintPolyline r = ReadEntryWords(index, row, [&] {
        return state.SkinVersion == 11 || state.SkinVersion == 12
                   ? FromUnderlayLayout(state, key, definition, sizeWord)
                   : FromOutlineLayout(definition, sizeWord);
    });
    r.FontSize = SizeOfWord(state, sizeWord);
    // Halved with the remainder dropped: 27 becomes 13.
    if (!state.UseVGA)
        r.FontSize /= 2;
    r.SecondUnder = state.SkinVersion == 13 || state.SkinVersion == 14;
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
    // The default is read in the outline layout even though FromUnderlayLayout asks, because word
    // 10 there is the arrow colour.
    return !ParsePolyline13("0 " + fallback).field[10].empty();
}

} // namespace pelvar
