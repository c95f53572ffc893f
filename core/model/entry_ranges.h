#pragma once

#include "core/model/editor_state.h"

#include <array>
#include <string_view>

namespace pelvar {

// The names of the catalogue's section entries (TYPEITEM 0), which open the polygon, polyline and
// point entries, in that order, as every catalogue writes them.
inline constexpr std::string_view kPolygonsEntry = "polygons";
inline constexpr std::string_view kPolylinesEntry = "polylines";
inline constexpr std::string_view kPointsEntry = "points";
inline constexpr std::array<std::string_view, 3> kSectionEntries = {kPolygonsEntry, kPolylinesEntry,
                                                                    kPointsEntry};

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
