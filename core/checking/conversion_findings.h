#pragma once

#include "core/checking/checked_skin.h"

namespace pelvar {

// For a version-1.1 or 1.2 file: the polylines whose widths would stop the conversion to 1.3.
void CheckConversion(CheckedSkin& skin);

} // namespace pelvar
