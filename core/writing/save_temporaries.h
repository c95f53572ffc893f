#pragma once

#include <string>
#include <string_view>

namespace pelvar {

// The hidden names a save writes under before its file takes the target's name. While a save
// runs it holds an exclusive lock (flock) on its file, and the file carries a mark (an extended
// attribute naming it) from the moment it is locked under such a name until it has the target's
// name. The lock goes with the program, so a marked file of one name that no one holds was left
// by a save that was killed; a file that merely bears such a name is never taken for one.

// A fresh name of that kind in folder (which is empty or ends in "/"). It is short, so a target
// name near the system's limit still leaves room for it.
std::string TemporaryName(const std::string& folder);

// A fresh hidden name in folder for the copy of a file's old content that a save writing the file
// in place keeps until it is done. No clean-up ever takes such a file: after a save that was
// killed it may hold the only whole copy.
std::string KeptCopyName(const std::string& folder);

// Marks the open file fd as a save's new file about to stand under the hidden name (a path as
// TemporaryName gives it). On a file system that keeps no such attribute the file stays unmarked,
// and a leftover of it is then never removed.
void MarkTemporary(int fd, const std::string& name);

// Takes the mark off the file once it has the target's name.
void UnmarkTemporary(int fd);

// The attribute is the mark, which a replaced file's attributes are copied without.
bool IsTemporaryMark(std::string_view attribute);

// Removes, from folder, the files under such names that belong to this user, carry the mark of
// that very name, have no other name and that no running save holds. Everything else in the
// folder, and anything that cannot be checked, stays.
void RemoveLeftoverTemporaries(const std::string& folder);

} // namespace pelvar
