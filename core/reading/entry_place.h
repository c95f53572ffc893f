#pragma once

#include "core/model/editor_state.h"
#include "core/reading/line_origins.h"

#include <string>

namespace pelvar {

// The caption of the entry's node in the tree (cp1251); empty when the tree does not show it.
std::string TreeCaption(const EditorState& state, int entry);

// The row of Values that a version-1.4 definition line fills, as binding places it: its scale
// number, the default row 30 for a line without one.
int DefinitionRow(const std::string& valueText);

// The file line of value text `text` (from 1) of SkinLines item `item`; 0 when there is none.
int ItemFileLine(const LineOrigins& origins, int item, size_t text = 1);

// The value text (from 1) of a version-1.4 polyline's item that fills Values[row]: of several,
// the last, as binding reads them; 0 when none does.
int ScaleRowText(const EditorState& state, const TRecItem& entry, int row);

// The line of that value text; 0 when none fills the row.
int ScaleRowLine(const EditorState& state, const LineOrigins& origins, const TRecItem& entry,
                 int row);

// Where a value of an entry stands, told to the user.
struct EntryPlace {
    std::string title; // kind, name and tree caption: Линия "2" (Автомагистраль); UTF-8
    int line = 0; // the file line of the value, from 1; 0 when the file has none for it
};

// The place of Values[row] of catalogue entry `entry`: the line of that scale row for a
// version-1.4 polyline, the entry's first line for anything else.
EntryPlace PlaceOfValue(const EditorState& state, const LineOrigins& origins, int entry, int row);

} // namespace pelvar
