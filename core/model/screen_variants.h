#pragma once

#include "core/model/editor_state.h"
#include "core/model/value_grammar.h"

#include <string>

namespace pelvar {

// Each entry's DefaultValue for the chosen screen variant.
void SelectDefaults(EditorState& state);

// A version-1.1 file is single-variant when its first polyline line (the item right after the
// POLYLINES header where that header stands now) has fewer than eleven words after code and "0".
bool IsSingleVariantFile(const EditorState& state);

// For a single-variant file, no entry holds two alternatives.
void ClearTwoVariantFlags(EditorState& state);

// A bound two-variant value "common QVGA VGA": keeps both alternatives and edits the chosen one.
void SplitTwoVariantValue(EditorState& state, TRecItem& entry);

// The ten-word single-variant polyline value of the chosen variant.
std::string ComposePolylineVariant11(const EditorState& state, const TDefPolyline11& fields);

} // namespace pelvar
