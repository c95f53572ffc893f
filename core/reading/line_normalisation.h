#pragma once

#include "core/reading/raw_lines.h"

namespace pelvar {

// Steps on the raw lines of a file, applied in this order when a skin file is read.

// Drops leading and trailing spaces, then leading and trailing TABs.
void TrimLineEnds(RawLines& lines);
// Empties every line that starts with "#".
void DropCommentLines(RawLines& lines);
// Deletes every empty line.
void DeleteEmptyLines(RawLines& lines);
// Joins the words of each line (over TAB and space) with single spaces, comments included.
void CollapseBlanks(RawLines& lines);

} // namespace pelvar
