#pragma once

#include <string>
#include <string_view>

namespace pelvar {

// Writes bytes to a new file in the target's folder and renames it over the target only when all
// of them were written, so a failure never destroys the old file. The new file takes the old one's
// permissions; no temporary file is left behind. Throws PelvarError naming the file and the reason.
// path is UTF-8.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace pelvar
