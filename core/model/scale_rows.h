#pragma once

#include "core/model/editor_state.h"

#include <array>
#include <string>
#include <string_view>

namespace pelvar {

// The rows of a polyline entry are its non-empty Values (a row is a Values index, 1 to 30), written
// in the order of their index, one definition line each. Every line keeps its own comment: the
// highest row's is the entry's Comment (the one the panel edits and reading takes from the last
// line), every other row's is its element of RowComments.

// The rows of the scale list CheckListBox1 (UTF-8, as the list shows them).
inline constexpr std::array<std::string_view, kValueCount> ScaleRowNames = {
    "до 5 м",    "до 8 м",    "до 12 м",   "до  20 м",   "до 30 м",    "до 50 м",
    "до 80 м",   "до 120 м",  "до 200 м",  "до 300 м",   "до 500 м",   "до 800 м",
    "до 1.2 км", "до 2 км",   "до 3 км",   "до 5 км",    "до 8 км",    "до 12 км",
    "до 20 км",  "до 30 км",  "до 50 км",  "до 80 км",   "до 120 км",  "до 200 км",
    "до 300 км", "до 500 км", "до 800 км", "до 1200 км", "до 2000 км", "по умолчанию"};

// The highest row with a definition; 0 when the entry has none.
int LastScaleRow(const TRecItem& entry);

// The comment written on the line of the given row.
const std::string& ScaleRowComment(const TRecItem& entry, int row);

// Gives the row a definition, or none when value is empty. An emptied row's comment goes with it;
// when it was the highest, the row that is highest now brings its own comment up as Comment. A new
// row has no comment; when it is the highest, the row that was keeps Comment as its own.
void SetScaleRow(TRecItem& entry, int row, std::string value);

} // namespace pelvar
