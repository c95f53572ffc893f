#include "core/checking/conversion_findings.h"

#include "core/model/editor_kind_numbers.h"
#include "core/model/item_text.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"
#include "core/writing/convert_11_to_12.h"
#include "core/writing/convert_12_to_13.h"
#include "core/writing/polyline_window.h"
#include "core/writing/written_values.h"

#include <string>
#include <unordered_map>

namespace pelvar {

namespace {

// The first polyline item of each key in the checked model, where the line numbers come from:
// one table rather than a search of the section for each polyline.
std::unordered_map<std::string, int> PolylineItems(const EditorState& state) {
    std::unordered_map<std::string, int> items;
    for (int i = state.PolylinesLine + 1; i < state.PointsLine; ++i)
        items.emplace(state.SkinLines[static_cast<size_t>(i)].Key(), i);
    return items;
}

void CheckPolyline(CheckedSkin& skin, const Item& item,
                   const std::unordered_map<std::string, int>& items) {
    const TDefPolyline12 p = ParsePolyline12("0 " + ValuePart(ValueText(item)));
    const auto found = items.find(std::string(item.Key()));
    const int line = skin.Line(found != items.end() ? found->second : -1);
    const std::span<const WordSlot> layout = ValueLayout(EditorKindNumber::Polyline12);
    for (const Polyline12::Word width : kConvertedWidths) {
        const std::string& word = p[width];
        if (!ConvertedWidthPixels(word))
            skin.Add(line, Cp1251ToUtf8(item.Key()), Severity::Error,
                     "преобразование в версию 1.3 остановится: " +
                         NotIntegerText(std::string(layout[static_cast<size_t>(width - 1)].role),
                                        width, word));
    }
}

} // namespace

void CheckConversion(CheckedSkin& skin) {
    const EditorState& state = skin.State();
    if (state.SkinVersion != 11 && state.SkinVersion != 12)
        return;
    // The polylines as "Сохранить как" writes them and, for 1.1, converts them to 1.2 first.
    ItemList lines = WrittenPolylines(state);
    if (state.SkinVersion == 11)
        ReducePolylineVariants(state, lines);
    const ItemWindow window = PolylineWindow(lines);
    const std::unordered_map<std::string, int> items = PolylineItems(state);
    for (size_t i = window.begin; i < window.end; ++i)
        if (HasValueText(lines[i]))
            CheckPolyline(skin, lines[i], items);
}

} // namespace pelvar
