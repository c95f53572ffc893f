#pragma once

#include "core/checking/checked_skin.h"

namespace pelvar {

// Value words of the bound entries that do not fit their editor kind, and the version-1.4
// definition lines that a later line for the same scale row replaces.
void CheckValueWords(CheckedSkin& skin);

} // namespace pelvar
