#pragma once

#include <string>
#include <string_view>

namespace pelvar::cli {

// A standard stream the program was started without takes a descriptor that fails every transfer,
// so no file the program opens lands in its place and receives what is meant for the stream.
void ReserveStandardStreams();

// Flushes standard output; a write to it that failed (a closed or full output) ends the command
// with the reason (PelvarError).
void FinishOutput();

// Text for a terminal: control characters but the line feed, which the file's bytes may hold and
// a terminal would obey, written as \x1B.
std::string PrintableText(std::string_view utf8);

} // namespace pelvar::cli
