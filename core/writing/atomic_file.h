#pragma once

#include <string>
#include <string_view>

namespace pelvar {

// Writes bytes to a new file in the target's folder and gives it the target's name only when all
// of them were written and synced, so a failure or a crash never destroys the old file and a
// power loss leaves the old or the new one. The new file is unnamed while it is written; a
// program killed in the moment between its naming and its renaming leaves it under a hidden name,
// which the next save into that folder removes. It takes the old file's permissions. A link is
// written through to the file it names, which is created when missing. Anything but a regular file
// the user may write is refused and left untouched. Throws PelvarError naming the file and the
// reason. path is UTF-8.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// A save to path would be refused because the file there (through links) is read-only: the user
// may not write it, or no one may (mode 0444).
bool IsReadOnlyTarget(const std::string& path);

} // namespace pelvar
