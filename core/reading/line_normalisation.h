#pragma once

#include "core/reading/raw_lines.h"

#include <string>
#include <string_view>

namespace pelvar {

// Steps on the raw lines of a file. Reading a skin trims, drops comment lines and empty lines
// first; blanks are collapsed only once the duplicates are gone, as the steps between read the
// words over blanks and so see what the collapsed lines would show.

// Drops leading and trailing spaces, then leading and trailing TABs.
void TrimLineEnds(RawLines& lines);
// Empties every line that starts with "#".
void DropCommentLines(RawLines& lines);
// Deletes every empty line.
void DeleteEmptyLines(RawLines& lines);
// Joins the words of each line (over TAB and space) with single spaces, comments included.
void CollapseBlanks(RawLines& lines);
// The same for one text.
std::string CollapsedText(std::string_view text);
// The same for one line, a view of the list's own text, in place; the line collapsed.
std::string_view CollapseLine(RawLines& lines, std::string_view line);

} // namespace pelvar
