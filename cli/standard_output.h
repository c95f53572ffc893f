#pragma once

#include <string>
#include <string_view>

namespace pelvar::cli {

// Holds each of standard input, output and error that the program was started without with a
// descriptor that refuses to be written to. Else the first file or channel opened (by a library
// too) would take its number, and what is meant for standard output would go there.
void ReserveClosedStandardStreams();

// Ends the command because standard output could not take what it was given (error: errno).
[[noreturn]] void FailOutput(int error);

// Flushes standard output; a write to it that failed (a closed or full output) ends the command
// with the reason (PelvarError).
void FinishOutput();

// Text for a terminal: control characters but the line feed, which the file's bytes may hold and
// a terminal would obey, written as \x1B.
std::string PrintableText(std::string_view utf8);
// The same, appended to text.
void AppendPrintable(std::string& text, std::string_view utf8);
// A file's name where one line of output names it (FILE:LINE: ..., ==> FILE <==): its line feeds
// are written as \x0A too, so that a name cannot make a line of its own.
std::string PrintableName(std::string_view utf8);
void AppendPrintableName(std::string& text, std::string_view utf8);

} // namespace pelvar::cli
