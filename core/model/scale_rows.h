#pragma once

#include "core/model/editor_state.h"

#include <string>

namespace pelvar {

// The rows of a polyline entry are its non-empty Values (a row is a Values index, 1 to 30), written
// in the order of their index, one definition line each. Every line keeps its own comment: the
// highest row's is the entry's Comment (the one the panel edits and reading takes from the last
// line), every other row's is its element of RowComments.

// The highest row with a definition; 0 when the entry has none.
int LastScaleRow(const TRecItem& entry);

// The comment written on the line of the given row.
const std::string& ScaleRowComment(const TRecItem& entry, int row);

// Gives the row a definition, or none when value is empty. An emptied row's comment goes with it;
// when it was the highest, the row that is highest now brings its own comment up as Comment. A new
// row has no comment; when it is the highest, the row that was keeps Comment as its own.
void SetScaleRow(TRecItem& entry, int row, std::string value);

} // namespace pelvar
