#pragma once

#include "core/model/editor_state.h"
#include "core/model/item.h"

#include <string>

namespace pelvar {

// Writes the opened file in its own version to state.SaveFileName. The target is replaced only
// when the whole text was written; otherwise it stays as it was and PelvarError is thrown.
// FileModified is the caller's to clear.
void SaveSkinFile(EditorState& state);

// The text SaveSkinFile writes, prepared as it prepares it.
std::string SkinFileText(EditorState& state);

// Stores every entry's value and comment into its item and inserts the items of edited objects
// that the file lacked; then returns the lines to write: a copy, with parts of its own, in which
// runs of equal objects are joined and (version 1.4) redundant scale lines dropped. The working
// lists are never compacted, so every LineIndex keeps naming its own item for the next save.
ItemList PrepareSkinLines(EditorState& state);

// The generic pass, then ApplyPolygonEntries, then ApplyPolylineEntries.
void ApplyEntriesToLines(EditorState& state);
void ApplyPolygonEntries(EditorState& state);
void ApplyPolylineEntries(EditorState& state);

// Every entry whose LineIndex is at or after position moves one item down.
void ShiftLineIndexes(EditorState& state, int position);

// Joins runs of object items of consecutive codes and equal definitions into one item whose end
// code is the run's last code, among the items of list from index section on: the section, its
// header first. Parts are never changed in place: a run's first item gets parts of its own, so the
// list may share parts with the working lists.
void MergeCodeRuns(ItemList& list, size_t section);

// Of two neighbouring definition lines of a polyline that differ only in their scale mark, drops
// the earlier one unless it has a comment, among the items of list from index section on, the
// header first. An item that loses lines gets parts of its own.
void DropRedundantScaleLines(ItemList& list, size_t section);

// Writes one line per value text (all of them, or the first only), the header comment after the
// first item, CR LF line ends. Atomic as SaveSkinFile. path is UTF-8.
void WriteSkinLines(const ItemList& list, bool allValueTexts, const std::string& path);

// The text WriteSkinLines writes.
std::string SkinLinesText(const ItemList& list, bool allValueTexts);

// How a comment is written behind a value: separator, "# " and the comment as stored; nothing for
// a comment of spaces only.
std::string CommentSuffix(const EditorState& state, const TRecItem& entry);
std::string CommentSuffix(const EditorState& state, const std::string& comment);

} // namespace pelvar
