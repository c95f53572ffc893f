#include "core/writing/convert_12_to_13.h"

#include "core/model/entry_ranges.h"
#include "core/model/errors.h"
#include "core/model/item_text.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"
#include "core/model/words.h"
#include "core/writing/conversion_tables.h"
#include "core/writing/polyline_window.h"
#include "core/writing/version_line.h"
#include "core/writing/written_values.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace pelvar {
namespace {

// Polyline entries as this conversion finds them: between the first entries named exactly
// "polylines" and "points", entry 1 standing in for a missing one.
struct PolylineEntries {
    int first = 1;
    int last = 1;
};

PolylineEntries FindPolylineEntries(const EditorState& state) {
    PolylineEntries range;
    bool opened = false;
    bool closed = false;
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const std::string& name = state.ItemsForEditing[static_cast<size_t>(i)].NAME;
        if (!opened && name == kPolylinesEntry) {
            range.first = i + 1;
            opened = true;
        } else if (!closed && name == kPointsEntry) {
            range.last = i - 1;
            closed = true;
        }
    }
    return range;
}

// The first polyline entry of that name; leading spaces of an inserted item's key are ignored.
const TRecItem* FindPolylineEntry(const EditorState& state, const PolylineEntries& range,
                                  std::string_view key) {
    const std::string name = TrimLeftSpaces(key);
    for (int i = range.first; i <= range.last; ++i)
        if (state.ItemsForEditing[static_cast<size_t>(i)].NAME == name)
            return &state.ItemsForEditing[static_cast<size_t>(i)];
    return nullptr;
}

// The entry's default for the chosen screen variant, read as a version-1.3 definition.
TDefPolyline13 DefaultDefinition(const EditorState& state, const TRecItem& entry) {
    return ParsePolyline13("0 " + (state.UseVGA ? entry.DefaultValueVGA : entry.DefaultValueQVGA));
}

int32_t WidthInPixels(const Item& item, const std::string& word) {
    if (const auto value = ConvertedWidthPixels(word))
        return *value;
    throw PelvarError("Линию \"" + Cp1251ToUtf8(TrimLeftSpaces(item.Key())) +
                      "\" нельзя преобразовать в версию 1.3: \"" + Cp1251ToUtf8(word) + "\" " +
                      std::string(kNotAnInteger) + ".");
}

void AddIfNotBlank(std::vector<std::string>& words, const std::string& word) {
    if (!TrimSpaces(word).empty())
        words.push_back(word);
}

bool IsNoLineStyle(const std::string& style) {
    return SameText(style, "none") || SameText(style, "null");
}

// The 1.2 line becomes the 1.3 fill and the underlay its outline, half the difference of the two
// widths on either side; an underlay that is not drawn gives an outline without colour.
std::string ConvertedPolyline(const EditorState& state, const PolylineEntries& range,
                              const Item& item) {
    const std::string text = ValueText(item);
    const TDefPolyline12 p = ParsePolyline12("0 " + ValuePart(text));
    std::array<int64_t, Polyline12::kWords + 1> pixels{};
    for (const Polyline12::Word width : kConvertedWidths)
        pixels[width] = WidthInPixels(item, p[width]);
    const int64_t underlay = pixels[Polyline12::UnderlayWidth];
    const int64_t line = pixels[Polyline12::LineWidth];
    TDefPolyline13 d;
    d[Polyline13::FillStyle] = p[Polyline12::LineStyle];
    d[Polyline13::FillWidth] = p[Polyline12::LineWidth];
    d[Polyline13::FillColor] = p[Polyline12::LineColor];
    d[Polyline13::OutlineWidth] = std::to_string((underlay - line) / 2);
    d[Polyline13::OutlineColor] =
        IsNoLineStyle(p[Polyline12::UnderlayStyle]) ? "none" : p[Polyline12::UnderlayColor];
    d[Polyline13::FontSize] = p[Polyline12::FontSize];
    d[Polyline13::LabelFill] = p[Polyline12::LabelFill];
    d[Polyline13::LabelEdge] = p[Polyline12::LabelEdge];
    d[Polyline13::Centring] = p[Polyline12::Centring];
    std::vector<std::string> words(d.field.begin() + 1, d.field.begin() + Polyline13::ArrowColor);
    if (const TRecItem* entry = FindPolylineEntry(state, range, item.Key())) {
        const TDefPolyline13 defaults = DefaultDefinition(state, *entry);
        AddIfNotBlank(words, defaults[Polyline13::ArrowColor]);
        AddIfNotBlank(words, defaults[Polyline13::Scale]);
    }
    return JoinWords(words, state.ParamSeparator) + CommentSuffix(state, CommentPart(text));
}

void ConvertPolylines(EditorState& state, const ItemWindow& window) {
    const PolylineEntries range = FindPolylineEntries(state);
    for (size_t i = window.begin; i < window.end; ++i) {
        Item& item = state.OutputLines[i];
        if (HasValueText(item))
            SetValueText(item, ConvertedPolyline(state, range, item));
    }
}

// Where a word of a new object comes from: the word of source parameter `source` (kWholeValue: all
// of its value), read as a colour and width value. The default's own word stands wherever no slot
// names the word.
constexpr int kWholeValue = 0;
struct Slot {
    Polyline13::Word target;
    int source;
    int word;
};

