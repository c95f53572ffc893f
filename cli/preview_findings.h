#pragma once

#include "cli/checked_skin.h"

namespace pelvar::cli {

// Words of the objects the preview's map page draws that its integer and boolean conversions
// refuse: the redraw would stop at that object.
void CheckPreview(CheckedSkin& skin);

} // namespace pelvar::cli
