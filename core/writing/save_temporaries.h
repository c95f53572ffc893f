#pragma once

#include <string>

namespace pelvar {

// The hidden names a save writes under before its file takes the target's name. While a save
// runs it holds an exclusive lock (flock) on its file; the lock goes with the program, so a file
// under such a name that no one holds was left by a save that was killed.

// A fresh name of that kind in folder (which is empty or ends in "/"). It is short, so a target
// name near the system's limit still leaves room for it.
std::string TemporaryName(const std::string& folder);

// Removes, from folder, the files under such names that belong to this user and that no running
// save holds. Everything else in the folder, and anything that cannot be checked, stays.
void RemoveLeftoverTemporaries(const std::string& folder);

} // namespace pelvar
