#pragma once

#include "core/checking/checked_skin.h"

namespace pelvar {

// Lines that reading drops for a later line of equal key, lines that no catalogue entry takes,
// and (with all) the parameters the tree offers that the file lacks.
void CheckReadLines(CheckedSkin& skin, bool all);

} // namespace pelvar
