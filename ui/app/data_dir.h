#pragma once

#include <QString>

#include <string>

namespace pelvar {

// The folder of the catalogue and tree layout files, as a UTF-8 path with a trailing '/': the
// program's own folder, else ../share/pelvar beside it.
std::string FindDataDir(const QString& programDir);

} // namespace pelvar
