#pragma once

#include "core/model/editor_state.h"

#include <string>

namespace pelvar {

// The brush picker of a shown polygon after the list of brush pictures was rebuilt.
struct BrushReselection {
    int item = 0;        // the picker item to select: brush value + 2
    std::string warning; // cp1251; empty unless the brush lies beyond the new list
};

// The picker item for the brush of the polygon that tree node currentItem edits, with a picker of
// brushItemCount items: item 0 ("Нет заливки (-2)") for an empty brush, for one beyond the list
// (with the warning) and for one that is no valid brush value (already reported when the entry
// was shown). Only the picker follows: the entry's value stays until the user edits it.
BrushReselection ReselectBrush(const EditorState& state, int currentItem, int brushItemCount);

} // namespace pelvar
