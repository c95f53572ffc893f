#pragma once

#include "core/model/editor_state.h"

#include <string>

namespace pelvar {

// The catalogue file of a version in a data folder: dataDir + "11.ini" and so on (UTF-8 path).
std::string CatalogueFileName(const std::string& dataDir, int version);
// The catalogue file of the state's version in its DataDir.
std::string CatalogueFileName(const EditorState& state);

// Replaces the catalogue with the sections of the catalogue file of SkinVersion, in file order.
// A missing or unreadable file leaves the catalogue empty, without message; a file of more sections
// than the catalogue holds is refused (PelvarError) and the catalogue is left as it was.
void LoadCatalogue(EditorState& state);

} // namespace pelvar
