#pragma once

#include <sys/stat.h>

#include <string>

namespace pelvar {

// Gives the new file fd what belonged to the old file at path, which it is about to replace: its
// owner and group where the user may give them (root always; anyone their own groups), its
// extended attributes (access lists, labels and the user's own; those the user may not set are
// left out) and its permissions.
void KeepFileAttributes(int fd, const std::string& path, const struct stat& old);

} // namespace pelvar
