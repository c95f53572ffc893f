/*
 * Picks the QVGA or VGA side of defaults and polyline values by UseVGA, and judges from the first
 * polyline line whether a file holds two variants at all. ClearTwoVariantFlags acts on that
 * judgement. SplitTwoVariantValue stores both alternatives before it narrows Values[1] to the
 * chosen text.
 */
#include "core/model/screen_variants.h"

#include "core/model/item_text.h"
#include "core/model/words.h"

namespace pelvar {

void SelectDefaults(EditorState& state) {
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        entry.DefaultValue = state.UseVGA ? entry.DefaultValueVGA : entry.DefaultValueQVGA;
    }
}

bool IsSingleVariantFile(const EditorState& state) {
    const size_t first = static_cast<size_t>(state.PolylinesLine + 1);
    // A PolylinesLine of -1 would make first 0, an ordinary line, so the sign is tested as well.
    // With no polyline line to count, the file passes as single-variant.
    if (state.PolylinesLine < 0 || first >= state.SkinLines.size())
        return true;
    const Item& item = state.SkinLines[first];
    // A ten-word definition gives twelve words here, and 12 - 2 = 10 is what
    // IsTwoVariantDefinition judges.
    const std::string text =
        TabsToSpaces(TrimSpaces(std::string(item.Key()) + " 0 " + ValueText(item)), 1);
    // The code and "0" come before the definition.
    return !IsTwoVariantDefinition(CountWords(text, BlankSet) - 2);
}

void ClearTwoVariantFlags(EditorState& state) {
    if (!IsSingleVariantFile(state))
        return;
    for (TRecItem& entry : state.ItemsForEditing)
        entry.SpecFor11 = false;
}

void SplitTwoVariantValue(EditorState& state, TRecItem& entry) {
    const std::string value = entry.Values[1];
    entry.ValueQVGA = GetWord(TwoVariantValue::QvgaAlternative, value, BlankSet);
    entry.ValueVGA = GetWord(TwoVariantValue::VgaAlternative, value, BlankSet);
    entry.Values[1] = ChosenVariantText(value, state.UseVGA, state.ParamSeparator);
}

std::string ComposePolylineVariant11(const EditorState& state, const TDefPolyline11& fields) {
    return JoinFields(ChosenVariant(fields, state.UseVGA), Polyline12::kWords,
                      state.ParamSeparator);
}

} // namespace pelvar
