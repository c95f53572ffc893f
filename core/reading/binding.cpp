#include "core/reading/binding.h"

#include "core/model/errors.h"
#include "core/model/item_text.h"
#include "core/model/message_place.h"
#include "core/model/scale_rows.h"
#include "core/model/screen_variants.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pelvar {
namespace {

// The entries and the SkinLines items of one section, both inclusive.
struct SectionRange {
    int firstEntry = 2;
    int lastEntry = kCatalogueSize - 1;
    int firstLine = 0;
    int lastLine = -1;
    std::string header; // Values[1] of the section's header entry
};

SectionRange FindRange(const EditorState& state, std::string_view opening, std::string_view closing,
                       int firstLine, int lastLine) {
    SectionRange range;
    range.firstLine = firstLine;
    range.lastLine = lastLine;
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        if (SameText(entry.NAME, opening)) {
            range.firstEntry = i + 1;
            range.firstLine = entry.LineIndex + 1;
            range.header = entry.Values[1];
        } else if (SameText(entry.NAME, closing)) {
            range.lastEntry = i - 1;
            range.lastLine = entry.LineIndex - 1;
        }
    }
    // Entries past the catalogue's end and lines past the list's end take no part.
    range.lastEntry = std::min(range.lastEntry, count);
    range.firstLine = std::max(range.firstLine, 0);
    range.lastLine = std::min(range.lastLine, static_cast<int>(state.SkinLines.size()) - 1);
    return range;
}

// For each of the entries, the first item of [firstLine, lastLine] of SkinLines named by its NAME;
// -1 when there is none.
std::vector<int> FindItems(const EditorState& state, const std::vector<int>& entries, int firstLine,
                           int lastLine) {
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (int i : entries)
        names.push_back(state.ItemsForEditing[static_cast<size_t>(i)].NAME);
    if (lastLine < firstLine)
        return std::vector<int>(entries.size(), -1);
    return FindKeys(state.SkinLines, names, static_cast<size_t>(firstLine),
                    static_cast<size_t>(lastLine) + 1);
}

std::vector<int> EntriesBetween(int first, int last) {
    std::vector<int> entries;
    for (int i = first; i <= last; ++i)
        entries.push_back(i);
    return entries;
}

// Element k of an item's parts: the rest of one of its lines; empty when it has none.
std::string LineRest(const Item& item, size_t k) {
    return k < item.PartCount() ? std::string(item.Part(k)) : std::string();
}

size_t LineRestCount(const Item& item) {
    return item.HasParts() ? item.PartCount() - 1 : 0;
}

// valueIndex is the element of Values that takes the definition.
void MarkAbsent(TRecItem& entry, std::string value, int valueIndex = 1) {
    entry.Values[static_cast<size_t>(valueIndex)] = std::move(value);
    entry.LineIndex = -1;
    entry.Comment = AbsentObjectComment();
}

// The definitions of an absent polyline: solid lines one pixel wide in colour h, medium caption in
// black on white, not centred.
std::string AbsentPolyline12(const std::string& h, const std::string& sep) {
    TDefPolyline12 d;
    d[Polyline12::UnderlayStyle] = "solid";
    d[Polyline12::UnderlayWidth] = "1";
    d[Polyline12::UnderlayColor] = h;
    d[Polyline12::LineStyle] = "solid";
    d[Polyline12::LineWidth] = "1";
    d[Polyline12::LineColor] = h;
    d[Polyline12::FontSize] = "medium";
    d[Polyline12::LabelFill] = "black";
    d[Polyline12::LabelEdge] = "white";
    d[Polyline12::Centring] = "false";
    return JoinFields(d, Polyline12::kWords, sep);
}

std::string AbsentPolyline13(const std::string& h, const std::string& sep) {
    TDefPolyline13 d;
    d[Polyline13::FillStyle] = "solid";
    d[Polyline13::FillWidth] = "1";
    d[Polyline13::FillColor] = h;
    d[Polyline13::OutlineWidth] = "1";
    d[Polyline13::OutlineColor] = h;
    d[Polyline13::FontSize] = "medium";
    d[Polyline13::LabelFill] = "black";
    d[Polyline13::LabelEdge] = "white";
    d[Polyline13::Centring] = "false";
    return JoinFields(d, Polyline13::Centring, sep);
}