constexpr Slot kTrackSlots[] = {{Polyline13::FillColor, 0, kWholeValue}};
// Sources: first and second colour parameter; the second gives the fill, the first the outline.
constexpr Slot kRouteSlots[] = {{Polyline13::FillWidth, 1, ColorWidth::Width},
                                {Polyline13::FillColor, 1, ColorWidth::Color},
                                {Polyline13::OutlineWidth, 0, ColorWidth::Width},
                                {Polyline13::OutlineColor, 0, ColorWidth::Color}};
// Sources: border, jam, arrow; the arrow takes the place of the default's arrow colour.
constexpr Slot kJamSlots[] = {{Polyline13::FillWidth, 1, ColorWidth::Width},
                              {Polyline13::FillColor, 1, ColorWidth::Color},
                              {Polyline13::OutlineWidth, 0, ColorWidth::Width},
                              {Polyline13::OutlineColor, 0, ColorWidth::Color},
                              {Polyline13::ArrowColor, 2, kWholeValue}};

struct NewObject {
    std::string_view code;
    std::span<const Slot> slots;
    std::array<std::string_view, 3> sources;
};

constexpr std::array<NewObject, 7> kNewObjects = {{
    {"120", kTrackSlots, {"TrackColor"}},
    {"111", kRouteSlots, {"ActiveRouteColor1", "ActiveRouteColor2"}},
    {"110", kRouteSlots, {"ManualRouteColor1", "ManualRouteColor2"}},
    {"103", kJamSlots, {"BorderJamNo", "JamNo", "ArrowJamNo"}},
    {"102", kJamSlots, {"BorderJamLow", "JamLow", "ArrowJamLow"}},
    {"101", kJamSlots, {"BorderJamMiddle", "JamMiddle", "ArrowJamMiddle"}},
    {"100", kJamSlots, {"BorderJamHigh", "JamHigh", "ArrowJamHigh"}},
}};

// The value of a source parameter from the general part (items 0 to s); empty when absent.
std::string SourceValue(const ItemList& lines, std::string_view name, size_t s) {
    if (name.empty())
        return {};
    const int i = FindKey(lines, name, 0, s + 1);
    return i < 0 ? std::string() : ValuePart(ValueText(lines[static_cast<size_t>(i)]));
}

// A word the file does not give keeps the default's word, so the definition never loses a place;
// the arrow colour and the scale are written only where they are not blank.
std::string NewObjectValue(const EditorState& state, const NewObject& object, TDefPolyline13 d,
                           size_t s) {
    std::array<std::string, 3> values;
    for (size_t k = 0; k < values.size(); ++k)
        values[k] = SourceValue(state.OutputLines, object.sources[k], s);
    for (const Slot& slot : object.slots) {
        const std::string& value = values[static_cast<size_t>(slot.source)];
        std::string word = slot.word == kWholeValue ? value : GetWord(slot.word, value, BlankSet);
        if (!word.empty())
            d[slot.target] = std::move(word);
    }
    std::vector<std::string> words(d.field.begin() + 1, d.field.begin() + Polyline13::ArrowColor);
    AddIfNotBlank(words, d[Polyline13::ArrowColor]);
    AddIfNotBlank(words, d[Polyline13::Scale]);
    return JoinWords(words, state.ParamSeparator);
}

const TRecItem* FindEntryExactly(const EditorState& state, const PolylineEntries& range,
                                 std::string_view code) {
    for (int i = range.first; i <= range.last; ++i)
        if (state.ItemsForEditing[static_cast<size_t>(i)].NAME == code)
            return &state.ItemsForEditing[static_cast<size_t>(i)];
    return nullptr;
}

// Inserts the seven objects before the POINTS header. An object without a catalogue entry has no
// default to complete it: it is left out, and its source parameters stay in the file so that
// nothing the user set is lost. Returns the names of those parameters.
std::vector<std::string_view> InsertNewObjects(EditorState& state, const ItemWindow& window) {
    const PolylineEntries range = FindPolylineEntries(state);
    std::vector<std::string_view> kept;
    for (const NewObject& object : kNewObjects) {
        const TRecItem* entry = FindEntryExactly(state, range, object.code);
        if (!entry) {
            kept.insert(kept.end(), object.sources.begin(), object.sources.end());
            continue;
        }
        const std::string value =
            NewObjectValue(state, object, DefaultDefinition(state, *entry), window.begin);
        state.OutputLines.insert(state.OutputLines.begin() +
                                     static_cast<std::ptrdiff_t>(window.end),
                                 Item(object.code, {"0", value}));
    }
    return kept;
}

} // namespace

std::optional<int32_t> ConvertedWidthPixels(std::string_view word) {
    return ParseDecimal(SplitWidth(word).pixels);
}

void Convert12To13(EditorState& state) {
    SetVersionLine(state.OutputLines, "1.2", "1.3");
    const ItemWindow window = PolylineWindow(state.OutputLines);
    ConvertPolylines(state, window);
    const std::vector<std::string_view> kept = InsertNewObjects(state, window);
    for (std::string_view key : MovedKeys13)
        if (std::find(kept.begin(), kept.end(), key) == kept.end())
            RemoveFirstKey(state.OutputLines, key);
}

std::vector<std::string_view> NewPolylineCodes13() {
    std::vector<std::string_view> codes;
    for (const NewObject& object : kNewObjects)
        codes.push_back(object.code);
    return codes;
}

} // namespace pelvar
