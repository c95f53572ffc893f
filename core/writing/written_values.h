#pragma once

#include "core/model/editor_state.h"
#include "core/model/item.h"

#include <string>
#include <vector>

namespace pelvar {

// What a save writes of each entry. The rules here are the writer's: whoever must know whether a
// save keeps an edit asks them.

// How a comment is written behind a value: separator, "# " and the comment as stored; nothing for
// a comment of spaces only.
std::string CommentSuffix(const EditorState& state, const TRecItem& entry);
std::string CommentSuffix(const EditorState& state, const std::string& comment);

// Whether a save inserts an item for the entry: an edited object that the file lacks.
bool NeedsInsertion(const TRecItem& entry);

// Whether a save writes anything of the entry, once edited: it has a line, or it is a polygon or
// polyline, which gets a line inserted.
bool IsWrittenEntry(const TRecItem& entry);

// Whether a save writes Values[row] of the entry: the first row, and every row of a polyline of a
// version-1.4 file.
bool IsWrittenRow(const EditorState& state, const TRecItem& entry, int row);

// The value text of a general entry with its comment: for a two-variant value, the shared word
// and both alternatives, the one not edited as it was read.
std::string GenericValueText(const EditorState& state, const TRecItem& entry);

// The value texts of a polyline item: one definition per written row that has one, each with its
// row's comment; the entry's own comment goes on the last, the line reading takes it from.
std::vector<std::string> PolylineValueTexts(const EditorState& state, const TRecItem& entry);

// As PolylineValueTexts for an entry that has a line: before 1.4 an empty value that no edit
// emptied goes back in its place, with the entry's comment.
std::vector<std::string> HeldValueTexts(const EditorState& state, const TRecItem& entry);

// Puts texts in place of the value texts the entry holds of the item: all of them (holdsAll, a
// version-1.4 entry) or the first only.
void ReplaceValueTexts(Item& item, const std::vector<std::string>& texts, bool holdsAll);

// The POLYLINES section (its header first) as a save writes it, made without changing the state:
// each bound entry's value texts in its item, runs of equal objects joined. The items have parts
// of their own. Edited objects that the file lacks are not among them, and the redundant scale
// lines that a 1.4 save drops are still there: the conversions, which read it, have no 1.4.
ItemList WrittenPolylines(const EditorState& state);

} // namespace pelvar