// An absent polygon: the default brush, colour h, caption in black on white.
std::string AbsentPolygon(const std::string& h, const std::string& sep) {
    TDefPolygon12 d;
    d[Polygon12::Brush] = "-1";
    d[Polygon12::Color] = h;
    d[Polygon12::LabelFill] = "black";
    d[Polygon12::LabelEdge] = "white";
    return JoinFields(d, Polygon12::kWords, sep);
}

// The Values row of a definition line's scale word. A word that is no integer or no row ends the
// command with a message naming the file, the line and the word.
int ScaleRow(const EditorState& state, const Item& item, const std::string& rest,
             const std::string& word) {
    const std::optional<int32_t> row = ParseInteger(word);
    if (row && *row >= 1 && *row <= kValueCount)
        return *row;
    const std::string what =
        row ? "номер масштаба " + std::to_string(*row) + " вне допустимых пределов от 1 до " +
                  std::to_string(kValueCount)
            : "номер масштаба \"" + Cp1251ToUtf8(word) + "\" " + std::string(kNotAnInteger);
    throw PelvarError(FileSentence(state.OpenFileName,
                                   "у линии \"" + Cp1251ToUtf8(item.Key()) + "\" в строке \"" +
                                       Cp1251ToUtf8(std::string(item.Key()) + " 0 " + rest) +
                                       "\" " + what));
}

void BindPolyline11(const EditorState& state, TRecItem& entry, const std::string& v) {
    const TDefPolyline11 def = ParsePolyline11("0 " + v, entry.SpecFor11);
    const std::string& sep = state.ParamSeparator;
    entry.Values[1] = ComposePolylineVariant11(state, def);
    entry.ValueQVGA = VariantWidthsText(def, false, sep);
    entry.ValueVGA = VariantWidthsText(def, true, sep);
}

// Each definition line fills the row of its scale number, the later of two lines for one row
// winning, and keeps its comment beside it; the highest row's comment is the entry's.
void BindPolyline14(const EditorState& state, TRecItem& entry, const Item& item) {
    for (size_t k = 1; k <= LineRestCount(item); ++k) {
        const std::string rest = LineRest(item, k);
        const TDefPolyline13 def = ParsePolyline13("0 " + ValuePart(rest));
        // A line without words defines nothing, whatever the separator joining the fields.
        const bool blank = def[Polyline13::FillStyle].empty();
        const std::string d =
            blank ? std::string()
                  : TrimRightSpaces(JoinFields(def, Polyline13::kWords, state.ParamSeparator));
        const std::string& scale = def[Polyline13::Scale];
        const size_t row =
            static_cast<size_t>(scale.empty() ? kValueCount : ScaleRow(state, item, rest, scale));
        entry.Values[row] = d;
        entry.RowComments[row] = CommentPart(rest);
    }
    const size_t last = static_cast<size_t>(LastScaleRow(entry));
    entry.Comment = std::exchange(entry.RowComments[last], {});
}

void BindFoundPolyline(const EditorState& state, TRecItem& entry, const Item& item) {
    const std::string rest = LineRest(item, 1);
    const std::string v = ValuePart(rest);
    const std::string& sep = state.ParamSeparator;
    entry.Comment = CommentPart(rest);
    switch (state.SkinVersion) {
    case 11:
        BindPolyline11(state, entry, v);
        break;
    case 12:
        entry.Values[1] = JoinFields(ParsePolyline12("0 " + v), Polyline12::kWords, sep);
        break;
    case 13:
        entry.Values[1] =
            TrimRightSpaces(JoinFields(ParsePolyline13("0 " + v), Polyline13::kWords, sep));
        break;
    default:
        BindPolyline14(state, entry, item);
        break;
    }
}

