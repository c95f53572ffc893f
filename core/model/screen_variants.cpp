/*
 * Chooses between the VGA and QVGA alternatives of a skin file's values, with UseVGA in the editor
 * state deciding each time. IsSingleVariantFile judges the opened file by one polyline line, and
 * ClearTwoVariantFlags acts on its answer.
 */
#include "core/model/screen_variants.h"

#include "core/model/words.h"

#include <array>

namespace pelvar {

void SelectDefaults(EditorState& state) {
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        entry.DefaultValue = state.UseVGA ? entry.DefaultValueVGA : entry.DefaultValueQVGA;
    }
}

bool IsSingleVariantFile(const EditorState& state) {
    // A negative PolylinesLine, or a header with no line after it, counts as single-variant.
    const size_t first = static_cast<size_t>(state.PolylinesLine + 1);
    if (state.PolylinesLine < 0 || first >= state.SkinLines.size())
        return true;
    const Item& item = state.SkinLines[first];
    const std::string rest = item.parts && item.parts->size() > 1 ? (*item.parts)[1] : "";
    const std::string text = TabsToSpaces(TrimSpaces(item.key + " 0 " + rest), 1);
    // Example for a one-word key: ten words in rest make 12 with the key and "0", so 11 < 12 and
    // the file is single-variant; eleven words give 12 and it is not.
    return CountWords(text, BlankSet) - 1 < 12;
}

void ClearTwoVariantFlags(EditorState& state) {
    if (!IsSingleVariantFile(state))
        return;
    for (TRecItem& entry : state.ItemsForEditing)
        entry.SpecFor11 = false;
}

void SplitTwoVariantValue(EditorState& state, TRecItem& entry) {
    const std::string& value = entry.Values[1];
    // value refers to Values[1], so all three words are taken before the assignment below replaces
    // it. "3 1 2" leaves "3", the separator and "1" for QVGA.
    const std::string common = GetWord(1, value, BlankSet);
    entry.ValueQVGA = GetWord(2, value, BlankSet);
    entry.ValueVGA = GetWord(3, value, BlankSet);
    entry.Values[1] =
        common + state.ParamSeparator + (state.UseVGA ? entry.ValueVGA : entry.ValueQVGA);
}

std::string ComposePolylineVariant11(const EditorState& state, const TDefPolyline11& fields) {
    // The two orders differ only in the pairs 2/3 and 6/7, where VGA takes the second field and
    // QVGA the first.
    static constexpr std::array<int, 10> kVGA = {1, 3, 4, 5, 7, 8, 9, 10, 11, 12};
    static constexpr std::array<int, 10> kQVGA = {1, 2, 4, 5, 6, 8, 9, 10, 11, 12};
    const std::array<int, 10>& order = state.UseVGA ? kVGA : kQVGA;
    std::string value;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0)
            value += state.ParamSeparator;
        value += fields.field[static_cast<size_t>(order[i])];
    }
    return value;
}

} // namespace pelvar
