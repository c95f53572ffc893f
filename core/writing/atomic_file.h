#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pelvar {

// Writes bytes to a new file in the target's folder and gives it the target's name only when all
// of them were written and synced, so a failure or a crash never destroys the old file and a
// power loss leaves the old or the new one. The new file is unnamed while it is written; a
// program killed in the moment between its naming and its renaming leaves it under a hidden name,
// which the next save into that folder removes. It takes what belonged to the old file: owner and
// group where the user may give them, extended attributes, permissions. A file that has other
// names (hard links) is written in place instead, so that all of them get the new content, after
// a full copy of its old content has reached the disk beside it; a failed write puts the old
// content back, and the copy goes when the file holds one content whole. A link is written
// through to the file it names, which is created when missing. Anything but a regular file the
// user may write is refused and left untouched. Throws PelvarError naming the file and the
// reason. path is UTF-8.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The message of a failed save: the file and why, in Russian.
std::string SaveFailureText(const std::string& path, const std::string& reason);

// Writes all of bytes to the open descriptor; false with errno when that failed.
bool WriteAllBytes(int fd, std::string_view bytes);

// A save to path would be refused because the file there (through links) is read-only: the user
// may not write it, or no one may (mode 0444).
bool IsReadOnlyTarget(const std::string& path);

// For tests only. With false, saves make their new file under a hidden name from the start, as on
// a file system without unnamed files; true (the default) goes back to them.
void UseUnnamedFilesForTests(bool use);

// For tests only: hook (when set) runs in every save while its new file stands, locked and marked,
// under its hidden name (given), just before it takes the target's name; in a save that writes in
// place, while the copy of the old content stands under its name, just before the file is written.
void SetHiddenNameHookForTests(std::function<void(const std::string& name)> hook);

} // namespace pelvar