// The colour of an absent object's definition: the section header's value. Headers mostly have
// none, which would shift every later word into the wrong place; the object's own default colour
// (word colorWord of its default) stands in then, or black.
std::string AbsentColor(const TRecItem& entry, const std::string& header, int colorWord) {
    if (CountWords(header, BlankSet) > 0)
        return header;
    const std::string color = GetWord(colorWord, entry.DefaultValue, BlankSet);
    return IsValidColor(color) ? color : "black";
}

void BindAbsentPolyline(const EditorState& state, TRecItem& entry, const std::string& header) {
    const std::string& sep = state.ParamSeparator;
    // Catalogue defaults of polylines have the 1.3 layout.
    const std::string h = AbsentColor(entry, header, Polyline13::FillColor);
    if (state.SkinVersion == 11 || state.SkinVersion == 12) {
        MarkAbsent(entry, AbsentPolyline12(h, sep));
        if (state.SkinVersion == 11) {
            entry.ValueQVGA = "1" + sep + "1";
            entry.ValueVGA = "1" + sep + "1";
        }
    } else {
        // A 1.4 definition without scale number belongs to the default row, so the scale list
        // shows it checked and the file gets the rows the list shows.
        MarkAbsent(entry, AbsentPolyline13(h, sep), state.SkinVersion == 14 ? kValueCount : 1);
    }
}

} // namespace

const std::string& AbsentObjectComment() {
    static const std::string comment = Utf8ToCp1251("В исходном файле значения не было");
    return comment;
}

void BindGenericEntries(EditorState& state) {
    const int count = CatalogueCount(state);
    std::vector<int> entries;
    for (int i = 1; i <= count; ++i)
        if (!state.ItemsForEditing[static_cast<size_t>(i)].SpecialLoad)
            entries.push_back(i);
    const int lastLine = static_cast<int>(state.SkinLines.size()) - 1;
    const std::vector<int> items = FindItems(state, entries, 0, lastLine);
    for (size_t e = 0; e < entries.size(); ++e) {
        const int j = items[e];
        if (j < 0)
            continue;
        TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(entries[e])];
        const std::string rest = LineRest(state.SkinLines[static_cast<size_t>(j)], 1);
        entry.LineIndex = j;
        entry.Values[1] = ValuePart(rest);
        entry.Comment = CommentPart(rest);
        if (entry.SpecFor11)
            SplitTwoVariantValue(state, entry);
    }
}

void BindPolygonEntries(EditorState& state) {
    const SectionRange range =
        FindRange(state, "POLYGONS", "POLYLINES", state.PolygonsLine, state.PointsLine - 1);
    const std::string& sep = state.ParamSeparator;
    const std::vector<int> entries = EntriesBetween(range.firstEntry, range.lastEntry);
    const std::vector<int> items = FindItems(state, entries, range.firstLine, range.lastLine);
    for (size_t e = 0; e < entries.size(); ++e) {
        TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(entries[e])];
        const int j = items[e];
        if (j < 0) {
            const std::string h = AbsentColor(entry, range.header, Polygon12::Color);
            MarkAbsent(entry, AbsentPolygon(h, sep));
            continue;
        }
        const std::string rest = LineRest(state.SkinLines[static_cast<size_t>(j)], 1);
        entry.Values[1] =
            JoinFields(ParsePolygon12("0 " + ValuePart(rest)), Polygon12::kWords, sep);
        entry.LineIndex = j;
        entry.Comment = CommentPart(rest);
    }
}

void BindPolylineEntries(EditorState& state) {
    const SectionRange range =
        FindRange(state, "POLYLINES", "POINTS", state.PolylinesLine, state.PointsLine);
    const std::vector<int> entries = EntriesBetween(range.firstEntry, range.lastEntry);
    const std::vector<int> items = FindItems(state, entries, range.firstLine, range.lastLine);
    for (size_t e = 0; e < entries.size(); ++e) {
        TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(entries[e])];
        const int j = items[e];
        if (j < 0) {
            BindAbsentPolyline(state, entry, range.header);
            continue;
        }
        BindFoundPolyline(state, entry, state.SkinLines[static_cast<size_t>(j)]);
        entry.LineIndex = j;
    }
}

} // namespace pelvar
