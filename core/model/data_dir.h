#pragma once

#include <filesystem>
#include <string>

namespace pelvar {

// A folder as EditorState::DataDir holds it: with a trailing '/'.
std::string AsDataDir(std::string folder);

// The folder of the catalogue and tree layout files of a program in programDir: that folder when
// it holds a catalogue, else the installed data folder relative to it (../share/pelvar) when that
// one does, else programDir again, so the message of the missing file names the program's folder.
std::string FindDataDir(const std::filesystem::path& programDir);

} // namespace pelvar
