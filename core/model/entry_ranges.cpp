/*
 * Finds the catalogue entries lying between two section names in one walk, starting from bounds
 * that stand when a name is absent.
 */
#include "core/model/entry_ranges.h"

#include "core/model/text.h"

#include <algorithm>
#include <string_view>

namespace pelvar {
namespace {

EntryRange FindEntryRange(const EditorState& state, std::string_view opening,
                          std::string_view closing) {
    const int count = CatalogueCount(state);
    EntryRange range{2, count};
    // An opening name at 1 and a closing one at 40 give 2 to 39; at 5 and 6 they give 6 to 5, an
    // empty range. The walk goes on after a match, so a repeated name moves its bound again.
    for (int i = 1; i <= count; ++i) {
        const std::string& name = state.ItemsForEditing[static_cast<size_t>(i)].NAME;
        if (SameText(name, opening))
            range.first = i + 1;
        else if (SameText(name, closing))
            range.last = i - 1;
    }
    range.last = std::min(range.last, count);
    return range;
}

} // namespace

EntryRange PolygonEntryRange(const EditorState& state) {
    return FindEntryRange(state, kPolygonsEntry, kPolylinesEntry);
}

EntryRange PolylineEntryRange(const EditorState& state) {
    return FindEntryRange(state, kPolylinesEntry, kPointsEntry);
}

} // namespace pelvar
