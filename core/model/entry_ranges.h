#pragma once

#include "core/model/editor_state.h"

namespace pelvar {

// Catalogue entries of one section's objects, both ends inclusive; empty when last < first.
struct EntryRange {
    int first = 0;
    int last = -1;
};

// The entries after the "polygons" entry and before the "polylines" entry, names compared without
// letter case, the later of repeated section entries deciding. Without an opening entry the range
// starts at entry 2, without a closing entry it runs to the catalogue's end.
EntryRange PolygonEntryRange(const EditorState& state);
// The same between the "polylines" and "points" entries.
EntryRange PolylineEntryRange(const EditorState& state);

} // namespace pelvar
