#pragma once

#include "core/model/editor_state.h"

#include <string>

namespace pelvar {

// Writing every entry's value and comment into its item, and inserting the items of edited
// objects that the opened file lacked.

// The generic pass, then ApplyPolygonEntries, then ApplyPolylineEntries.
void ApplyEntriesToLines(EditorState& state);
void ApplyPolygonEntries(EditorState& state);
void ApplyPolylineEntries(EditorState& state);

// Every entry whose LineIndex is at or after position moves one item down.
void ShiftLineIndexes(EditorState& state, int position);

// How a comment is written behind a value: separator, "# " and the comment as stored; nothing for
// a comment of spaces only.
std::string CommentSuffix(const EditorState& state, const TRecItem& entry);
std::string CommentSuffix(const EditorState& state, const std::string& comment);

} // namespace pelvar
