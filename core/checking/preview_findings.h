#pragma once

#include "core/checking/checked_skin.h"

namespace pelvar {

// Words of the objects the preview's map page draws that its integer and boolean conversions
// refuse: the redraw would stop at that object.
void CheckPreview(CheckedSkin& skin);

} // namespace pelvar
