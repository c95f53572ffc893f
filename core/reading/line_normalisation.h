#pragma once

#include "core/model/item.h"

namespace pelvar {

// Steps on raw lines (items whose key is the whole line), applied in this order when a skin file
// is read.

// Drops leading and trailing spaces, then leading and trailing TABs.
void TrimLineEnds(ItemList& lines);
// Empties every line that starts with "#".
void DropCommentLines(ItemList& lines);
// Deletes every item whose key is empty.
void DeleteEmptyLines(ItemList& lines);
// Joins the words of each line (over TAB and space) with single spaces, comments included.
void CollapseBlanks(ItemList& lines);

} // namespace pelvar
