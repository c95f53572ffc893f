#pragma once

#include "core/model/editor_state.h"

#include <string>
#include <vector>

namespace pelvar {

// General parameters that the opened file lacks: the tree does not show them, and the editor's
// "Добавить параметр…" and pelvar-cli's --set give them a line of their own.

// A general parameter (no section object) without a line.
bool IsAbsentParameter(const TRecItem& entry);
// An absent parameter of the file's version, which can be given a line: not one that only a
// conversion to a later version writes.
bool IsAddableParameter(const EditorState& state, const TRecItem& entry);

// A parameter to offer: its catalogue index, the caption and key of its tree leaf (cp1251).
struct OfferedParameter {
    int entry = 0;
    std::string caption;
    std::string key;
};

// The absent parameters of the file's version that the tree layout has a leaf for, in the order
// of the layout, each once. Fails as BuildTree does.
std::vector<OfferedParameter> OfferedParameters(const EditorState& state);

// Gives an absent parameter its default for the screen variant (both alternatives in a
// two-variant file) and a line: in the general part right after the line of the nearest
// preceding catalogue entry that has one there, else just before the first section header.
// Sets Edited and FileModified. Does nothing for an entry that is not addable.
void AddParameter(EditorState& state, int entry);

// Puts the line of a parameter added before back in its place, as the entry's value says: a redo.
void RestoreParameterLine(EditorState& state, int entry);
// Takes the line of an added parameter away again: an undo.
void RemoveParameterLine(EditorState& state, int entry);

} // namespace pelvar
