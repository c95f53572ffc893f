#pragma once

#include "core/editing/panel_compose.h"
#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"

#include <optional>
#include <string>

namespace pelvar {

// The end of every apply: target := N when N differs, letter case ignored, from O and also word
// by word from target, and, while target is still the text the panel was filled from, from what
// the panel composed then; the comment when it differs letter case counting. Either sets the
// entry's Edited and FileModified. Returns whether the value changed.
bool StoreEdits(EditorState& state, TRecItem& entry, std::string& target, const Composed& composed,
                const std::optional<ShownValue>& shown);

} // namespace pelvar
