/*
 * Finds the picker item for the shown polygon's brush after a list rebuild, reading the entry
 * without changing it.
 */
#include "core/editing/brush_reselect.h"

#include "core/editing/brush_warning.h"
#include "core/editing/shown_entry.h"
#include "core/editing/word_text.h"
#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/value_layouts.h"
#include "core/model/words.h"

#include <optional>

namespace pelvar {

BrushReselection ReselectBrush(const EditorState& state, int currentItem, int brushItemCount) {
    const TRecItem* entry = ShownEntry(state, currentItem);
    if (!entry)
        return {};
    const std::string brush = Word(Polygon12::Brush, TrimSpaces(entry->Values[1]));
    const std::optional<int32_t> value = ParseInteger(brush);
    const int largest = LargestBrush(brushItemCount);
    if (!value || *value < -2)
        return {};
    // Items run two ahead of brush values, which start at -2: brush -2 gives item 0 and brush 3
    // gives item 5. A larger brush falls back to item 0 with the warning.
    if (*value <= largest)
        return {*value + 2, {}};
    return {0, RebuiltListBrushWarning(brush, largest)};
}

} // namespace pelvar
