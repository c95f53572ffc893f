#pragma once

#include "core/comparing/difference.h"

#include <ostream>
#include <vector>

namespace pelvar::cli {

// The differences as lines for a reader, after diff(1): a line naming what differs (caption, key
// and scale row of an entry; a line without entry by its key), then "  < " and what A holds and
// "  > " and what B holds, each where that file has it. Different versions come first as a note.
void WriteDifferencesText(std::ostream& out, const std::vector<Difference>& differences);

// The differences as a JSON array of {"key", "caption", "row", "a", "b"}: row null but for a 1.4
// scale row, a or b null where that file lacks it; a line without entry has caption null, and
// different versions come first as an element whose key is null.
void WriteDifferencesJson(std::ostream& out, const std::vector<Difference>& differences);

} // namespace pelvar::cli
