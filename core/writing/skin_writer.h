#pragma once

#include "core/model/editor_state.h"
#include "core/model/item.h"
#include "core/model/item_text.h"
#include "core/writing/run_compaction.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelvar {

// What a save leaves out of the file of what the model holds, for telling the user.
struct SaveOmissions {
    // Version 1.4: scale lines that read as the next line written but for their scale mark.
    std::vector<DroppedScaleLine> droppedLines;
    // Objects written without any line: none of their definitions is left (keys, cp1251).
    std::vector<std::string> unwrittenObjects;
};

// Writes the opened file in its own version to state.SaveFileName. The target is replaced only
// when the whole text was written; otherwise it stays as it was and PelvarError is thrown.
// FileModified is the caller's to clear. Returns what the file does not get of the model.
SaveOmissions SaveSkinFile(EditorState& state);

// The text SaveSkinFile writes, prepared as it prepares it.
std::string SkinFileText(EditorState& state);

// Refuses (PelvarError naming state.SaveFileName) a text that would not read as this version: an
// edited value or comment that holds the version keyword, on a line before the version line,
// would name the version of the written file instead.
void RequireReadsAsVersion(const EditorState& state, std::string_view text, int version);

// Stores every entry's value and comment into its item and inserts the items of edited objects
// that the file lacked; then returns the lines to write: a copy, with parts of its own, in which
// runs of equal objects are joined and (version 1.4) redundant scale lines dropped. The working
// lists are never compacted, so every LineIndex keeps naming its own item for the next save.
ItemList PrepareSkinLines(EditorState& state);

// Writes one line per value text (all of them, or the first only), the header comment after the
// first item, CR LF line ends. Atomic as SaveSkinFile. path is UTF-8.
void WriteSkinLines(const ItemList& list, ValueTexts texts, const std::string& path);

// The text WriteSkinLines writes.
std::string SkinLinesText(const ItemList& list, ValueTexts texts);

} // namespace pelvar
