/*
 * Fills and empties the rows of a polyline entry and, by comparing the highest row before and
 * after a change, moves a comment between Comment and RowComments so that ScaleRowComment still
 * finds it for the same line.
 */
#include "core/model/scale_rows.h"

#include <utility>

namespace pelvar {
namespace {

std::string& Slot(std::array<std::string, kValueCount + 1>& texts, int row) {
    return texts[static_cast<size_t>(row)];
}

} // namespace

int LastScaleRow(const TRecItem& entry) {
    for (int row = kValueCount; row >= 1; --row)
        if (!entry.Values[static_cast<size_t>(row)].empty())
            return row;
    return 0;
}

const std::string& ScaleRowComment(const TRecItem& entry, int row) {
    return row == LastScaleRow(entry) ? entry.Comment : entry.RowComments[static_cast<size_t>(row)];
}

void SetScaleRow(TRecItem& entry, int row, std::string value) {
    const int last = LastScaleRow(entry);
    std::string& definition = Slot(entry.Values, row);
    const bool had = !definition.empty();
    definition = std::move(value);
    // Replacing one definition with another, or nothing with nothing, leaves the set of rows as it
    // was, so no comment has to move.
    if (had == !definition.empty())
        return;
    Slot(entry.RowComments, row).clear();
    const int now = LastScaleRow(entry);
    // The only row there is, before or after, has the entry's Comment either way.
    if (last == 0 || now == 0 || now == last)
        return;
    // With rows 3 and 7 filled, defining row 9 moves Comment to RowComments[7]; emptying row 9
    // brings it back.
    if (now > last)
        Slot(entry.RowComments, last) = std::exchange(entry.Comment, {});
    else
        entry.Comment = std::exchange(Slot(entry.RowComments, now), {});
}

} // namespace pelvar
